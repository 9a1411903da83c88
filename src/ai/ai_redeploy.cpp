#include "ai/ai_redeploy.h"

namespace ardensk {

// Least form: nothing is redeployed yet.
int ai_redeploy(int /*nation*/, int /*target_nation*/) { return 0; }

}  // namespace ardensk
