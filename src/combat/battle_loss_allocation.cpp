#include "combat/battle_loss_allocation.h"

#include "ai/answers/ai_combat_losses.h"

namespace ardensk {

// Least forms until the loss allocation is built: rounds take their
// losses as the window's allocation does, pursuits take none.
void eliminate_side_factors(int /*area*/, int /*slot*/, int /*side*/) {}

void allocate_round_losses(int area, int slot, int side) { allocate_combat_losses(area, slot, side); }

int allocate_pursuit_losses_by_state(int /*area*/, int /*slot*/, int /*side*/) { return 0; }

int allocate_pursuit_losses(int /*area*/, int /*slot*/, int /*side*/) { return 0; }

}  // namespace ardensk
