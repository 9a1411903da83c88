// The computer player's own trade moves in its diplomacy phase: seeking
// trade with the trade host (the highest-numbered major that trades with
// America) and dropping trade that clashes with its traditional ties. Both
// only set standing trade reactions; the trade resolution acts on them.
#pragma once

namespace ardensk {

/// Modes of ai_set_trade.
inline constexpr int kTradeStop = 0;
inline constexpr int kTradeSeek = 1;

/// kTradeStop: the nation withdraws its trade reactions toward every
/// current partner. kTradeSeek: it asks the trade host for trade; a human
/// host is asked through the nation's own reaction, a computer host decides
/// at once on 1d10 plus the two majors' affinity above 5. Any other mode,
/// or a number that is no nation, does nothing. Logged.
void ai_set_trade(int nation, int mode);

/// Stops the nation's trade when a partner is at war with its traditional
/// ally or allied with its traditional enemy (unless that partner is its
/// own ally), or when a computer-played partner leads the game; each cause
/// is a headline, and every stop ends the trade with all partners.
void ai_stop_trades(int nation);

}  // namespace ardensk
