// The map window's smaller pointer input: a press on the overview picture
// that moves the view, the overview's double click that switches political
// shading, and the double click on the map (a piracy mission given up,
// standing a special unit down, forced march, a carrier's cargo list,
// re-placing a picked-up unit, adding factors). Each returns what the
// window must show; nothing here reads a selected unit or area before
// testing it.
#pragma once

#include <string>

#include "ui/map_click_window.h"
#include "ui/map_view.h"

namespace ardensk {

/// A press at (x, y) on the overview picture (image_width by image_height
/// pixels), whose view frame is frame_width by frame_height: the frame's
/// new top left on the picture, centred on the press and kept on the
/// picture, up to scale.view_height below its bottom. The map's scroll
/// position follows the frame.
MapPoint overview_press(int x, int y, int frame_width, int frame_height, int image_width, int image_height,
                        const OverviewScale& scale);

/// Switches the "Political Shading" option: its new value, 0 or 1; -1 when
/// the options table lacks it (nothing changes then).
int toggle_political_shading();

/// What the map window does after a double click on the map.
struct MapDoubleClick {
    bool open_editor = false;  ///< the scenario editor's window is shown
    bool pick_popup = false;   ///< the unit pick popup is filled with the cargo: pop it up
    bool redraw = false;       ///< full redraw of the overlays and a refresh
    int unit_panel = -2;       ///< the unit to show on the unit panel, -1 empties it, -2 leaves it
    bool reach = false;        ///< the selected unit's reach is shown again
    bool area_panel = false;   ///< the selected area's panel is filled again
    std::string action;        ///< the map action to run next (adding factors), empty none
    int free_state_panel = -1; ///< the free state whose panel follows the action, -1 none
    int forces_due = -1;       ///< the nation whose forces due are told after the action, -1 none
    bool centre_map = false;   ///< no unit to act on: the view is centred on the point double-clicked
};

/// The double click on the map, for the selected unit and area; without a
/// selected unit it asks only that the view be centred.
MapDoubleClick map_double_click();

/// The forces still due to the nation on the status line.
void show_forces_due(int nation);

/// After the selection changed: the counters of the selected area drawn
/// again, and those of the area the previously selected unit stands in
/// when that is another area. Nothing when the selection is unchanged.
void redraw_selection_stacks(MapClickWindow& window);

}  // namespace ardensk
