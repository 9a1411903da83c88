// The length of a unit's planned path.
#pragma once

#include "model/units/unit_record.h"

namespace ardensk {

/// Entries of a unit's planned path (COUNTER.move_path and move_slots).
inline constexpr int kMovePathEntries = static_cast<int>(sizeof(COUNTER::move_path) / sizeof(COUNTER::move_path[0]));

/// The number of entries of the unit's planned path before its first -1
/// (0..36); 0 for a unit outside the table.
int get_path_length(int unit);

}  // namespace ardensk
