// Carrying out the computer's standing land orders: each ordered unit
// walks toward the area of its operation.
#pragma once

namespace ardensk {

/// Moves each of the nation's units with a pending land order toward its
/// target. Until the musters are built no unit holds such an order, and
/// nothing moves.
void ai_execute_unit_orders(int nation);

}  // namespace ardensk
