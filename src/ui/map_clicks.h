// The map's click dispatch: what a press of a mouse button on the map
// picture means, decided by the list screen drawn over the map and the map
// mode in force (what the next click completes). The right button steps
// back; the left button selects, or completes the mode.
#pragma once

#include <string>

#include "model/areas/map_hit_tests.h"
#include "ui/map_action_mode_codes.h"
#include "ui/map_actions.h"
#include "ui/map_click_window.h"

namespace ardensk {

/// The buttons of a press; the middle button counts as the left.
enum MapButton : int { MAP_BUTTON_LEFT = 0, MAP_BUTTON_RIGHT = 1, MAP_BUTTON_MIDDLE = 2 };

/// The list screens the dispatch knows (map_list_screen).
inline constexpr int kListScreenBuilds = 2;
inline constexpr int kListScreenPiracy = 4;
inline constexpr int kListScreenAntipiracy = 5;

/// A press on the map picture at (x, y), paint-box pixels.
void map_press(MapClickWindow& window, int button, int x, int y);

/// Leaves the current map mode, as a right press with a unit selected does:
/// the unit is no longer selected, the mode is back to select (view mode
/// stays, a pending interaction of the current nation opens instead), the
/// planned move and the reach are cleared and the status line emptied.
void leave_map_mode(MapClickWindow& window);

/// In the modes that wait for the unit pick popup (5, 11, 19): back to mode
/// 0 with the map redrawn. Nothing in other modes.
void cancel_pick_modes(MapClickWindow& window);

/// The counter square (box 0..5, 7..11) of the area under the map point
/// that shows a unit; the last hit in box order wins; -1 none or for an
/// area outside the table.
int box_at_point(int area, int x, int y);

/// The end of most left clicks: the area panel and the pending message
/// about this area, if any.
void click_common_tail(MapClickWindow& window, int area);

}  // namespace ardensk
