// The computer player's answer to the diplomacy resolution: the garrison it
// raises in a capital that surrendered to it (trade answers:
// rules/diplomacy/ai_trade_answers.h; common enemies:
// rules/peace/ai_informal_peace.h).
#pragma once

namespace ardensk {

// The computer player's answer to the diplomacy resolution: the garrison it
// raises in a capital that surrendered to it (trade answers:
// rules/diplomacy/ai_trade_answers.h; common enemies:
// rules/peace/ai_informal_peace.h).

/// Raises a garrison of the nation in the city area from its corps there:
/// the factors moved, 0 or -1. Least form: 0, no garrison raised.
int ai_create_garrison(int nation, int area);

}  // namespace ardensk
