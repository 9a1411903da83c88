// What the map's actions share: the tests of the selection they start with,
// the showing of a failed legality test, and the one table that binds every
// headless action (unit organisation, movement and battle, economic and
// diplomacy) to its action name.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "model/units/loans.h"  // is_fixed_special_nation, which the actions test
#include "ui/map_actions.h"
#include "ui/map_click_window.h"

namespace ardensk {

/// True when a used unit is selected; otherwise error 0 ("no unit") is
/// shown and false returned.
bool selection_has_unit();

/// True when a used unit and a valid area are selected; otherwise error 0.
bool selection_has_unit_and_area();

/// Shows the error line of a failed legality test: true when `check` is
/// not -1 (the action must stop).
bool show_check_failure(int check);

/// The platform's message beep of a refusal without a text.
void window_seam_beep();

/// One of these actions: its name and what it runs on the map window.
struct MapWindowAction {
    std::string_view name;               ///< the action's name in the action list
    void (*run)(MapClickWindow& window);  ///< its handler
};

/// Every headless map action built so far, one row each: adding an action
/// is adding its row.
std::span<const MapWindowAction> map_window_actions();

/// Binds every action of map_window_actions by its name, so that the
/// toolbar, the phase buttons and the keyboard reach it through the
/// handlers; the handlers share the window.
void bind_map_window_actions(MapActionHandlers& handlers, const std::shared_ptr<MapClickWindow>& window);

}  // namespace ardensk
