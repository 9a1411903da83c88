#include "ai/answers/port_evacuation.h"

namespace ardensk {

// Least form until the computer player's naval planning is built.
int evacuate_fleets_from_port(int /*nation*/, int /*area*/) { return 0; }

}  // namespace ardensk
