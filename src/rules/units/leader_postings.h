// A leader put in command of a unit the computer player chose for it, or
// sent back to the force pool, with both units marked for the other
// players. Unlike attach_leader, the choice is not checked again here.
#pragma once

namespace ardensk {

/// The leader takes command of the unit: it joins the unit's box when it
/// stands in another, the unit's link names it and its own link is the
/// commanding mark (-128); both marked changed. Nothing when either unit
/// number is outside the table.
void put_leader_in_command(int unit, int leader);

/// The leader goes to the force pool (move_leader, which frees it of its
/// command) and the link of `linked` := -1: `linked` is the unit it
/// commanded, or the leader itself when it commanded none. Both marked
/// changed. Nothing when either unit number is outside the table.
void send_leader_to_pool(int leader, int linked);

}  // namespace ardensk
