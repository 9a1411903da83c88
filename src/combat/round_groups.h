// The groups of a battle side during a round: their fighting strengths, the
// guard left, a failed outflank, the outflank group's return to the main
// group, transports without escort, and the casualty picks made by a side.
#pragma once

namespace ardensk {

/// COMBAT_BLOCK.land_strength of both sides: each main group's land factors
/// plus its outflank group's while the outflank is made; empty units leave
/// the map when either side has nothing left.
void sum_side_land_strengths(int area, int slot);

/// The side's guard in its main and outflank groups; 0 in sieges, garrison
/// attacks and trivial combat.
int count_battle_guard_factors(int area, int slot, int side);

/// The side (attacker first) whose chosen outflank was not made and whose
/// losses owed reach its main group's land factors (less its militia after a
/// heavy third round), -1 when neither.
int outflank_failure_side(int area, int slot);

/// Every land factor of the side's main group is lost; its losses owed fall
/// by the factors removed, which are returned.
int eliminate_side_main_group(int area, int slot, int side);

/// The side's outflank group rejoins its main group: the units of the land
/// battle layout's "AOunits" (side 0) or "DOunits" (side 1) controls move to
/// "Aunits" or "Dunits", and the record's outflank entries are cleared. 1,
/// or 0 when the layout "wqmlcombat" does not exist (the record's group is
/// merged all the same).
int merge_outflank_group(int area, int slot, int side);

/// When the side's ships are only transports, the other side takes them:
/// the cargo is captured, the transports go to the building pool of the
/// captor's nearest home port, and the fleets go to the force pool.
void lose_unescorted_transports(int area, int slot, int side);

/// The side's pending casualty picks enter the day's casualty table of the
/// battle battles[area][slot] (from round 1 on); then every pick is freed,
/// also when the battle is none.
void apply_pending_casualties(int area, int slot, int side);

}  // namespace ardensk
