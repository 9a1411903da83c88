// Reinforcement: a side of a field battle may call units from neighbouring
// areas into the battle. A senior leader there rolls once for its area,
// otherwise every unit rolls for itself; success marks the units that may
// come (unit_marks). Side 0 is the attacker, side 1 the defender.
#pragma once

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

}  // namespace ardensk
