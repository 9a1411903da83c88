#include "combat/battle_window_steps.h"

#include "combat/battle_setup.h"
#include "model/store/store.h"

namespace ardensk {

// Least form until the battle window is built: nothing to prepare.
void setup_battle_screen(int /*area*/, int /*slot*/) {}

// Least form until combat is built: only the copy of the battle is kept.
void conclude_battle(int area, int slot)
{
    if (!battles.valid_index(area) || slot < 0 || slot >= kBattleSlots) return;
    last_battle = battles[area][slot];
}

// Least form until combat is built: nobody retreats.
void post_battle_retreats(int /*nation*/) {}

}  // namespace ardensk
