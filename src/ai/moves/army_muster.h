// The computer's muster of corps for a redeployment: the nearest free
// corps, one after another, each ordered as far toward the target as it
// can go this turn.
#pragma once

#include <bitset>

#include "model/store/store_state.h"

namespace ardensk {

/// The units one muster has already been offered, flagged by number.
using AiOfferedList = std::bitset<kUnitCount>;

/// The seat's level share of `factors`, truncated: all of them for Hard,
/// 0.9 for Medium, 0.8 for Easy, none for a seat the computer does not
/// play (a seat lent to the computer for a battle plays at Hard).
int ai_muster_share(int nation, int factors);

/// The nearest free corps of the nation (or of a nation it controls) to the
/// target area that the rules of the scenario let march from where it
/// stands, not yet in `offered`; it is flagged there. The lowest unit
/// number wins a tie; -1 when none is left.
int ai_nearest_corps(int nation, int target_nation, int target_area, AiOfferedList& offered);

/// Orders the nation's nearest corps toward the target area of the target
/// nation until the seat's share of `factors` is ordered (all of them for
/// Hard, 0.9 for Medium, 0.8 for Easy, none for a seat the computer does
/// not play), in at most 15 attempts, each corps as far as its turn's
/// steps allow; writes `goal` on every corps it assesses, ordered or not.
/// Returns the land factors ordered; 0 for a target nation of -1.
int ai_assign_army(int nation, int target_nation, int target_area, int factors, int goal);

}  // namespace ardensk
