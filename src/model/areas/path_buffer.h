// The one path buffer every route search builds in: area numbers from the
// start of a route, -1 after the last. A caller clears it, as a rule
// appends the start, and searches; each search overwrites the last route.
#pragma once

#include "model/store/store.h"

namespace ardensk {

inline auto& path_buffer = game_context.path.path_buffer;

/// Empties the path buffer (every entry -1).
void path_clear();

/// Writes the area into the first free entry: its index; -1 when the area
/// is already on the route before that entry, when it is not an area
/// number, or when all entries are used.
int path_append(int area);

/// The index of the first entry holding the area; -1 when none.
int path_index_of(int area);

/// Takes the first entry holding the area out of the route, the later
/// entries moving up one place: its former index; -1 when it is not there.
int path_remove(int area);

/// Reverses the used entries in place.
void path_reverse();

/// The last area of the route; -1 when the buffer is empty or full.
int path_last();

/// The number of used entries.
int path_length();

/// Removes each middle area of three consecutive ones whose first and third
/// share a plain border: the number of areas removed.
int path_drop_redundant_steps();

/// Writes the route into the unit's planned move from its last planned
/// step on (the step holding the route's first area and followed by -1):
/// each area with box 4 for a fleet and 0 otherwise, up to the last of its
/// 36 steps. The number of steps written; 0 when no step matches or the
/// unit is out of range.
int unit_orders_from_path(int unit);

}  // namespace ardensk
