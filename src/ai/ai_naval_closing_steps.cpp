#include "ai/ai_naval_closing_steps.h"

namespace ardensk {

// Least form until the closing steps are built.
void ai_naval_closing_steps(AiNavalPlan& /*plan*/) {}

}  // namespace ardensk
