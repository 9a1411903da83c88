#include "combat/battle_window_steps.h"

namespace ardensk {

// Least form until the battle window is built: nothing to prepare.
void setup_battle_screen(int /*area*/, int /*slot*/) {}

}  // namespace ardensk
