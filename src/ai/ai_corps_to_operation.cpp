#include "ai/ai_corps_to_operation.h"

namespace ardensk {

// Least form until the choice of corps is built: no corps is ordered.
int ai_assign_corps_to_operation(int /*nation*/, int /*target_nation*/, int /*target_area*/, int /*factors*/,
                                 int /*goal*/)
{
    return 0;
}

}  // namespace ardensk
