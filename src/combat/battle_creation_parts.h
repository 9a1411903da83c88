// The pieces every battle creation shares: which units may fight at sea,
// listing a unit with a side, and opening slot 0 of an area for a battle
// between two nations.
#pragma once

#include "combat/battle_record.h"

namespace ardensk {

/// A fleet, or a leader with naval ability.
bool is_naval_unit(int unit);

/// A fleet or a leader of any kind.
bool is_fleet_or_leader(int unit);

/// True when the unit is the nation's, or of a non-major the nation controls.
bool unit_serves(int unit, int nation);

/// Lists the unit in the side's main list with its size class; nothing for
/// an index outside.
void list_battle_unit(BATTLE& b, int side, int unit);

/// Lists the unit and the leader attached to it (when it has one).
void list_with_attached_leader(BATTLE& b, int side, int unit);

/// True when the side's main list holds a unit.
bool side_has_units(const BATTLE& b, int side);

/// A minor replaced by its controlling power (itself when it has none).
int resolve_minor(int nation);

/// Opens slot 0 of the area for the battle of `type` between the two
/// nations (each a minor resolved by its controlling power): in use,
/// undecided, day 1, no winner; sets the area's contact flag.
void open_battle(BATTLE& b, int area, int attacker, int defender, int type);

}  // namespace ardensk
