#include "combat/computer_battle.h"

namespace ardensk {

// Least form until the computer's battle resolution is built: the battle
// stays as it is.
void ai_resolve_battle(int /*nation*/, int /*area*/, int /*slot*/) {}

}  // namespace ardensk
