// The grand strategy a computer-played major follows, chosen anew in each
// of its diplomacy phases: France's campaign plans, Great Britain's answer
// to a threat at sea, the coalitions of Spain, Prussia, Russia and Austria
// and Turkey's draw. The planners read the number that results.
#pragma once

namespace ardensk {

/// Chooses AI_NATION.grand_strategy of the major 0..6 by its rules (some
/// by a die roll); France's and Great Britain's are copied into
/// NATION.ai_grand_strategy, and Spain's, Russia's and nation 63's
/// NATION.special_counter follow their alliances. Other nations are left
/// alone.
void ai_choose_grand_strategy(int nation);

}  // namespace ardensk
