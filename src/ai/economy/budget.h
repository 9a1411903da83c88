// The computer player's budget in its economic phase: it keeps back what
// the coming supply will cost, splits the rest between land and sea by
// nation and situation, and buys factors into its force pool and ships
// into its shipbuilding port (budget_purchases.h holds the buying).
#pragma once

namespace ardensk {

/// Spends the nation's money and manpower on new forces and writes back
/// what is left (a minor or created state keeps nothing). Also keeps
/// Prussia's saved manpower and Great Britain's money held for it, and the
/// budget's verdicts and supply estimate of a major. Every step goes to the
/// developer log. Nothing for a number that is no nation in use.
void ai_spend_budget(int nation);

/// The factors of the type (FACTOR_TYPE 0..7) that the nation's units lack
/// (maximum less current, over every unit not out of the game wherever it
/// stands); 0 or more, 0 for numbers outside their ranges.
int ai_factor_shortfall(int nation, int factor_type);

}  // namespace ardensk
