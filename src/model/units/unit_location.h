// Where a unit stands in the box lists of the areas.
#pragma once

namespace ardensk {

/// 1 when the unit is in the box list of its own area and box, else 0.
int unit_is_in_area_stack(int unit);

/// Searches the box lists 0..19 of every used area, in area and box order,
/// for the unit: 1 with `area` and `box` set to the first list holding it,
/// else 0 with both -1.
int find_unit_location(int unit, int& area, int& box);

}  // namespace ardensk
