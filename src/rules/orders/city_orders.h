// The orders that move a unit between the field and the city of its area:
// entering the city box (taking an empty enemy city, or laying siege to a
// warring holder) and stepping out again into the field.
#pragma once

namespace ardensk {

/// What an order of this file returns, besides an error line of the program
/// texts (0 and up) and the outcomes of order_outcomes.h.
inline constexpr int kOrderCityExitFailed = -3;  ///< the unit could not step out of its city box

/// True when the area is the capital of a major power (not `nation`, not
/// held by it) at peace with `nation` that grants it only passage (access
/// 2..5): its units may not stand in that city. False for an area or
/// nation out of range.
bool capital_closed_to(int nation, int area);

/// The unit (0..549, in use) goes into the opposing city box `box` of its
/// area to lay siege: its move's box is set, it is marked, and the area is
/// besieged with a battle pending and marked. The caller has judged that
/// the siege may begin.
void begin_siege(int unit, int area, int box);

/// The map's city command for `nation`'s unit (in use) by the area (a valid
/// area): the area's city holder is brought up to date, then a unit in a
/// city box steps out into the field and one in the field goes into the
/// city box (laying siege to a warring holder, taking an empty city of an
/// enemy). kOrderDone when the area changed, kOrderUnchanged when its
/// entry rules turn the unit away silently, kOrderCityExitFailed when its
/// step out failed, else the error line of the first refusal.
int move_city_box(int nation, int unit, int area);

/// The unit (in use) leaves the city box of the area (a valid area) for
/// the field box of its side as seen by `local`, the nation playing at this
/// machine, while `nation` moves. kOrderDone, kOrderCityExitFailed, or the
/// error line of the first refusal.
int move_out_of_city(int local, int nation, int unit, int area);

}  // namespace ardensk
