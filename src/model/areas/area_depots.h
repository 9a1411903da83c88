// The depots standing in or near an area that supply, foraging and the
// computer player look for. A depot aboard a carrier counts where its
// carrier stands when the line says so. -1 when none.
#pragma once

namespace ardensk {

/// First depot of the nation's controlling power.
int find_controller_depot_in_area(int nation, int area);

/// First depot of the nation or an ally, standing there or aboard a
/// carrier there.
int find_depot_unit_in_area(int nation, int area);

/// First depot of a nation the nation is at war with, standing there or
/// aboard a carrier there.
int find_enemy_depot_in_area(int nation, int area);

/// The area of the first depot of the nation, its controller or an ally of
/// either that stands in the area or in a neighbouring one.
int find_friendly_depot_area(int area, int nation);

/// The first friendly depot (find_depot_unit_in_area) in a sea bordering
/// the area, in neighbour order; -1 also while the area's port is both
/// besieged and blockaded and its city is the nation's or its free state's.
int find_sea_depot_near_port(int nation, int area);

}  // namespace ardensk

namespace ardensk {

/// The last depot in the area of a nation at war with the nation (or of the
/// home nation's neutral controller while the nation fights the home
/// nation), when no warring unit in its box has movement or land factors;
/// the last warring depot scanned is the one taken; -1 when none.
int find_unprotected_enemy_depot(int nation, int area);

}  // namespace ardensk
