// The orders that change a unit's move outside its walk along a path: a
// move taken back, a forced march for one more movement point, and a fleet
// sailing home from a piracy or anti-piracy mission.
#pragma once

namespace ardensk {

/// Takes back this turn's move of the unit (0..549, in use) and sets its
/// supply again. A lone unit loses its forage; a member of a formed move
/// stack that foraged on its way keeps a movement point for it.
void take_back_move(int unit, bool stack_member);

/// The corps (in use) marches forced: it forages, gains one movement point
/// and is marked. The caller has asked the player.
void force_march(int unit);

/// `nation`'s fleet (in use) leaves its mission: one on it since before
/// this turn sails to a random port of the nation with no movement left,
/// one sent this turn goes back to the area it came from. The fleet is
/// marked. kOrderDone, or error 47 when the nation holds no port.
int leave_fleet_mission(int nation, int fleet);

}  // namespace ardensk
