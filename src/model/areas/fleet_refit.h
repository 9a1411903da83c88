// Whether a fleet may take up the ships its port is building.
#pragma once

namespace ardensk {

/// 1 when the unit's nation owns and controls the area and the port's pool
/// holds, for this turn, a ship type that the unit has room for; else 0.
int fleet_can_refit_in_port(int area, int unit);

}  // namespace ardensk
