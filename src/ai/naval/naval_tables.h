// What the computer's naval planner measures before its steps: the naval
// strength of the nation's side against its enemies', and the per-area
// tables of threats, enemy ports, guns, transports and invasion routes.
#pragma once

#include "ai/naval/naval_plan.h"

namespace ardensk {

/// The friendly naval strength (the nation's own, its allies' in either
/// direction or through their controllers, and twice that of the nations it
/// controls) and the enemy's (every nation at war with it the same four
/// ways), each logged when positive, into the plan. The plan's nation must
/// be a nation number.
void ai_naval_strength_balance(AiNavalPlan& plan);

/// Fills the invasion watch of the nation's areas, refills the movement
/// points of its fleets (and of the nations it controls) on the map, and
/// fills the threat table with the enemy port, guns, transports-only and
/// amphibious threat flags, logging every area with a positive threat. A
/// port whose city holder is not at war with the nation, or that another
/// major not at war with the nation is fighting for, shows no threat.
void ai_fill_naval_tables(AiNavalPlan& plan);

}  // namespace ardensk
