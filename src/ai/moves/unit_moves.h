// The computer player's own execution of a unit's move: the path toward
// the destination, the move stack the unit leads, and the walk along the
// path with what entering each area starts.
#pragma once

namespace ardensk {

/// Carries out one move order of the computer-played nation: the unit (or
/// the move stack already formed, which the unit then leads at the pace of
/// its slowest member) walks toward the destination area, paying movement
/// points, and what entering an area starts is applied on the way: a siege
/// of an enemy-held city, an interception or a forced blockade run with its
/// battle, captures of unprotected leaders and depots, insurrection corps,
/// a garrison in a conquered capital. With destination -1 the path the
/// caller left in the path buffer (from the unit's area) is walked as it
/// stands; with the unit's own area only a siege can begin. The stack stays
/// formed when the call returns; members already moved keep their places
/// when a step is refused.
void ai_move_unit(int nation, int unit, int destination);

}  // namespace ardensk
