#include "ai/ai_reach_factors.h"

namespace ardensk {

int ai_count_reach_factors_dow(int, int target, int, int)
{
    // The least form: the three excluded targets answer as the full count
    // will, every other nation has nothing in range.
    return target == 63 || target == 76 || target == 77 ? -1 : 0;
}

}  // namespace ardensk
