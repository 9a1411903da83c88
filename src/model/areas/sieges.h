// Who besieges a city, and from which box. These are the least forms the
// area and unit queries need until the siege rules are built in full.
#pragma once

namespace ardensk {

/// The besieging nation of the area's city, or -1.
int city_besieger(int area);

/// The city box (1 or 3) the besiegers stand in; -1 when there is no siege
/// to speak of.
int besieger_city_box(int area);

}  // namespace ardensk
