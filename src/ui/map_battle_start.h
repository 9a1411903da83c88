// A battle started by a click on its area in a combat phase: the exchange
// of battle files in e-mail play, then the one battle start of the combat
// rules (combat/battle_start.h), and the map redrawn.
#pragma once

#include <vector>

namespace ardensk {

class MapClickWindow;

/// Starts the battle of the clicked area (Edit_Area); true when the click
/// ends here, false when it goes on.
bool start_battle_from_map(MapClickWindow& window, int area);

/// In e-mail play with a game in progress: sets up the battles whose files
/// arrived in the battles folder and returns the areas of those the local
/// nation fights, for the map to outline; empty otherwise.
std::vector<int> scan_received_battles();

}  // namespace ardensk
