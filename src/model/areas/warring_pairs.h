// The first warring pair across two boxes of an area: who faces whom in a
// siege (the city boxes) or a field battle (the field boxes).
#pragma once

namespace ardensk {

/// Over the nations with a unit in box a (ascending) and then those with a
/// unit in box b (ascending), the first pair where either nation or its
/// controlling power is at war with the other or its controlling power, as
/// read on the record of the first nation or its controller. 1 with the
/// pair in nation_a and nation_b; -1 with both -1 when there is none.
int find_warring_pair(int area, int box_a, int box_b, int& nation_a, int& nation_b);

}  // namespace ardensk
