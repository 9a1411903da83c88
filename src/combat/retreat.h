// Where a beaten side goes: the retreat area by the land and sea rules, and
// the first neighbour a nation may fall back into.
#pragma once

namespace ardensk {

/// The area the side of the battle retreats to, -1 when none.
int find_retreat_area(int area, int slot, int side);

/// The first neighbour of the area the nation may retreat into by the land
/// rules, -1 when none (always when slot 0 of the area holds a naval battle).
int find_retreat_neighbour(int nation, int area);

/// The port or sea area a beaten fleet of the side falls back to, -1 when none.
int find_naval_retreat_area(int area, int slot, int side);

}  // namespace ardensk
