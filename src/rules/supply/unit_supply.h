// Whether a nation's units are in supply where they stand.
#pragma once

namespace ardensk {

/// 1 when the area itself supplies the nation's units there, else -1.
/// Least form until unit supply is built: 1 where the nation or a nation it
/// controls holds the area.
int get_area_supply_status(int nation, int area);

}  // namespace ardensk
