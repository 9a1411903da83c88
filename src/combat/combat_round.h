// One round of the battle being fought (battles[area][slot]):
// the die modifiers of both sides, the interaction of the two chits, and the
// round itself, which leaves the losses each side owes, the morale lost and,
// when a side breaks, the winner. Side 0 is the attacker, side 1 the defender.
#pragma once

#include <string>

namespace ardensk {

/// Fights one round of the battle battles[area][slot] with the two chit
/// names: naval battles by the wind gauge, land battles through the combat
/// tables; nothing for a battle that is none.
void resolve_combat_round(int area, int slot, const char* attack_chit, const char* defense_chit);

/// Recomputes the sides' factor totals, dominant troop types, die modifiers
/// (kept in -1..1) and the side whose cavalry doubles the other's.
void compute_battle_modifiers(int area, int slot);

/// The side's commander's ratings into the record; returns the tactical
/// rating after the command penalty (never below 0); `penalty` receives
/// minus the penalty.
int get_side_ratings(int area, int slot, int side, int& penalty);

/// What the chits do to each other: 1 the attacker outflanks, 2 the
/// defender outflanks, 3 the defender slips away, 0 nothing; -1 when the
/// combat-options table or a key is missing (shown in a message box).
int tb_wqm_get_chit_interaction(const char* attack_chit, const char* defense_chit);


}  // namespace ardensk
