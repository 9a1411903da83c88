// Creating the naval battles that a move brings about at once: fleets
// meeting in an area, a moving stack caught by enemy fleets, a fight in a
// blockade box, an attack on a port, an interception; and the small rules
// every creation applies to the sides it has gathered. New battles always
// use slot 0 of their area and start from a cleared record.
#pragma once

namespace ardensk {

/// Builds a naval battle of BATTLE_TYPE 4, 7, 8 or 12 in slot 0 of the area
/// between the attacker's and the defender's fleets (and naval leaders):
/// 1 when both sides have units, else 0 with the slot left cleared.
int setup_battle(int area, int attacker, int defender, int battle_type);

/// A naval battle (type 4) between the moving stack's fleets in the area's
/// blockade box and the defender's fleets there; the stack forms again
/// around `lead`, the unit that moves it: 1 or 0.
int setup_blockade_box_battle(int area, int attacker, int defender, int lead);

/// A port attack (type 8) of the attacker's fleets in the blockade box on
/// the defender's fleets in port: 1 or 0. The attacker's first fleet in the
/// blockade box leads the attack, or `attacking_unit` (the unit the order
/// is given from, -1 none) when the attacker has no fleet of its own there;
/// 0 without either. The defender's lead fleet is the first of its fleets
/// in port.
int setup_port_attack_battle(int area, int attacker, int defender, int attacking_unit);

/// Keeps the four move values for the battle (COMBAT_BLOCK.intercept_move)
/// and creates an interception (type 7) between the moving unit's nation
/// and the nation blockading the area's port; 0 when nobody blockades it
/// (France, nation 0, blockades like any other nation). The second and
/// fourth arguments are not read.
int setup_interception_battle(int area, int ignored, int unit, int stack_formed, int start_area,
                              int start_box, int destination, int mode);

/// The side's nation when a listed unit of the side was lent by it;
/// otherwise the lender of the last listed loaned unit; otherwise the
/// side's nation.
int get_side_lender_nation(int area, int slot, int side);

/// 1 when either side's own field land factors in the area are at least
/// six times the other's (the integer quotient; a side without factors is
/// never the weaker one), else -1.
int overwhelming_land_ratio(int area, int slot);

/// Takes out of each side's main list the units lent (to any nation but a
/// creatable state) by a nation not at war with every nation of the other
/// side.
void drop_uncommitted_loans(int area, int slot);

}  // namespace ardensk
