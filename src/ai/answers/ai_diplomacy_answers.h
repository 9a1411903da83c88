// The computer player's answers to the diplomacy resolution: the weight of
// common enemies in an alliance roll, and the garrison it raises in a
// capital that surrendered to it (trade: rules/diplomacy/ai_trade_answers.h).
#pragma once

namespace ardensk {

/// A modifier of -2..2 to a's alliance with b from the human-played majors
/// that a counts as enemies. Least form: 0.
int ai_common_enemies_mod(int a, int b);

/// Raises a garrison of the nation in the city area from its corps there:
/// the factors moved, 0 or -1. Least form: 0, no garrison raised.
int ai_create_garrison(int nation, int area);

}  // namespace ardensk
