#include "rules/nations/strength_percent.h"

namespace ardensk {

// Least form until the nations' losses are counted: with no losses known
// the percentage is 0, as for a nation with no losses.
int land_strength_percent(int nation, int category)
{
    (void)nation;
    (void)category;
    return 0;
}

}  // namespace ardensk
