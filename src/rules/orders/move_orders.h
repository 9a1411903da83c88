// The orders of a unit's move: the move to an area planned and carried
// out, a move taken back, a forced march for one more movement point, and
// a fleet sailing home from a piracy or anti-piracy mission.
#pragma once

#include "rules/movement/execute_move_path.h"

namespace ardensk {

/// Plans the move of the unit (0..549, in use) from area `from` (where the
/// map's move began) to `to`, by sea when `naval`, into the path buffer,
/// which starts with the unit's area. False when no legal path leads there.
bool plan_unit_move(int unit, int from, int to, bool naval);

/// Carries out the move plan_unit_move planned to `destination`: the unit's
/// planned path goes on from the step that holds its area (a unit whose
/// path holds none starts a new one where it stands) and it walks it. False
/// when the plan gives the unit no orders (nothing moved); `result` says
/// whether the computer plays the unit's move instead (its caller hands it
/// over), `map_end` what the map shows once the move has ended.
bool carry_out_planned_move(int unit, int destination, MovePathResult& result, MoveMapEnd& map_end);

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
