// The list screens drawn in place of the map: the "Builds" screen and the
// piracy screens, each its background picture with the current screen
// layout's unit boxes, captions and page buttons over it.
#pragma once

#include <QImage>

namespace ardensk {

/// Loads the backgrounds of the list screens and the two page-button
/// pictures' bitmaps (empty); a missing picture leaves its bitmap empty.
void load_list_screen_graphics();

/// Draws the open list screen (map_list_screen 2, 4, 5 or 6) onto the view
/// from its top left corner, as the map's refresh does instead of the map.
void draw_list_screen(QImage& view);

}  // namespace ardensk
