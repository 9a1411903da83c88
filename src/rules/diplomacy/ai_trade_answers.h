// The computer player's trade policy as the trade resolution asks it:
// whether a computer-played nation grants another's trade request, and
// which of its traditional ties (from the alliance table) a partner's wars
// and alliances offend.
#pragma once

namespace ardensk {

/// The computer-played `asked` nation's answer to a trade request of
/// `asking`: 6 accept, 7 refuse. message_buffer is emptied first and holds
/// the reason for a refusal of a nation that is not an ally (an ally
/// refused because it leads the game gets no text).
int ai_trade_answer(int asking, int asked);

/// The traditional ally of the nation when the partner is at war with it
/// and the nation is not; else its traditional enemy when the partner is
/// allied with it and the nation is not; else -1 (also when the nation has
/// no such ties).
int ai_trade_stance_conflict(int nation, int partner);

}  // namespace ardensk
