#include "ai/ai_amphibious_operation.h"

namespace ardensk {

// Least forms until the operations are built: no corps sails.
void ai_amphibious_operation(int /*nation*/, int /*target_nation*/) {}

void ai_amphibious_raid(int /*nation*/, int /*raid_area*/) {}

}  // namespace ardensk
