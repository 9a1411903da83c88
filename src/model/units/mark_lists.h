// The two marked lists the map window, its dialogs and the rules pass a
// choice of nations or units in, and emptying them. What fills them (the
// allies of a nation, the units a fleet can load) are rules.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

/// By nation: 0 unmarked, 1 marked, 3 the peace dialog's second mark.
inline auto& nation_marks = game_context.mark_lists.nation_marks;

/// By unit: 0 unmarked, 1 marked, 2 the garrison about to be created.
inline auto& unit_marks = game_context.mark_lists.unit_marks;

/// Every nation's entry 0.
void clear_nation_marks();

/// Every unit's entry 0.
void clear_unit_marks();

}  // namespace ardensk
