// A unit that comes to a battle from a neighbouring area: it goes into its
// side's list of the battle window's layout, marches into the battle's area
// and is told in the battle's log and the headlines, its leader with it.
// The player's pick and the computer's rolls bring units the same way.
#pragma once

#include <string>

#include "combat/battle_record.h"

namespace ardensk {

/// The side's main list in the battle window's layouts: "Aunits" for the
/// attacker (0), "Dunits" for the defender (1).
const char* reinforcement_list(int side);

/// "R%d: <nation> <unit> Reinforced Battle" (the battle's round) in the
/// battle's log and its list, and the same with " At <area>" in the
/// headlines; `area` is the battle's area.
void tell_reinforcement(const BATTLE& b, int area, int unit);

/// The unit joins the side of the battle [area][slot]: it is put into the side's main
/// list of `layout` (when that layout exists), listed with the side at its
/// size class, its mark cleared, and moved into box `box` of the battle's
/// area with its attached leader. `room`, the list's room, drops by one;
/// the leader joins the side's lists too while room is left. The side's
/// ratings are refreshed. False, with nothing changed, when the list is
/// full or the move is refused.
bool bring_reinforcement(BATTLE& b, int area, int slot, int side, int unit, int box, const std::string& layout,
                         int& room);

}  // namespace ardensk
