// The battles a planned move fights: the interception battle a blockade
// question chose, and the interception of a moving fleet at sea.
#pragma once

#include "rules/movement/move_step_context.h"

namespace ardensk {

/// Fights the battle a first-step question chose (or eliminates an
/// unescorted enemy transport there instead); the map is to select the
/// battle's area. The move ends: false.
bool fight_move_battle(MoveStepContext& move, int a);

/// The interception of a move at sea begins, alike for the player's and
/// the computer's moves: the interceptor's fleets of `from_area` sail into
/// the sea area (0..), and every battle is cleared
/// for the interception battle (prepare_interception_battle).
void bring_interceptors_to(int area, int interceptor, int from_area);

/// Sets up the interception battle (type 12) in slot 0 of the sea area,
/// the interceptor attacking the defender's moving fleets, as the current
/// battle. False when no battle is to be fought: it could not be created
/// ("ERROR! Could Not Create Naval Battle!" is shown), or a side had only
/// transports, which the other side takes ("%s Loses Transports").
bool prepare_interception_battle(int area, int interceptor, int defender);

/// In a naval movement phase, enemy fleets may intercept the stack in area
/// `a`, which the map is then to select; `stop` when the move ends with
/// that battle.
StepOutcome intercept_at_sea(MoveStepContext& move, int a);

}  // namespace ardensk
