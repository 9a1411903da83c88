// What an order returns besides an error line of the program texts (0 and
// up): that it did its change, or that nothing changed because a question
// was declined or there was nothing to do.
#pragma once

namespace ardensk {

inline constexpr int kOrderDone = -1;       ///< the order made its change
inline constexpr int kOrderUnchanged = -2;  ///< nothing changed: declined, or nothing to do

}  // namespace ardensk
