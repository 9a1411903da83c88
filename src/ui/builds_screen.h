// The list screens drawn over the map that list a nation's units off the
// map: the "Builds" screen of the current (or local) nation, of a free
// state, and of a minor the current nation may command; and the orders that
// open them and the piracy screens.
#pragma once

#include <string>

#include "ui/map_click_window.h"

namespace ardensk {

/// The list screen of a minor the current nation may command (map_list_screen).
inline constexpr int kListScreenMinorCorps = 6;

/// Fills the current screen layout's "Units" with the nation's units that
/// are off the map, in the force pool, not yet available, in exile or
/// captured (depots and guerrillas left out), in unit order. A garrison
/// found there is deleted instead. When the list is full, "Unable to Add
/// Unit." is shown and the filling stops. A nation outside the table lists
/// nothing.
void fill_builds_screen(int nation);

/// The text of the "Depots" label of a "Builds" screen of the local
/// nation: "(<nation>) <label 130> <depots off the map>".
std::string builds_screen_depots_text();

/// "viewbuilds": the "Builds" screen of the current nation (of the local
/// nation in e-mail play) in place of the map; nothing while another list
/// screen is open.
void viewbuilds_action(MapClickWindow& window);

/// "viewfsbuilds": the "Builds" screen of the selected area's nation when
/// it is a free state of the current nation.
void viewfsbuilds_action(MapClickWindow& window);

/// "viewcorps": the units of the selected area's minor when it is neutral
/// or the current nation's partner; a beep for any other area.
void viewcorps_action(MapClickWindow& window);

/// "showpiracy" and "showantipiracy": the current nation's fleets on
/// piracy or anti-piracy missions in place of the map.
void showpiracy_action(MapClickWindow& window);
void showantipiracy_action(MapClickWindow& window);

}  // namespace ardensk
