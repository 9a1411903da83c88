// A unit's factors: how many it has and may hold, and drawing more from the
// pools (whether it is left without strength is asked in unit_queries.h).
#pragma once

namespace ardensk {

/// The unit's current count of the type and the most it may reach: its
/// maximum, except that infantry and militia share one capacity (room for
/// infantry is the infantry maximum less current militia, and the other way
/// round). Both 0 for a type or unit outside the tables.
void get_unit_factors(int unit, int factor_type, int& current, int& room);

/// Draws factors of the type from the nation's force pool at the current
/// turn (a fleet at home may draw ships from its port's pool instead) into
/// the unit, as the computer player does: `count` factors, or with -1 as
/// many as allowed (half the room for a major's infantry, a third for
/// militia, at most what the pool holds). In the nation's chosen embarkation
/// port the count is what the fleet there can still carry. The number added;
/// 0 when nothing was; -1 for an unplaced unit.
int add_factors_from_pool(int nation, int unit, int factor_type, int count);

}  // namespace ardensk
