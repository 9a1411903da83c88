#include "ai/answers/ai_minor_allowed.h"

namespace ardensk {

// Least form until the computer player's planning is built.
int ai_minor_allowed(int /*major*/, int /*minor*/) { return -1; }

}  // namespace ardensk
