// The computer's view of its land war at the start of a land move phase:
// friendly, enemy and invading strength, the three whole-number ratios the
// goals test, and the level multiplier that scales ratios and needs.
#pragma once

#include "ai/knowledge/land_plan.h"

namespace ardensk {

/// The multiplier the seat's level gives the ratios: 1.05 Easy, 1.1
/// Medium, 1.15 Hard, 1.0 for every other seat type.
float ai_ratio_level_multiplier(int seat_type);

/// The multiplier of the first seat's level that weighs the enemy in the
/// advances and in France's naval view: 1.2 Easy, 1.15 Medium, 1.1 Hard,
/// 1.0 for every other seat type.
float ai_first_seat_multiplier();

/// The multiplier the goals scale their needs by, the ratio multiplier
/// reversed (1.15 Easy, 1.1 Medium, 1.05 Hard; `ratio_multiplier` kept for
/// other seat types), raised for France facing four (+0.05) or five (+0.1)
/// majors, for Russia invaded by more French factors than it defends with
/// (+0.05) and for Great Britain and Spain before 1813 (+0.1).
float ai_need_level_multiplier(int nation, int seat_type, float ratio_multiplier);

/// Fills the plan's ratios for the nation whose own factors on the map are
/// `own_factors`: sums its allies' and enemies' forces and the enemy in its
/// lands, writes NATION.coalition_superior, sets S, O and R and their first
/// copies, the need multiplier, and logs the supply warning and the two
/// situation lines. A nation that cannot pay its supply gets S = 0.
void ai_land_force_ratios(AiLandPlan& plan, int own_factors);

}  // namespace ardensk
