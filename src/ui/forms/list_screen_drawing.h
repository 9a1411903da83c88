// The list screens drawn in place of the map: the "Builds" screen and the
// piracy screens, each composed in the screen work bitmap from its
// background picture and the current screen layout, then shown in the view.
#pragma once

#include <QImage>

namespace ardensk {

/// Loads the backgrounds of the list screens and the screen work bitmap; a
/// missing picture leaves its bitmap empty.
void load_list_screen_graphics();

/// Draws the open list screen (map_list_screen 2, 4, 5 or 6) onto the view
/// from its top left corner, as the map's refresh does instead of the map:
/// its background copied into the screen work bitmap (made the view's size),
/// the "Units" drawn in draw style 2 and every other control in style 3, the
/// layout drawn over it, and the work bitmap copied into the view.
void draw_list_screen(QImage& view);

/// Frames every control of the current layout whose x is not -1 on the
/// screen work bitmap: red when the control is marked, black otherwise.
/// Nothing when no layout is current or the work bitmap is empty.
void frame_screen_controls();

}  // namespace ardensk
