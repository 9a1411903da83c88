#include "rules/diplomacy/diplomacy_chain.h"

namespace ardensk {

// Least form until the chain is built: nothing recorded takes effect.
void run_diplomacy_chain() {}

}  // namespace ardensk
