// The map's orders that move factors by hand open the builds and transfers
// dialog over the transfer state they prepare: reinforcing a unit from the
// force pool, a unit to another, ships from a port into a fleet, and the
// land and ship builds.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// Shows the dialog for the prepared transfer state with its Tag set to the
/// nation, when any factor type takes part; a transfer with nothing that
/// could move says why (a message to the local nation) instead. The
/// dialog's result: 1 OK, 2 Cancel, 0 when it was not shown.
int run_xfer_dialog(MapClickWindow& window, int tag);

/// The unit reinforced from the nation's force pool (militia is offered
/// while reinforce_supply_state is 0..3): 1 when the player confirmed a
/// transfer, else 0 (also for a unit not in use).
int transfer_pool_factors_to_unit(MapClickWindow& window, int nation, int unit);

/// Ships ready in the port taken into the fleet, and back: 1 when the
/// player confirmed, else 0. The dialog opens whatever the port holds.
int transfer_port_ships_to_fleet(MapClickWindow& window, int nation, int area, int fleet);

/// Factors moved between two units of the nation, both ways: 1 when the
/// player confirmed, else 0.
int transfer_unit_factors_to_unit(MapClickWindow& window, int nation, int from, int to);

/// The buyer's land builds into its force pool: 1 when confirmed.
int order_land_builds(MapClickWindow& window, int buyer);

/// The builder's ship orders in the port: 1 when confirmed.
int order_ship_builds(MapClickWindow& window, int builder, int area);

}  // namespace ardensk
