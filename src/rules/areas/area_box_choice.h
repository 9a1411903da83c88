// Which box of an area a unit goes to, from the relations between its
// nation and the area's nation, controller and city holder, and from the
// enemies standing there.
#pragma once

namespace ardensk {

/// The box the unit takes in the area when it asks for `wanted` (0..11, or
/// -1 for no wish): a field or city box of either side, the port box or the
/// blockade box off the port, a fleet box at sea. -1 when the unit cannot
/// stand in the area (a fleet where there is no port or no friendly or free
/// fleet box), and for a unit or area out of range. While placements are
/// forced the wanted box is given back unchanged. May store the city holder
/// of an area that had none, and a naval leader's box (both marked changed).
int choose_area_loc(int unit, int area, int wanted);

}  // namespace ardensk
