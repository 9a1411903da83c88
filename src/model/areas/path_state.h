// The two work tables of the route searches: the path buffer that holds the
// last route found, and the reach table of the selected unit. Each use
// overwrites the previous one; neither is saved.
#pragma once

#include "model/store/store_state.h"

namespace ardensk {

// Per area the movement points the selected unit would have left on
// arriving there; below 0 when it cannot get there. Starts unreachable.
struct ReachState {
    int reach_table[kAreaCount];  ///< movement points left per area, -1 unreachable
    /// The unit the reach search is walking through the areas: its record
    /// names each area in turn while the box lists keep it where it stands.
    /// -1 outside a search.
    int walking_unit = -1;

    ReachState()
    {
        for (int& entry : reach_table) entry = -1;
    }
};

// The last route a search built: area numbers from its start, -1 after the
// last. Starts empty.
struct PathBufferState {
    int path_buffer[kAreaCount];  ///< areas 0..849 of the route in order, -1 after the last

    PathBufferState()
    {
        for (int& entry : path_buffer) entry = -1;
    }
};

}  // namespace ardensk
