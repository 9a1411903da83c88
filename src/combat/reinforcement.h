// Reinforcement: a side of a field battle may call units from neighbouring
// areas into the battle. A senior leader there rolls once for its area,
// otherwise every unit rolls for itself; success marks the units that may
// come (unit_marks). The player's rolls and the computer's share the tests
// of who may come and from where. Side 0 is the attacker, side 1 the defender.
#pragma once

#include "model/units/unit_record.h"

namespace ardensk {

/// Units a side's main list holds, and so the most that can join it.
inline constexpr int kBattleListRoom = 30;

/// Rolls the side's reinforcement from every neighbouring area that may
/// send units and marks in unit_marks the units that may join; each roll
/// is told to all players.
void roll_reinforcement(int area, int slot, int side);

/// The computer's reinforcement pick: one of the first 30 corps standing
/// in the area (no fleets, garrisons, depots, leaders, Cossacks, Freikorps
/// or guerrillas), drawn at random; -1 when none.
int pick_random_corps_in_area(int area);

/// The side's next spare die of the battle's dice; a fresh 1d6 once its 100
/// are used.
int next_spare_die(int side);

/// The die of one reinforcement roll of the side: its next spare die, read
/// as 0 while the developer switch "Always Reinf" is on (the spare die is
/// used up all the same).
int reinforcement_die(int side);

/// Whether the neighbour (an area number, -1 none) may send units across a
/// border of that type: not across an obstacle or a missing border, not
/// while a battle is pending there, and not from the sea in the land combat
/// phase.
bool reinforcement_neighbour_usable(int neighbour, int border);

/// 1 when the march from the neighbour is hard (a difficult border, or
/// mountains, marsh or forest there), else 0.
int reinforcement_march_penalty(int neighbour, int border);

/// The nation the side of the battle fights: the other side's lone minor
/// nation, else its nation; -1 for a battle or side outside.
int reinforcement_enemy(int area, int slot, int side);

/// Whether the unit may come to the aid of `own` against `enemy`: not
/// engaged, with movement and land factors, of own or of a nation allied to
/// it or its free state, at war with the enemy, and when loaned its lender
/// at war with the enemy too.
bool may_reinforce(const COUNTER& u, int own, int enemy);

/// pick_random_corps_in_area, drawn only among the units marked 1 in
/// unit_marks (those whose roll succeeded); -1 when none.
int pick_random_marked_corps_in_area(int area);

}  // namespace ardensk
