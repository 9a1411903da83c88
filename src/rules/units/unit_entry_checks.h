// Whether the player may place or move a unit into an area from the map.
#pragma once

namespace ardensk {

/// -1 allowed; 1 refused; 33 or 70 refused with that error text (a special
/// unit kept from the area). `extra` is the argument the special-unit check
/// is given; the checks read nothing from it.
int check_unit_entry(int unit, int area, int extra);

}  // namespace ardensk
