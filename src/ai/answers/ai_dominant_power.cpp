#include "ai/answers/ai_dominant_power.h"

namespace ardensk {

// Least form: the dominance set by the scenario and the peace terms stays.
void ai_update_dominant_power(int /*major*/) {}

}  // namespace ardensk
