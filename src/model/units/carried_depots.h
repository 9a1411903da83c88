// The depots a carrier has aboard.
#pragma once

namespace ardensk {

/// The first depot among the unit's cargo entries; -1 when none or when the
/// unit number is out of range.
int get_carried_depot(int unit);

}  // namespace ardensk
