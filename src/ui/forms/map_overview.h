// The overview picture shaded by control: each area filled in the colour of
// the major power that holds it, conquered it or keeps it as a free state,
// as the current nation's three map switches ask.
#pragma once

#include <QColor>

namespace ardensk {

// The current nation's map switches.
enum class MapSwitch { conquered, free_states, home };
int map_switch(MapSwitch which);
void set_map_switch(MapSwitch which, bool on);

// Fills the area's outline, reduced to the overview, in the colour; nothing
// where the switches or the option "Political Shading" leave it unshaded.
void shade_area_on_overview(int area, QColor colour);

// Shades every land area for every major power (nations 0..99).
void colour_areas_by_control();

// The overview picture as the scenario loaded it, every shade removed.
void reload_overview_picture();

}  // namespace ardensk
