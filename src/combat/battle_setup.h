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

/// Rolls interception for the enemy fleets when a fleet stack enters the
/// area: the roll (not -1) with the intercepting nation and the area it
/// came from; -1 when nobody intercepts.
int try_interception(int nation, int area, int& intercepting_nation, int& from_area);

/// Before a battle: -1 to fight (also when it is being resumed); 0 or 1
/// when that side lost before the battle (its ships only transports, or no
/// land factors: its leaders are captured, its depots and garrisons go);
/// 2 when the defender's irregulars escaped.
int pre_battle_captures(int area, int slot);

/// 1 when the defender is made of Cossacks or Freikorps ordered to retreat
/// and they escape on 1d6 of 1..4 into their retreat area, else 0.
int irregulars_escape_battle(int area, int slot);

/// 1 when the side's ships are only transports, else 0; away from a port
/// the other side then takes them with their cargo.
int resolve_unescorted_transports(int area, int slot, int side);

/// 1 when the defender has no decisions to make in the battle, else -1.
int battle_needs_no_defender_input(int area, int slot);

}  // namespace ardensk
