// Reading a battle record: the checked way to a battle slot, the rows of the
// combat block's day tables, and the factor counts of a battle's sides.
// Every query takes the battle's (area, slot) and a side 0 (attacker) or 1
// (defender); an index outside its table reads as no battle, so the query
// gives its "none" value (0, -1 or an empty sum).
#pragma once

#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "model/context/game_context.h"

namespace ardensk {

inline COMBAT_BLOCK& combat_block = game_context.combat.combat_block;
inline int& combat_step = game_context.combat.combat_step;

/// Rounds of a battle day.
inline constexpr int kRoundsPerDay = 3;

/// The battle record of (area, slot), or nullptr for an index outside.
BATTLE* find_battle(int area, int slot);
const BATTLE* find_battle_const(int area, int slot);

/// True for side 0 or 1.
constexpr bool valid_side(int side) { return side == 0 || side == 1; }

/// True for the naval battle types 4, 7, 8 and 12.
bool is_naval_battle_type(int type);

/// Row of battle day `day` (counted from 1) in every day table of the
/// combat block: day - 1 for the six days kept, -1 for any other day.
int combat_day_row(int day);

/// The row of battle day `day` in one of the combat block's day tables
/// (day_chit, day_die, day_die_modifier, day_loss_percent, day_morale_loss,
/// round_chit_text, day_casualties); nullptr for a day outside 1..6.
template <typename Row>
Row* combat_day(Row (&table)[kCombatBlockDays], int day)
{
    const int row = combat_day_row(day);
    return row == -1 ? nullptr : &table[row];
}

/// Entry [side * 3 + round] of a day-table row; -1 for a side or round
/// outside 0..1 / 0..2.
int combat_round_entry(int side, int round);

/// Rounds half up at the first decimal: the first decimal digit decides,
/// 5 or more rounds up, anything less down.
int round_first_decimal(double value);

/// True when the unit stands in the side's main list.
bool unit_listed(const BATTLE& b, int side, int unit);

/// BATTLE.tally [side][group][troop type]; 0 for an index outside.
int get_battle_factor_count(int area, int slot, int side, int troop_type, int group);

/// The same summed over the four groups.
int get_battle_factor_total(int area, int slot, int side, int troop_type);

/// The group's tally summed over troop types: kind 0 the land types 0..4,
/// kind 1 the ship types 5..7, any other kind all eight. Transports count
/// only for a side without heavy or light ships (find_side_transport_fleet).
int sum_battle_side_factors(int area, int slot, int side, int kind, int group);

/// Recounts groups 0 and 1 of both sides' tallies from the current factors
/// of the units in the battle window's lists ("Aunits", "AOunits", "Dunits",
/// "DOunits"); with no battle window showing, from the record's main and
/// outflank lists. Groups 2 and 3 are left as they are.
void tally_battle_side_factors(int area, int slot);

/// The side's corps count for the battle window and the reinforcements:
/// 0 in a garrison attack; 0 or 1 in a siege; otherwise corps of size class
/// 2 count a half and of class 3 one, rounded half up and kept in 1..3 (0
/// for none, and for a defender made only of depots).
int count_battle_side_corps(int area, int slot, int side);

/// The units of the side's main list in unit order; empty for an index
/// outside.
std::vector<int> listed_units(int area, int slot, int side);

/// The nation of the side (BATTLE.attacker or BATTLE.defender); -1 none.
int battle_side_nation(const BATTLE& b, int side);

/// True when (area, slot) names a battle record.
bool battle_index_valid(int area, int slot);

/// The land BATTLE_TYPEs: 5, 6, 9 and 10.
bool is_land_battle_type(int type);

/// The row of the battle's current day in the day tables, or -1 (see
/// combat_day_row).
int battle_day_row(const BATTLE& b);

/// Whether the battle may go on into another day: it is undecided and the
/// combat block has a row for the next day (a battle ends after its sixth).
bool battle_may_fight_another_day(const BATTLE& b);

/// The unit's current factors of the troop type; 0 for an index outside.
int unit_current_factors(int unit, int troop_type);

/// True when the unit has any current factor.
bool unit_has_current_factors(int unit);

/// The land factors (guard to artillery) of a side's group in the tally.
int side_land_factors(const BATTLE& b, int side, int group);

/// The combat-options table of the rules tables: its columns are the attack
/// chits, its rows the defence chits.
inline constexpr const char* kCombatOptionsTable = "wqmcombatops";

/// The chit's name at its index in the combat-options table (attack chits
/// for side 0, defence chits for side 1); empty when there is none.
std::string battle_chit_name(int side, int index);

}  // namespace ardensk
