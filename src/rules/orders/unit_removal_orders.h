// The order that takes a unit off the map: to the force pool, back among
// the units still to be placed, stood down (feudal, insurrection and
// Freikorps units in land movement) or, for a depot or garrison in the
// builds phase, demobilised. It asks its questions of the acting nation.
#pragma once

#include "rules/orders/order_outcomes.h"

namespace ardensk {

/// What remove_unit_to_pool returns besides an error line, kOrderDone (a
/// depot demobilised in its place) and kOrderUnchanged (a question
/// declined).
inline constexpr int kUnitStoodDown = -3;     ///< an irregular unit went to the pool, its leader with it
inline constexpr int kUnitNotInItsBox = -4;   ///< the unit could not be taken out of its box
inline constexpr int kLeaderWentToPool = -5;  ///< a leader went to the force pool
inline constexpr int kUnitTakenOffMap = -6;   ///< the unit left the map and its area's control was settled

/// The acting nation removes the unit from the map, after the checks of
/// its removal (a removal tested on the unit and the area given) and the
/// questions it asks: to the force pool, or back to be placed in the setup
/// phase or for a newly controlled nation; a depot or garrison in the
/// builds phase may be demobilised instead. The unit is marked changed
/// even when refused. Error 0 for a unit not in use; 24 a unit the nation
/// does not hold; 33 a unit in a besieged city without an open port; 46
/// one the phase keeps; 23 one that keeps its factors; or the error line of
/// the removal's legality test.
int remove_unit_to_pool(int unit, int nation, int area);

}  // namespace ardensk
