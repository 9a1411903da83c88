// The computer's muster of corps for a redeployment: the nearest free
// corps, one after another, each ordered as far toward the target as it
// can go this turn.
#pragma once

#include <bitset>

#include "model/store/store_state.h"

namespace ardensk {

/// The units one muster has already been offered, flagged by number.
using AiOfferedList = std::bitset<kUnitCount>;

/// The nearest free corps of the nation for the target that the rules of
/// the scenario let go, flagged in `offered`; -1 when none is left.
int ai_nearest_corps(int nation, int target_nation, int target_area, AiOfferedList& offered);

/// Orders the nation's nearest corps toward the target area of the target
/// nation until the seat's share of `factors` is ordered, writing `goal`
/// on each; returns the land factors ordered.
int ai_assign_army(int nation, int target_nation, int target_area, int factors, int goal);

}  // namespace ardensk
