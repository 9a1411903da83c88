// The transfer of factors from a nation's force pool into one of its units,
// as the garrison command and the reinforcement of a unit ask it.
#pragma once

namespace ardensk {

/// Least form of the builds and transfers dialog in its pool-to-unit mode:
/// asks the nation's player "Fill <unit> From The Force Pool?" / "Proceed?"
/// and on yes moves factors of every type from the pool into the unit up
/// to its maxima. 1 when any factor moved, else 0 (also for a unit outside the
/// table or a declined question).
int transfer_pool_factors_to_unit(int nation, int unit);

}  // namespace ardensk
