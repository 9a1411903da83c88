// The computer player's operations of a nation's units: freeing the units
// of one theatre (or all) so that new operations are assigned afresh, as
// when a conqueror takes the theatre's nation.
#pragma once

namespace ardensk {

/// Over the units on the map (area 0 or more) of the nation and of the
/// nations it holds as free states (its entry toward them 3): with theatre
/// -1 every unit's COUNTER.order_target becomes -1, otherwise only the units
/// whose target is the theatre. Each unit cleared is marked changed; the
/// developer log counts them. Returns the number cleared; 0 for a nation
/// out of range.
int ai_clear_unit_operations(int nation, int theatre);

}  // namespace ardensk
