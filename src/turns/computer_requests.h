// What a person asks of the computer's play outside its turns: a request to
// a computer-played major ally, the move of a unit the computer plays that
// a person's move reached, and the developer's runs of a computer nation's
// surrender and lapse checks. The windows reach the computer's
// play through here, as they reach its turns through the turn walk; the
// request's shape (AllyRequest) and its kind lookup come with the ally's
// header.
#pragma once

#include <string>
#include <vector>

#include "ai/diplomacy/ally_requests.h"

namespace ardensk {

/// The local nation's request to a computer ally, answered at once (see
/// send_ally_request): the ally's answer lines in the order it gives them;
/// a refused request gives its one line.
std::vector<std::string> ask_computer_ally(const AllyRequest& request);

/// A move the map's walk hands to the computer because the computer plays
/// the unit (see ai_move_unit): the computer walks it on for `nation`.
void play_computer_unit_move(int nation, int unit, int destination);

/// The computer's weighing of peace for `nation` (see ai_surrender_check);
/// nothing for an unused nation.
void run_computer_surrender_check(int nation);

/// The computer's hold on the minors at war with `nation` (see
/// ai_prevent_lapse); nothing for an unused nation.
void run_computer_lapse_check(int nation);

}  // namespace ardensk
