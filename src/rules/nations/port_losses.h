// What a nation loses with a port that falls to an enemy.
#pragma once

namespace ardensk {

/// Destroys the ships building in the area's port. Least form until the
/// port rules are built: the ships stay.
void destroy_ships_building(int area);

}  // namespace ardensk
