// The handlers of the selected-area panel's controls: the six box buttons,
// presses and drags on the stack grid and the double click on the port's
// list.
#pragma once

namespace ardensk {

class TMap;

/// Connects the panel's box buttons ("SpeedButton14" .. "SpeedButton19"),
/// its stack grid ("DrawGrid1") and its port list ("ListBox4") to their
/// handlers.
void connect_area_panel_clicks(TMap& map);

}  // namespace ardensk
