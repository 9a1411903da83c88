// The map's economic actions: building ships and land factors, trade
// agreements, piracy and anti-piracy missions, depots and gifts of money.
// Each works on the selected area (or fleet) and the current or local
// nation, tests the rules, asks where needed and reports on the status line
// and in the headlines; the window redraws and refreshes its panels.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// "buildship": orders ships in the selected port, within its capacity.
void buildship_action(MapClickWindow& window);

/// "buildland": buys land factors into the force pool of the selected
/// area's major (or of the local nation's free state or conquered minor).
void buildland_action(MapClickWindow& window);

/// "trade": proposes a trade agreement to the selected area's major.
void trade_action(MapClickWindow& window);

/// "stoptrade": ends the trade agreement with the selected area's major.
void stoptrade_action(MapClickWindow& window);

/// "addpiracy" (piracy true) and "addantipiracy": the selected fleet goes
/// off the map on that mission.
void add_mission_action(MapClickWindow& window, bool piracy);

/// "addpiracy" and "addantipiracy" as the action table runs them.
void addpiracy_action(MapClickWindow& window);
void addantipiracy_action(MapClickWindow& window);

/// "placedepot": removes the selected depot to the force pool, or places a
/// waiting depot in the selected area ($1 outside the setup phase).
void placedepot_action(MapClickWindow& window);

/// "givemoney": the current nation gives money to its free state.
void givemoney_action(MapClickWindow& window);

/// The map window's guerrilla handler, which no action is bound to: error
/// 77 when the current nation rolled its guerrilla check already, else the
/// check and, when it rolled for no province, the occupiers' hunt.
void exeguerrilla_handler(MapClickWindow& window);

}  // namespace ardensk
