// Per area the movement points the selected unit would have left on
// arriving there; below 0 when it cannot get there. The movement rules
// fill it; the map outlines the areas it marks reachable, and the area
// queries ask which marked area borders a given one.
#pragma once

#include "model/store/store.h"

namespace ardensk {

inline auto& reach_table = game_context.reach.reach_table;
inline int& reach_walking_unit = game_context.reach.walking_unit;

/// Every area unreachable (-1).
void clear_reach_table();

/// Clears the reach shown on the map, when any is: the table is left as it
/// is when no area in it is reachable.
void clear_reach_highlight();

/// The entry of an area; -1 for an area number out of range.
int reach_of(int area);

}  // namespace ardensk
