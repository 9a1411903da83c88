// Queries of the battle records that the round and the conclusion ask: the
// factor counts of a side, its commander, the minor fighting alone on it, the
// day rows of the combat block, and the rounding of combat losses. Side 0 is
// the attacker and side 1 the defender; a listed unit is one whose entry in
// the side's main list is not -1.
#pragma once

#include "combat/combat_state.h"
#include "model/store/game_context.h"

namespace ardensk {

inline COMBAT_BLOCK& combat_block = game_context.combat.combat_block;

/// The row of the combat block's day tables for a battle day counted from 1:
/// day - 1, or -1 for a day the block does not keep (outside 1..6). Every
/// read and write of a day table goes through it.
int combat_day_row(int day);

/// The row of the current day of the battle, or -1 (see combat_day_row).
int battle_day_row(const BATTLE& b);

/// Whether the battle may go on into another day: it is undecided and the
/// combat block has a row for the next day (a battle ends after its sixth).
bool battle_may_fight_another_day(const BATTLE& b);

/// A real value rounded half up at its first decimal: the first decimal
/// digit decides, 5 or more rounds up, anything less down.
int round_half_up_first_decimal(double value);

/// The naval BATTLE_TYPEs: 4, 7, 8 and 12.
bool is_naval_battle_type(int type);

/// The land BATTLE_TYPEs: 5, 6, 9 and 10.
bool is_land_battle_type(int type);

/// True when (area, slot) names a battle record.
bool battle_index_valid(int area, int slot);

/// The nation of a side of the battle: the attacker for 0, the defender for 1, -1 otherwise.
int battle_side_nation(const BATTLE& b, int side);

/// The unit's current factors of the troop type.
int unit_current_factors(int unit, int troop_type);

/// True when the unit has any current factor.
bool unit_has_current_factors(int unit);

/// The land factors (guard to artillery) of a side's group in the tally.
int side_land_factors(const BATTLE& b, int side, int group);

/// BATTLE.tally [side][group][troop type]; 0 outside the tables.
int get_battle_factor_count(int area, int slot, int side, int troop_type, int group);

/// The side's tally of the troop type over all four groups.
int get_battle_factor_total(int area, int slot, int side, int troop_type);

/// The side's tally of one group: kind 0 the land types, 1 the ships (the
/// transports only when the side has no warships), anything else all eight.
int sum_battle_side_factors(int area, int slot, int side, int kind, int group);

/// Recounts groups 0 (main) and 1 (outflank) of both sides' tallies from the
/// current factors of the units listed in them.
void tally_battle_side_factors(int area, int slot);

/// The side's commanding leader (most senior, then best ratings), -1 none.
int get_battle_side_leader(int area, int slot, int side);

/// The minor nation fighting alone on the side, -1 when a major fights there.
int get_side_minor_nation(int area, int slot, int side);

/// The box of the side's lowest-numbered listed unit, -1 when none.
int get_side_first_unit_box(int area, int slot, int side);

/// 1 when the side's listed units have current artillery and nothing else on land, else 0.
int side_has_only_artillery(int area, int slot, int side);

/// 1 when no listed unit of the side has current heavy ships, else 0.
int side_has_no_heavy_ships(int area, int slot, int side);

/// 0 when the attacker's main-group heavy ships exceed the defender's by half, 1 the other way, else -1.
int heavy_ship_superior_side(int area, int slot);

/// The last listed fleet of the side with transports when none has warships, else -1.
int find_side_transport_fleet(int area, int slot, int side);

/// The listed corps (or depot with infantry or militia) with the best tactical rating, -1 none.
int find_best_tactical_unit(int area, int slot, int side);

/// 1 when a garrison in the area belongs to a nation at war with the
/// attacker (itself, through its controlling power, or through its lender), else 0.
int area_has_enemy_garrison(int area, int slot);

/// One of the side's listed leaders drawn at random, -1 none.
int pick_random_side_leader(int area, int slot, int side);

}  // namespace ardensk
