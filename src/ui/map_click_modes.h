// The pieces of the map's click dispatch, one per mode or list screen; the
// entry in map_clicks.cpp chooses among them.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// The PHASE_TYPE of the phase being played.
int click_phase_type();

/// Counts a systems-test event (SYSTEMS_TEST_EVENT) while the developer's
/// systems-test switch is on; nothing otherwise.
void count_click_event(int event);

/// Left clicks on the map, by mode; `area` is the clicked area (never -1).
void click_mode_select(MapClickWindow& window, int area);
void click_mode_move(MapClickWindow& window, int area);
void click_mode_view_only(MapClickWindow& window, int area);
void click_mode_place_special(MapClickWindow& window, int area);
void click_mode_place_builds(MapClickWindow& window, int area);
void click_mode_admin_move(MapClickWindow& window, int area);
void click_mode_removal(MapClickWindow& window, int area);  ///< modes 8, 9 and 15
void click_mode_unload(MapClickWindow& window, int area);
void click_mode_cede(MapClickWindow& window, int area);
void click_mode_attack(MapClickWindow& window, int area);

/// Left clicks on the list screens drawn over the map, in paint-box pixels.
void click_builds_screen(MapClickWindow& window, int x, int y);
void click_piracy_screen(MapClickWindow& window, int x, int y);

}  // namespace ardensk
