// The questions a fleet's move asks before its first step: attacking the
// enemy fleet in the destination's blockade box, lifting the blockade of
// the destination, or running the blockade of the port it leaves.
#pragma once

#include "rules/movement/move_step_context.h"

namespace ardensk {

/// Asks the first-step questions of the moving fleet and sets the attack,
/// running and battle-target fields of the move. `stop` when the move ends
/// here (an answer No, a lent fleet whose lender disagrees about the enemy,
/// an attack with transports only).
StepOutcome ask_fleet_first_step(MoveStepContext& move);

}  // namespace ardensk
