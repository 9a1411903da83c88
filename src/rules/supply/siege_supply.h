// Supply at a besieged city: where a depot of the nation stands in the
// area's boxes, and the depot a besieged port holds.
#pragma once

namespace ardensk {

/// The box code of the area for the nation's depot: -2 when the city is not
/// besieged and nothing hostile to the nation stands in city box 1 or 3; -1
/// when not besieged and something hostile stands there; 0 when besieged;
/// but when besieged, not blockaded and the city's holder is the nation or
/// a nation it controls, the besieged side's city box (3 when the besiegers
/// stand in box 1, else 1). -2 for an area or nation out of range.
int get_area_supply_code(int nation, int area);

/// In a port area that is besieged and not blockaded, the first depot (in
/// unit order) standing in city box 3 or 1; -1 none.
int find_depot_in_port(int area);

/// The unit stands cut off in a siege: no depot of its major (or an ally)
/// in its area or in a sea beside it, and its nation is neither the
/// besieger nor controlled by it. False for a unit off the map.
bool besieged_without_depot(int unit);

/// The area is besieged, or its besiegers are lifted out for an undecided
/// battle (a siege marker of 1000 or more).
bool siege_holds(int area);

}  // namespace ardensk
