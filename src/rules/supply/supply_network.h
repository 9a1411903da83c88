// The depot supply network of the nations.
#pragma once

namespace ardensk {

/// The box a depot of the nation takes in the area by the supply network:
/// 0 or more, or -1 when the network decides nothing. Least form until the
/// supply network is built: always -1.
int get_area_supply_code(int nation, int area);

}  // namespace ardensk
