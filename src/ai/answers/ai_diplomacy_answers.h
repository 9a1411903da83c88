// The computer player's answers to the diplomacy resolution: trade requests,
// the weight of common enemies in an alliance roll, and the garrison it
// raises in a capital that surrendered to it.
#pragma once

namespace ardensk {

/// The computer-played `asked` nation's answer to a trade request of
/// `asking`: 6 accept, 7 refuse (a refusal leaves its reason in
/// message_buffer). Least form: 6, every request accepted, no text.
int ai_trade_answer(int asking, int asked);

/// A modifier of -2..2 to a's alliance with b from the human-played majors
/// that a counts as enemies. Least form: 0.
int ai_common_enemies_mod(int a, int b);

/// Raises a garrison of the nation in the city area from its corps there:
/// the factors moved, 0 or -1. Least form: 0, no garrison raised.
int ai_create_garrison(int nation, int area);

}  // namespace ardensk
