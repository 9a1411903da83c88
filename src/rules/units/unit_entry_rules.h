// Whether the political situation lets a carried unit land in an area.
#pragma once

namespace ardensk {

/// 1 when the unit may land in the area: the area's controller is allied,
/// a free state, dependant, conquered or at war toward the unit's side (its
/// nation, or its lender for a lent unit, and that one's controlling
/// power), grants it access, is that side, or is controlled by it; a lent
/// unit may also land where its holder and the controller are at war.
/// -1 otherwise, and for a unit or area outside its table.
int unit_may_enter_area(int unit, int area);

/// Whether the unit may enter the area's city rather than its field: 1 may
/// enter; -2 the area has no city (or the unit or area is out of range);
/// -3 the city is full; -4 the holder's access does not open this capital;
/// -5 the unit's side takes no part in the siege; -6 a Cossack, Freikorps
/// or guerrilla unit that no friendly force in the city backs.
int check_area_entry_rules(int unit, int area);

}  // namespace ardensk
