// The computer player's searches of the sea: the best port of a nation, the
// next goal of its fleets, and an enemy convoy with troops at sea.
#pragma once

namespace ardensk {

/// The first sea area (in area order) where a fleet of a nation the nation
/// is at war with carries units other than depots; -1 when none or for a
/// nation out of range. The planners know it as find_blockaded_sea_area:
/// the sea an enemy landing may come from.
int find_enemy_troop_fleet_at_sea(int nation);

/// The port with the highest harbor defense above 0 (the first of equal
/// values), looked for in up to three passes: ports the nation controls in
/// its own provinces, garrisoned by it (or a nation it controls), not
/// blockaded and free of enemy land factors; the same without the garrison;
/// and, for a major power, ports it controls outside its own provinces that
/// are not blockaded. -1 when no pass finds one.
int best_port_for_nation(int nation);

/// What the nation's fleets should do next, into `kind` and `area`:
/// kind 1, area -1 when a port area holds its fleets and units beside them
/// and the area's controller is a major power or a valid free state;
/// kind 2 and the nearest friendly port to the sea area holding most of its
/// fleets when that port's controller qualifies the same way; otherwise
/// kind 3 with the nearest usable port to those fleets that the nation (or
/// a free state of it) holds, city and area, and that its corps can reach
/// by land this turn, or area -1 when that port does not qualify. Kind 3,
/// area -1 for a nation out of range.
void best_naval_target(int nation, int& area, int& kind);

}  // namespace ardensk
