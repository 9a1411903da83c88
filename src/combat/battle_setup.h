// Creating and clearing battles: the battle records a move sets up, the
// interception of moving fleets, and the captures before a battle.
#pragma once

#include "combat/combat_state.h"
#include "model/store/game_context.h"

namespace ardensk {

inline BATTLE& last_battle = game_context.combat.last_battle;

/// Resets the battle record: not in use, not undecided, no winner, day 1,
/// no nations, no units on either side. Nothing for an index outside.
void clear_battle(int area, int slot);

/// Clears every battle record and every unit's battle state.
void clear_all_battles();

/// Fills slot 0 of the area's battles with the units present for the
/// BATTLE_TYPE: 1, or 0 when a side has no units.
int setup_battle(int area, int attacker, int defender, int battle_type);

/// The interception battle of a moving fleet at a port: keeps the start
/// area, start box and destination for the battle; the result of
/// setup_battle.
int setup_interception_battle(int area, int ignored, int unit, int stack_formed, int start_area,
                              int start_box, int destination, int mode);

/// Before a battle: -1 when it is being resumed; 0 or 1 when that side has
/// only transports; other values otherwise.
int pre_battle_captures(int area, int slot);

/// 1 when the side's units carry transports but no warships (then taken by
/// the other side), else 0.
int resolve_unescorted_transports(int area, int slot, int side);

/// 1 when the defender has no decisions to make in the battle, else -1.
int battle_needs_no_defender_input(int area, int slot);

}  // namespace ardensk
