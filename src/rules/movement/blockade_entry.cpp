#include "rules/movement/blockade_entry.h"

namespace ardensk {

// Least form until the evacuation rules are built.
void blockade_fleets_enter_port(int /*area*/) {}

}  // namespace ardensk
