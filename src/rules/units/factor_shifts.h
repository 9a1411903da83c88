// A unit's current factors set outright, drawn from its nation's force
// pool, or one moving between two units standing together (a corps and a
// city's garrison), the units marked for the other players.
#pragma once

namespace ardensk {

/// The unit's current factors of the type (a FACTOR_TYPE) := count, held
/// within 0..127; the unit marked changed. Nothing when the unit number is
/// outside the table or the type is not a factor type.
void set_current_factor(int unit, int type, int count);

/// Draws factors of the type from the nation's force pool into the unit as
/// add_factors_from_pool does (count -1: as many as it gives at once), and
/// marks the unit changed, also when none came. The number added; 0 none;
/// -1 for an unplaced unit.
int draw_pool_factors(int nation, int unit, int type, int count);

/// One current factor of the type (a FACTOR_TYPE) leaves `from` and joins
/// `to`, both marked changed. The caller has checked that `from` holds one
/// and whether `to` has room: neither is consulted here. Nothing when
/// either unit number is outside the table or the type is not a factor type.
void shift_current_factor(int from, int to, int type);

}  // namespace ardensk
