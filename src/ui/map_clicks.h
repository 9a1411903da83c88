// The map's click dispatch: what a press of a mouse button on the map
// picture means, decided by the list screen drawn over the map and the map
// mode in force (what the next click completes). The right button steps
// back; the left button selects, or completes the mode.
#pragma once

#include <string>

#include "ui/map_actions.h"
#include "ui/map_click_window.h"

namespace ardensk {

/// The values map_action_mode takes.
enum MAP_ACTION_MODE : int {
    MAP_MODE_SELECT = 0,          ///< clicks select
    MAP_MODE_PLACE_BUILDS = 1,    ///< place the units marked on the "Builds" screen
    MAP_MODE_PICKED_UP = 2,       ///< a unit is picked up
    MAP_MODE_MOVE = 4,            ///< move the selected unit
    MAP_MODE_LOAD = 5,            ///< load a unit onto the selected fleet (popup)
    MAP_MODE_UNLOAD = 6,          ///< unload the selected fleet
    MAP_MODE_ATTACH_LEADER = 7,   ///< attach a leader to the selected unit (popup)
    MAP_MODE_REMOVE_CORPS = 8,    ///< remove corps for a pending interaction
    MAP_MODE_REMOVE_FLEETS = 9,   ///< remove fleets for a pending interaction
    MAP_MODE_CEDE = 10,           ///< cede a province for a pending interaction
    MAP_MODE_TRANSFER = 11,       ///< transfer factors unit to unit (popup)
    MAP_MODE_VIEW_ONLY = 13,      ///< another seat is to act: clicks inspect only
    MAP_MODE_PLACE_SPECIAL = 14,  ///< place a raised or levied special unit
    MAP_MODE_REMOVE_LEADER = 15,  ///< remove a leader for 12 months
    MAP_MODE_REINFORCE = 16,      ///< pick a battle reinforcement (popup)
    MAP_MODE_ATTACK = 18,         ///< attack a stack
    MAP_MODE_ADD_GARRISON = 19,   ///< add to a garrison (popup)
};

/// The buttons of a press; the middle button counts as the left.
enum MapButton : int { MAP_BUTTON_LEFT = 0, MAP_BUTTON_RIGHT = 1, MAP_BUTTON_MIDDLE = 2 };

/// The list screens the dispatch knows (map_list_screen).
inline constexpr int kListScreenBuilds = 2;
inline constexpr int kListScreenPiracy = 4;
inline constexpr int kListScreenAntipiracy = 5;

/// The status text of an order whose work is not built yet; it changes
/// nothing else.

/// A press on the map picture at (x, y), paint-box pixels.
void map_press(MapClickWindow& window, int button, int x, int y);

/// In the modes that wait for the unit pick popup (5, 11, 19): back to mode
/// 0 with the map redrawn. Nothing in other modes.
void cancel_pick_modes(MapClickWindow& window);

/// The counter square (box 0..5, 7..11) of the area under the map point;
/// the last hit in box order wins; -1 none or for an area outside the table.
int box_at_point(int area, int x, int y);

/// True when the map point lies inside the area's outline.
bool area_outline_holds(int area, int x, int y);

/// The area under the map point for a press, deciding the selection as the
/// mode asks (see the .cpp); -1 none.
int area_at_point(int x, int y);

/// The end of most left clicks: the area panel and the pending message
/// about this area, if any.
void click_common_tail(MapClickWindow& window, int area);

/// An order of the map whose work is not built yet: "not yet available" on
/// the status line, named for the log, and nothing changed.
void order_not_yet_available(const std::string& order);

}  // namespace ardensk
