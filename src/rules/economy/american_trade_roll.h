// The roll between the United States and Great Britain at the end of each
// economic turn, over the nations whose American trade Britain blocks.
#pragma once

namespace ardensk {

/// While the United States' NATION.blocked_nations is positive and the two
/// are not at war: a die of 1..6 and "American Trade Roll: %d  Blocked
/// Nations: %d". Nothing without either nation.
/// Least form: the roll is made and told; nothing is reset by it yet.
void american_trade_roll();

}  // namespace ardensk
