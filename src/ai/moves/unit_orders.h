// Carrying out the computer's standing orders: each ordered unit walks
// toward the area of its order, fleets in the naval phases and land units
// in the land phases.
#pragma once

namespace ardensk {

/// Moves each placed unit of the nation (and of the nations it controls),
/// in unit order, whose order area (COUNTER.intercept_mode) is set and not
/// its own area and that has movement left, toward that area: only fleets
/// in a naval move or combat phase, only the others in a land move or
/// combat phase, and in a naval move no fleet beside a winter-bound sea.
void ai_execute_unit_orders(int nation);

}  // namespace ardensk
