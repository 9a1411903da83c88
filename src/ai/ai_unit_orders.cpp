#include "ai/ai_unit_orders.h"

namespace ardensk {

// Least form: no muster gives orders yet.
void ai_execute_unit_orders(int /*nation*/) {}

}  // namespace ardensk
