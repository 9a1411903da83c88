// The map's actions on states: free states made of conquered minors, the
// downgrade of a controlled minor, kingdoms and their provinces, and the
// cession of a province to an ally (one a turn).
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// "createfs": the current nation makes a free state of the conquered
/// minor of the selected area, for a political point per province it owns.
void createfs_action(MapClickWindow& window);

/// "downgrade": the selected minor goes back to neutral (a free state
/// without units to conquered).
void downgrade_action(MapClickWindow& window);

/// "createk": creates the kingdom listing the selected province, or adds
/// the province to the existing kingdom.
void createk_action(MapClickWindow& window);

/// "cede": cedes the selected province (or the kingdom of Poland) to an
/// ally the player chooses; one cession a turn.
void cede_action(MapClickWindow& window);

}  // namespace ardensk
