// The map's actions that fill units from the force pool: reinforcing the
// selected unit, and the garrison command (adding to the garrison of the
// selected city or creating one there, with the areas that the setup of the
// 1812 and 1813 scenarios lets France and Great Britain garrison whoever
// holds them).
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// The nation that garrisons the area in the setup phase whoever controls
/// it (France or Great Britain in the 1812 and 1813 scenarios); -1 when the
/// area is no such exception for the current nation and year.
int setup_exception_owner(int current, int year, int area);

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

/// A new garrison of `owner` in the area's city, holding up to five
/// infantry per city size and, with `militia`, as much militia: its number,
/// or -1 after the message that tells why none was made.
int make_nation_garrison(int owner, int area, bool militia);

/// Takes a garrison that stayed empty off the map again and redraws.
void take_away_empty_garrison(MapClickWindow& window, int garrison, int area);

}  // namespace ardensk
