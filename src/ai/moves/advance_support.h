// What the two advance routines share: the balance of forces that allows
// an advance, the tests of a unit's eligibility and its land order; the
// land step costs, which the muster of corps reads too.
#pragma once

#include "model/units/unit_record.h"

namespace ardensk {

/// The land order number of the advance (its own and a special unit's).
inline constexpr int kAiGoalAdvance = 15;

/// The nation's field factors (and, with `with_city`, its city factors) in
/// every area whose province borders the target nation.
int border_factors_against(int nation, int target, bool with_city);

/// The enemy, weighed by the first seat's level, outweighs the own forces
/// more than twice (own forces of 0 count as 1).
bool enemy_too_strong(int enemy, int own);

/// The unit belongs to the nation, or to a minor the nation controls.
bool advancing_side_unit(int nation, const COUNTER& u);

/// A plain infantry corps: no guard, no artillery, not cavalry alone.
bool plain_infantry(const COUNTER& u);

/// A lent unit advances only while its lender is at war with the target.
bool lender_allows(const COUNTER& u, int target);

/// The unit already has a whole land order.
bool holds_whole_order(const COUNTER& u);

/// The unit stands farther from its nation's capital than the target's
/// capital does.
bool beyond_target_capital(int nation, int target, int area);

/// Lowers the unit's movement points to its allowance when above it.
void cap_movement_points(COUNTER& u);

/// What a computer land force pays to enter the area: 1, one more into
/// Mountains or Marsh, one more in winter while winter land movement is on.
int land_step_cost(int area);

/// The movement a computer land force of the nation plans for one turn:
/// 4 for France, 3 for every other nation.
int land_step_budget(int nation);

/// The computer's land route from `area` to `destination` exists and the
/// unit's movement points pay for it.
bool route_affordable(int unit, int area, int destination);

/// Orders the unit to the destination with the advance's order number,
/// logs it (as a special unit's advance with `special`), and brings it out
/// of a city box into the field.
void order_advance(int unit, int destination, int target, bool special);

}  // namespace ardensk
