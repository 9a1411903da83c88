// The computer's outflank group of a battle side, formed on the battle
// window's layout from half of the side's main list.
#pragma once

namespace ardensk {

/// Forms the side's outflank group of the battle [area][slot] on the land
/// battle layout "wqmlcombat": with c units in the side's main list
/// ("Aunits" or "Dunits"), one unit moves to the outflank list ("AOunits"
/// or "DOunits") when c / 2 is 1 or 2, and c / 2 - 1 units when it is 3 or
/// more, the first shown in each control in control order; the record's
/// outflank entries and the tallies follow. Nothing happens without the
/// layout or with fewer than two units.
void combat_shift_side_units(int area, int slot, int side);

}  // namespace ardensk
