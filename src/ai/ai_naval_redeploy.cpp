#include "ai/ai_naval_redeploy.h"

namespace ardensk {

// Least forms until the shipping of corps is built: no corps is shipped.
void ai_naval_redeploy(int /*nation*/) {}
void ai_naval_deploy(int /*nation*/) {}

}  // namespace ardensk
