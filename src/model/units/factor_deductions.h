// Taking factors away from a unit, by the game's order of losses.
#pragma once

namespace ardensk {

/// Takes `count` factors in total from the unit's current factors in the
/// order militia, infantry, guard, cavalry, artillery, transports, light
/// ships, heavy ships. When the unit is left without strength it leaves the
/// map (a garrison is deleted, any other unit goes to the force pool) and
/// the result is true; else false (also for a unit out of range).
bool deduct_factors_all_types(int unit, int count);

}  // namespace ardensk
