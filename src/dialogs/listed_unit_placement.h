// The placement of the units a player marked on a list screen (the
// "Builds" screen): each marked unit goes into the clicked area's box when
// the placement rules of its kind and the phase let it stand there.
#pragma once

namespace ardensk {

/// Places the units marked on the screen (its control marks, in index
/// order) into the area's box: -1 when all were placed; 1 when a unit may
/// not stand there or its placement failed (the units before it stay
/// placed and cleared from the marks, it and the ones after stay marked);
/// else the refusal code of a special unit's areas. Marks holding a unit
/// that is neither off the map nor in the force pool are cleared and
/// passed over. A screen or area outside its table gives 1.
int place_listed_units_in_area(int screen, int area, int box);

/// 1 when the unit may be placed in the area by the placement rules of its
/// kind, the phase and the campaigns' setup exceptions, else 0 (also for
/// numbers outside their tables). Special units' home areas are tested by
/// the caller.
int listed_unit_may_stand_in(int unit, int area);

}  // namespace ardensk
