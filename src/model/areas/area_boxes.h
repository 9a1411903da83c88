// The unit lists of the areas' boxes.
#pragma once

#include "model/store/store.h"

namespace ardensk {

// The list index 0..29 of `unit` in the box, -1 when absent; for unit -1 the
// index of the unit shown on top of the box.
int box_index_of_unit(int area, int box, int unit);

// The unit at `index` of the box list, -1 for a free entry.
int box_entry(int area, int box, int index);

// The index of the last used entry of the box, -1 when the box is empty.
int box_last_index(int area, int box);

/// The most units the box lists of one area can hold.
inline constexpr int kAreaListedUnitsMax = AREALOC_BOX_COUNT * AREALOC_BOX_CAPACITY;

// The used units that stand in the area, in unit order, written to `units`;
// their number. A unit counts where the area's list of a box holds it and
// its record places it in that area and box, once however often listed.
// The placing rules keep every unit on the map in the list of its box, and
// the unit the reach search walks (reach_walking_unit) is added where its
// record names the area, so these are the units whose record names the
// area, without a walk of the whole unit table.
int units_listed_in_area(int area, int (&units)[kAreaListedUnitsMax]);

// Makes `unit` the shown unit of its box and marks it changed: 1, or -1
// (and nothing changed) when the unit is not in the box.
int select_box_unit(int area, int box, int unit);

}  // namespace ardensk
