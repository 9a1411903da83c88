#include "ai/ai_special_units.h"

namespace ardensk {

// Least forms: no special unit is placed yet.
void ai_assign_special_units(int /*nation*/) {}

int ai_neighbour_beside_depot(int /*nation*/, int /*depot_nation*/, int /*area*/) { return -1; }

}  // namespace ardensk
