#include "ai/answers/ai_diplomacy_answers.h"

namespace ardensk {

// Least forms until the computer player's diplomacy is built.
int ai_create_garrison(int, int) { return 0; }

}  // namespace ardensk
