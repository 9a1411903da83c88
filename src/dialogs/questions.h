// Messages and questions to players. A question of a fixed kind goes to a
// nation, and the nation's seat decides who answers: a standing answer its
// player set, a garrison's standing orders, the person at this machine
// through the question window, or - for computer-played and remote nations
// - a rule of dice and diplomatic values. Answers: 6 yes, 7 no, 2 cancel.
#pragma once

#include <string>

namespace ardensk {

/// A modal message with only OK, titled with the nation's name ("Game
/// Message" for -1); beeps first when asked.
void show_game_message(int nation, const std::string& text, bool beep);

/// A yes/no question to the person at this machine, titled with the
/// nation's name ("General Message" for a negative nation). 6, 7 or 2.
int ask_yes_no(int nation, const std::string& question, const std::string& prompt);

/// Puts a question of `kind` (QUESTION_KIND) about `subject` to the nation
/// `asked` and returns 6, 7 or 2. Only this machine's person sees a window:
/// in a local game a Human seat, in an e-mail game the local seat; any
/// other seat (the computer, a remote player, every seat of an IP game, a
/// nation without a seat of its own) is answered by rule.
int ask_player(int subject, int asked, int kind);

/// True when a question to the nation is shown to the person at this
/// machine rather than answered by rule.
bool answered_at_this_machine(int asked);

}  // namespace ardensk
