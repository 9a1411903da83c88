// The battle being fought and the small queries over a battle's sides that
// every combat rule asks: checked access to a record, the factor tallies,
// the minor nation fighting alone on a side and the side's commander.
#pragma once

#include "combat/combat_state.h"
#include "model/store/game_context.h"

namespace ardensk {

inline COMBAT_BLOCK& combat_block = game_context.combat.combat_block;

/// The record battles[area][slot]; nullptr for an area or slot outside.
BATTLE* find_battle(int area, int slot);

/// 0 or 1 for a side; false for anything else.
inline bool valid_side(int side) { return side == 0 || side == 1; }

/// Row day - 1 of the combat block's day tables for day 1..6; -1 for a day
/// the block does not keep, so that no day reads past the six rows.
int combat_day_row(int day);

/// A combat loss rounded half up at the first decimal: a first decimal
/// digit of 0 truncates, 5 or more rounds up, anything else rounds down.
int round_combat_loss(double value);

/// BATTLE.tally [side][group][troop type]; 0 for any index outside.
int get_battle_factor_count(int area, int slot, int side, int troop_type, int group);

/// Recounts groups 0 (main) and 1 (outflank) of both sides' tallies from
/// the current factors of the units listed in the record.
void tally_battle_side_factors(int area, int slot);

/// -1 as soon as a listed unit of the side that is not withdrawn (battle
/// state 2) belongs to a major power; otherwise the nation of the last such
/// unit; -1 when there is none.
int get_side_minor_nation(int area, int slot, int side);

/// The side's commanding leader, -1 when none: the listed leaders and the
/// leaders attached to listed units, the most senior (lowest seniority)
/// first, then the higher strategic plus tactical rating, then on a tie the
/// later one with a command capacity above 0.
int get_battle_side_leader(int area, int slot, int side);

}  // namespace ardensk
