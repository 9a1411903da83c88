// The ships being built in a port, as the fleets and the map see them:
// whether a fleet may take them up, and whether the port shows ships on
// the stocks or ready.
#pragma once

namespace ardensk {

/// 1 when the unit's nation owns and controls the area and the port's pool
/// holds, for this turn, a ship type that the unit has room for; else 0.
int fleet_can_refit_in_port(int area, int unit);

/// 2 when an entry of the port's pool (ship types 5..7) was stamped before
/// the current turn (ships ready), else 1 when one exists (ships building),
/// else 0 (also for an area outside the table).
int port_ship_build_state(int area);

}  // namespace ardensk
