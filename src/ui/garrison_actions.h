// The map's actions that fill units from the force pool: reinforcing the
// selected unit, and the garrison command (adding to the garrison of the
// selected city or creating one there through the garrison orders).
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// "addtounit": reinforces the selected unit from its nation's force pool
/// (error 85 for a land unit when the pool has no land factors; error 53
/// out of supply in a builds phase).
void add_to_unit_action(MapClickWindow& window);

/// "addtogarrison": the garrison command for the selected area (and unit).
void add_to_garrison_action(MapClickWindow& window);

/// The garrison command: creates the garrison of the selected city when it
/// has none (error 85 when neither its owner nor the owner's controlling
/// power has infantry or militia in the pool), then offers factors from
/// the pool for it; an empty new garrison is taken away again.
void add_or_create_garrison(MapClickWindow& window);

/// Takes a garrison that stayed empty off the map again and redraws.
void take_away_empty_garrison(MapClickWindow& window, int garrison, int area);

}  // namespace ardensk
