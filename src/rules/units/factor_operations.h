// Changing a unit's strength: losses spread over its factor types, refills
// to the maxima, zeroing, and excess factors handed back to the pool.
#pragma once

namespace ardensk {

/// Takes `count` factors in total from the unit's current factors, in the
/// order militia, infantry, guard, cavalry, artillery, transports, light
/// ships, heavy ships. A unit then left without strength leaves the map (a
/// garrison is deleted, any other unit goes to the force pool): true; false
/// otherwise and for a free slot.
bool deduct_factors_all_types(int unit, int count);

/// Current guard, infantry, militia, cavalry and ship factors := 0; the
/// current artillery stays.
void zero_current_factors(int unit);

/// Current := maximum for guard, infantry, cavalry and the ship types;
/// militia only when the refilled infantry is 0, and always for an
/// insurrection unit; artillery is left. The unit is marked changed.
void refill_unit_factors(int unit);

/// Refills the nation's insurrection units while one of its home provinces
/// is free of enemies, leaving out units shut in a besieged city held by
/// another nation: the number refilled, 0 when none or no province is free.
int refill_insurrection_units(int nation);

/// Refills every insurrection unit in the force pool.
void refill_pooled_insurrection_units();

/// Cuts every current count of the units of the nation (and of the nations
/// it controls) to its maximum; the excess goes to the nation's force pool,
/// available at once. Returns 550.
int return_excess_factors_to_pool(int nation);

}  // namespace ardensk
