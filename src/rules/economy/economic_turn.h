// The economic turn, run once a quarter when the economic phase starts:
// the scripted British and American trade rules, then each nation's
// economic phase (income, manpower, trade, points, maintenance), the
// American trade roll and the payment of debts.
#pragma once

namespace ardensk {

/// A computer-played Great Britain blocks the American trade of France's
/// allies it is at war with, and may make peace with the United States;
/// the American trade flags are brought up to date; every major checks its
/// piracy, runs its economic phase and sends its unplaced units to the pool
/// (its special units made ready), and every free state or dependant runs
/// its economic phase; then the American trade roll and the debts.
void run_economic_turn();

}  // namespace ardensk
