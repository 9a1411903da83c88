#include "ai/answers/ai_occupation_markers.h"

namespace ardensk {

// Least form: the sieges and holders the move itself left stand as they are.
void update_occupation_markers(int /*nation*/) {}

}  // namespace ardensk
