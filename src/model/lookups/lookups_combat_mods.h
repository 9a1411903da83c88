// Combat modifiers from the rules tables: the bonuses of combat letters and
// of the chits the two sides picked, terrain, tactical ratings and guard
// commitment. Side 0 is the attacker, side 1 the defender.
#pragma once

namespace ardensk {

// Failure value of the letter and terrain lookups.
inline constexpr int kCombatModFailure = -255;

// The modifiers of a combat letter (B, C, F or G; its row of "combatmods")
// for one side of the battle [area][slot]. A letter serves the attacker, the
// defender or both ("Attacker/Defender" 0, 1 or -1), and when it names a
// nation, only that nation's side while a major power's unit fights on it.
// Returns 1 with the outputs set when it applies, -1 when it does not (or
// the table is missing), -255 when a cell or the named nation is missing.
int tb_get_combat_letter_bonus(int area, int slot, int side, char letter, int& die, int& morale, int& casualty,
                               int& strategic, int& tactical);

// The modifiers the pair of chits gives the side: the letters of the
// "wqmcombatops" cell four rows below the defence chit's row, in the attack
// chit's column, each run through tb_get_combat_letter_bonus; the last letter
// that applies sets the outputs to found 1, 0, 0 and its die, morale,
// strategic and tactical values. Returns 1 when a letter applied (or both
// chits are "Trivial": every output 0), else -1.
int tb_wqm_get_nation_combat_mod(int area, int slot, int side, const char* attack_chit, const char* defense_chit,
                                 int& found, int& unused_second, int& unused_third, int& die, int& morale,
                                 int& strategic, int& tactical);

// The terrain row "Terrain%d" of the area's terrain in "combatmods": the
// casualty and morale values go to the attacker's outputs, the defender's or
// both, as its "Attacker/Defender" value says (0, 1 or -1), which is the
// result; -255 on a failure. Every output starts at 0.
int tb_get_terrain_mod(int area, int& attacker_casualty, int& attacker_morale, int& defender_casualty,
                       int& defender_morale);

// The "tmods" cell at row "%d" of the second value and column "%d" of the
// first: layers 0 and 1 into the outputs; both 0 when the lookup fails.
// Returns 1 when found, else -1.
int tb_get_tactical_mods(int first_value, int second_value, int& first_mod, int& second_mod);

// The "guardcommit" value at row "%d" of the side's guard-commitment die and
// column "%d" of the commitment; -1 on a failure.
int tb_commit_guard(int commitment, int side);

}  // namespace ardensk
