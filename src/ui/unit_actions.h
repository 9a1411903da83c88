// The map's actions that organise units: detaching leaders, lending units
// to allies, raising a feudal levy, choosing insurrection areas, removing
// units to the force pool, loading and unloading fleets. Each reads the
// selection, hands the current nation's order to the rules and reports on
// the status line.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// "clearleader": detaches the selected unit's leader (error 72 while an
/// admiral stands with it); the unit may not move further this phase.
void clear_leader_action(MapClickWindow& window);

/// "lendunit": lends the selected unit (a leader: the unit it commands,
/// with the leader) to an ally that the local player chooses.
void lend_unit_action(MapClickWindow& window);

/// "unitlevy": in December, arms the placement of the selected feudal unit
/// in its first home province (mode 14).
void unit_levy_action(MapClickWindow& window);

/// "toggleins": adds or removes the selected area as one of the current
/// nation's three insurrection areas.
void toggle_insurrection_area_action(MapClickWindow& window);

/// "deletecounter": removes the selected unit from the map
/// (remove_counter_to_pool).
void delete_counter_action(MapClickWindow& window);

/// Removes the unit from the map through remove_unit_to_pool (its checks
/// run on the selected area), then shows the refusal or clears the
/// selection of the unit that left.
void remove_counter_to_pool(MapClickWindow& window, int unit);

/// "setleader": offers the current nation's leaders at the selected unit's
/// place to attach to it (mode 7).
void set_leader_action(MapClickWindow& window);

/// "unittounit": offers the units at the selected unit's place that may
/// take factors from it (mode 11); refused under siege.
void unit_to_unit_action(MapClickWindow& window);

/// "loadunit": offers the units the selected fleet may take aboard in its
/// port (mode 5); error 30 for a fleet outside a port.
void load_unit_action(MapClickWindow& window);

/// "unloadunit": unloads the selected fleet at once in its port, or arms
/// the click on the coast it lands on (mode 6).
void unload_unit_action(MapClickWindow& window);

/// Lands the passengers of the selected fleet in the selected area, asking
/// to lift a siege there and destroying an unprotected enemy depot.
void unload_selected_fleet(MapClickWindow& window);

}  // namespace ardensk
