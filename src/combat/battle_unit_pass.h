// Which units stand on which side of the battle prepared for the window:
// the side nations of a battle between nations not at war, the kind of
// battle the area allows, the listing rules over every unit, the start
// counts and the river assault.
#pragma once

#include <vector>

#include "combat/battle_record.h"

namespace ardensk {

/// The nations the window fights the battle between: the battle's own, or
/// in a land combat phase between nations not at war both ways, the
/// majorities of the area's boxes (the current nation's side attacking).
struct BattleSideNations {
    int attacker = -1;  ///< nation 0..99 on the attacking side, -1 none
    int defender = -1;  ///< nation 0..99 on the defending side, -1 none
};
BattleSideNations battle_side_nations(const BATTLE& b, int area);

/// The kind of battle the area allows: an interception at a port whose
/// blockade box holds a blockader (nation 0 counts) and no enemy of the
/// attacker becomes a port attack; an interception or port attack where the area has no port
/// becomes a naval battle.
void settle_battle_kind(BATTLE& b, int area);

/// True when the unit fights for side X against side Y (X, Y nations): its
/// nation or that nation's controlling power is X; or it is allied with X
/// and at war with Y; or it is lent, not of nations 76 or 77, and its lender
/// is at war with Y.
bool unit_belongs_to_side(int unit, int x, int y);

/// The listing pass over every unit: takes units into the side lists by the
/// battle's kind, takes empty listed units off the map (a garrison deleted,
/// another unit to the force pool), and counts the start counts (land on
/// the first day, fleets every time). Nothing is shown. The units taken off
/// the map, whose list entries stay but which are not shown.
std::vector<int> list_units_for_battle(BATTLE& b, const BattleSideNations& sides);

/// 1 when the side's main list holds a unit standing on the map and every
/// such unit's last move crossed a river border; else 0 (also for a battle
/// outside or a side other than 0 and 1).
int side_attacked_across_river(int area, int slot, int side);

}  // namespace ardensk
