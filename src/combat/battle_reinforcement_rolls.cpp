#include "combat/battle_reinforcement_rolls.h"

namespace ardensk {

// Least form until the reinforcement rolls are built: no corps joins.
void roll_battle_reinforcements(int /*area*/, int /*slot*/, int /*side*/) {}

}  // namespace ardensk
