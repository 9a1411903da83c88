// The area from which the computer prepares an attack it cannot make yet,
// the orders it gives back when an attack is called off, and the corps it
// sends to its pending battles.
#pragma once

namespace ardensk {

/// A neighbour of the area, nearer the nation's supply anchor and free of
/// enemy field factors; -1 when none. `factors` is not used.
int ai_find_prep_area(int nation, int area, int factors);

/// Clears the land orders toward the target area of the target nation of
/// the nation's units and of those it controls; returns how many.
int ai_clear_orders_for_target(int nation, int target_nation, int target_area);

/// Sends corps to the nation's pending battles that need them.
void ai_reinforce_battles(int nation);

}  // namespace ardensk
