// The computer player's answers to the diplomacy resolution: trade requests
// and the garrison it raises in a capital that surrendered to it.
#pragma once

namespace ardensk {

/// The computer-played `asked` nation's answer to a trade request of
/// `asking`: 6 accept, 7 refuse (a refusal leaves its reason in
/// message_buffer). Least form: 6, every request accepted, no text.
int ai_trade_answer(int asking, int asked);

/// Raises a garrison of the nation in the city area from its corps there:
/// the factors moved, 0 or -1. Least form: 0, no garrison raised.
int ai_create_garrison(int nation, int area);

}  // namespace ardensk
