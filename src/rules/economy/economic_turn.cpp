#include "rules/economy/economic_turn.h"

namespace ardensk {

// Least form until the economic turn is built: no nation is paid or charged.
void run_economic_turn() {}

}  // namespace ardensk
