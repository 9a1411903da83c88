// A unit stepping out of a city box into the field box of its side, as the
// computer player's corps do before they march or withdraw.
#pragma once

namespace ardensk {

/// A unit standing in a city box (of either side) moves to the field box
/// of its side (the opposing field box from the opposing city box) with
/// move_unit, which marks it changed. Nothing for a unit outside a city
/// box or a number outside the table.
void bring_out_of_city(int unit);

}  // namespace ardensk
