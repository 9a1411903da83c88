#include "ai/ai_amphibious_options.h"

namespace ardensk {

// Least forms until the amphibious operations and raids are built: no
// nation is handed over and no port raided.
void ai_amphibious_options_w1(int /*nation*/) {}
void ai_amphibious_options_w2(int /*nation*/) {}
void ai_amphibious_options_w3(int /*nation*/) {}
void ai_amphibious_options_s1(int /*nation*/) {}
void ai_amphibious_raids(int /*nation*/) {}
void ai_amphibious_options_s2(int /*nation*/) {}
void ai_amphibious_options_s3(int /*nation*/) {}
void ai_amphibious_options_s4(int /*nation*/) {}
void ai_amphibious_options_s5(int /*nation*/) {}

}  // namespace ardensk
