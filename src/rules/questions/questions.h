// Questions to players. A question of a fixed kind goes to a
// nation, and the nation's seat decides who answers: a standing answer its
// player set, a garrison's standing orders, the person at this machine
// through the question window, or - for computer-played and remote nations
// - a rule of dice and diplomatic values. Answers: 6 yes, 7 no, 2 cancel.
#pragma once

#include <string>

#include "model/session/game_messages.h"

namespace ardensk {

/// Puts a question of `kind` (QUESTION_KIND) about `subject` to the nation
/// `asked` and returns 6, 7 or 2. Only this machine's person sees a window:
/// in a local game a Human seat, in an e-mail game the local seat; any
/// other seat (the computer, a remote player, every seat of an IP game, a
/// nation without a seat of its own) is answered by rule.
int ask_player(int subject, int asked, int kind);

/// ask_player for a question about the battle battles[area][slot] (area -1
/// none): the sortie from the area's city, answered by the standing orders
/// of its garrison (no without one), and fighting on, answered by rule
/// with yes also in an area whose every border is special.
int ask_about_battle(int subject, int asked, int kind, int area, int slot);

}  // namespace ardensk
