// The depots a carrier has aboard, and taking one off.
#pragma once

namespace ardensk {

/// The first depot among the unit's cargo entries; -1 when none or when the
/// unit number is out of range.
int get_carried_depot(int unit);

/// Takes the first depot out of the unit's cargo into the force pool (area
/// and box -5, no carrier), marked changed; the depot, -1 when none.
int unload_depot_from_fleet(int unit);

}  // namespace ardensk
