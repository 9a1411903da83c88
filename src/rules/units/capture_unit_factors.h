// Taking a unit's land factors prisoner.
#pragma once

namespace ardensk {

/// The unit's current guard, infantry, cavalry and artillery become
/// infantry prisoners, and its militia militia prisoners, that the captor
/// holds of the unit's nation; those counts of the unit become 0. Ship
/// factors are left. Nothing for a unit, its nation or a captor outside
/// the tables.
void capture_unit_factors(int unit, int captor);

}  // namespace ardensk
