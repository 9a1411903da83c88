// Where a nation's leaders, depots and attacks are.
#pragma once

namespace ardensk {

/// The first leader of the nation whose area is `area` (any location code
/// too); -1.
int leader_in_area(int nation, int area);

/// Among the nation's leaders at the off-map location (-1000 .. -1), the
/// one with the highest strategic + tactical + TMR ratings (the first on
/// ties; a sum of 0 or less never); -1, and always for an area number.
int best_leader_at_location(int nation, int location);

/// The first depot of the nation in the force pool or unplaced; -1.
int depot_off_board(int nation);

/// The first area with a battle pending in which the nation attacks; its
/// battle slot goes to `slot`. -1 when none.
int first_area_with_attack(int nation, int& slot);

}  // namespace ardensk
