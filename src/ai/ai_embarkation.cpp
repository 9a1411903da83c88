#include "ai/ai_embarkation.h"

namespace ardensk {

// Least forms until the embarkation is built: nothing is loaded or sent.
int ai_load_transport(int /*fleet*/) { return 0; }

int ai_amphibious_meeting(int /*nation*/, int /*area*/, int /*factors*/) { return -1; }

}  // namespace ardensk
