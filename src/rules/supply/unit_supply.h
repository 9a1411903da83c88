// Which depot supplies a land unit, the depot's own standing in its
// network, and the small questions about a unit's last move and the
// enemies in a nation's lands that the supply rules answer.
#pragma once

namespace ardensk {

/// The depot's position in its nation's network, the network rebuilt first:
/// 0 or more, -1 outside it or not on the map (a human nation's depot bought
/// this turn, a computer nation's depot in the force pool). Sets the
/// depot's supply state to 1 for a position and -1 otherwise.
int get_unit_depot_position(int depot);

/// Rebuilds the network for the major of nation n and gives the depot's
/// chain position, or when that is -1 depot_supply_area: 1 for any result
/// above 0, so 0, 1 or -1.
int depot_chain_check(int depot, int nation);

/// The depot that supplies a land unit (the unit itself when it needs none:
/// a Cossack, Freikorps or guerrilla, or a garrison outside a siege); -2
/// when it already foraged or lived off an enemy depot; -1 out of supply
/// (also for a unit off the map or out of range). Sets its supply state.
int set_land_unit_supply(int unit);

/// 1 when the unit's move has at least two steps and the last one crossed a
/// difficult border or strait, or it came off a carrier; else 0.
int last_move_crossed_border(int unit);

/// `enemy` when, in the first area of nation n (area order) where it does,
/// the corps of `enemy` there fight n for `enemy`; else -1.
int enemy_corps_in_territory(int nation, int enemy);

}  // namespace ardensk
