#include "rules/nations/strength_percent.h"

#include "rules/economy/strength_sums.h"

namespace ardensk {

// A force without losses, or without forces, gives 0.
int land_strength_percent(int nation, int category)
{
    const int forces = sum_forces(nation, category);
    const int losses = sum_force_losses(nation, category);
    if (forces == 0 || losses == 0) return 0;
    return static_cast<int>(100.0 * forces / (forces + losses));
}

}  // namespace ardensk
