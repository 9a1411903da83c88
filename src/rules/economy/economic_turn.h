// The economic turn, run once a quarter when the economic phase starts:
// the scripted British and American trade rules, then each nation's
// economic phase (income, manpower, trade, points, maintenance), the
// American trade roll and the payment of debts.
#pragma once

namespace ardensk {

void run_economic_turn();

}  // namespace ardensk
