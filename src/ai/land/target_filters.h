// The tests the offensive land goals put to every candidate area: whether
// a rival's area lies too far beyond the line to its capital, and France's
// lift of its strategic ratio against a weaker Prussia or Austria.
#pragma once

#include "ai/knowledge/land_plan.h"

namespace ardensk {

/// Whether the area may be considered by the nation: false only when the
/// area's owner is at war with the nation, is one of the rivals the nation
/// keeps its campaigns near home against, and the area lies farther from
/// the nation's capital than 1.1 times the owner's capital does.
bool rival_distance_filter(int nation, int area);

/// For France with S = 0: S becomes 1 when France is at war with Prussia
/// (or Austria), the area's controller is that nation (its controlling
/// power when `by_controlling_power`) and that nation's corps factors are
/// fewer than France's. Nothing for any other nation or a positive S.
void france_ratio_lift(AiLandPlan& plan, int area, bool by_controlling_power);

}  // namespace ardensk
