// A battle started by a click on its area in a combat phase: the exchange
// of battle files in e-mail play, then the one battle start of the combat
// rules (combat/battle_start.h), and the map redrawn.
#pragma once

namespace ardensk {

class MapClickWindow;

/// Starts the battle of the clicked area (Edit_Area); true when the click
/// ends here, false when it goes on.
bool start_battle_from_map(MapClickWindow& window, int area);

}  // namespace ardensk
