#include "rules/nations/strength_percent.h"

#include "model/areas/strength_sums.h"

namespace ardensk {

// No forces give 0 and a force without losses its whole 100: every reader
// takes a low figure for a spent force (the declarations of war, peace,
// surrender, new kingdoms), so a force at full strength must not read as
// one that has nothing left.
int land_strength_percent(int nation, int category)
{
    const int forces = sum_forces(nation, category);
    const int losses = sum_force_losses(nation, category);
    if (forces <= 0) return 0;
    return static_cast<int>(100.0 * forces / (forces + losses));
}

}  // namespace ardensk
