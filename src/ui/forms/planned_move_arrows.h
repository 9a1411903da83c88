// The planned-move arrows drawn into the working map tiles, and the map
// window's menu that chooses whose moves they show.
#pragma once

namespace ardensk {

// Draws the arrows of the current AAR mode on every tile each arrow
// crosses: filled in the colour of the unit's major power, with a 2-pixel
// pen, red for the selected unit and black for the others. Called by the
// full redraw after the markers and before the counters.
void draw_planned_moves();

}  // namespace ardensk
