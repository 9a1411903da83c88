// Ships ordered in a port: entering them into the port's pool of ships
// being built, and recording the order for the other players' machines.
#pragma once

namespace ardensk {

/// Adds `quantity` ships of the type to the first entry of the port's pool
/// that is free or holds the type at exactly `turn` (a negative quantity
/// there counts as 0 first), records the order as a command and marks the
/// area changed: the entry's index; -1 when no entry is free or the area is
/// not an area number; 0 (nothing done) when the quantity is below 1.
int area_pool_add(int area, int turn, int factor_type, int quantity);

}  // namespace ardensk
