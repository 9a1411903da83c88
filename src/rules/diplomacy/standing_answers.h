// The answers a nation's player set in advance for questions put while the
// player is away: its standing reactions and its answer to informal peace.
#pragma once

namespace ardensk {

/// The standing answer of the nation asked to a question of `kind` from
/// `asker`: kinds 53, 2 and 51 read its accept-control, alliance and
/// grant-access reaction toward the asker (1 gives 6 yes, -1 gives 7 no,
/// anything else 2 "ask the seat"); kind 30 reads whether it accepts an
/// informal peace from the asker (1 gives 6, anything else 7); every other
/// kind, and a nation outside the table, gives 2. Reads only.
int get_standing_answer(int asker, int asked, int unused, int kind);

}  // namespace ardensk
