// The end of a battle: political points, leader casualties and the small
// steps around conclude_battle (declared with the battle window's steps).
#pragma once

namespace ardensk {

/// Political points the battle is worth: 0 for sieges and garrison attacks;
/// the loser's fleets at the start in naval battles; otherwise half the
/// loser's corps at the start, rounded up; kept in 0..3.
int battle_pp_value(int area, int slot);

/// The political points won and lost by the side's nations (called once
/// for each side), with the glory leader's bonus or penalty.
void apply_battle_pp_gains(int area, int slot, int side);

/// A side's leader hit in battle: only on two sixes, then a further 6 kills
/// (months 255), else the months out. `leader` -1 when none is hit (always
/// in sieges, with "Leader Casualties" off, or after a retreat or evasion).
void roll_leader_casualty(int area, int slot, int side, int& leader, int& months);

/// Rolls and applies the leader casualties of both sides (not in sieges and
/// garrison attacks): a killed leader leaves the game, keeping its nation;
/// a wounded one is out of play for its months.
void apply_leader_casualties(int area, int slot);

/// Marks every unit of both main lists changed.
void mark_battle_units_changed(int area, int slot);

/// Moves every listed unit of the side to that box of its own area.
void move_side_to_box(int area, int slot, int side, int box);

/// The units the battle window shows in the side's main list stop:
/// movement points 0, halted (the side's listed units when the window's
/// layout shows none of them).
void halt_side_units(int area, int slot, int side);

/// After an interception in the port area: when the attacker won, its
/// fleets in the port box or in a sea linked to the port are placed again
/// in the port box and the blockade is lifted; otherwise the defender's
/// fleets in the port box go off the port (box 5), and the attacker's
/// listed fleets in either box fall back to the port box (with full
/// movement points) or to the port box of their retreat area, halted with
/// no interception order; fleets left in a port turned hostile are taken.
void settle_port_fleets_after_battle(int area, int slot, int side);

}  // namespace ardensk
