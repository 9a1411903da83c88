// The values of the map window's action mode: what the next left click on
// the map completes. The click dispatch and the model's hit tests read it.
#pragma once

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

}  // namespace ardensk
