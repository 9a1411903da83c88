// The setups the computer owes: a rule that gives a nation to a
// computer-played major notes it here, and the turn walk lets the computer
// place the nation's forces once the rule is done.
#pragma once

#include <vector>

namespace ardensk {

/// Notes that the computer plays the nation's setup; nothing for a nation
/// outside 0..99.
void owe_computer_setup(int nation);

/// The nations whose setup is owed, in nation order; none is owed after.
std::vector<int> take_owed_computer_setups();

}  // namespace ardensk
