// What the end of a nation's land combat settles on the map: enemy fleets
// leave the ports of the cities the nation now holds uncontested, and depots
// left in a field facing enemy troops are lost.
#pragma once

namespace ardensk {

/// In every port area where an enemy fleet lies in port while the nation
/// holds the city with land factors of its own and no enemy factors: each
/// nation at war with it whose fleet there must leave (find_port_to_evacuate_in_area)
/// gets "%s Evacuating Port Of %s" and its fleets are sent out
/// (evacuate_fleets_from_port). The number of evacuations; 0 for a nation
/// outside 0..99.
int evacuate_ports_taken_by(int nation);

/// Every depot of any nation in a field box (0 or 2) of an area where enemy
/// corps or enemy land factors stand goes to the force pool with "%s %s
/// Removed From Enemy Area %s!". The number removed.
int remove_depots_facing_enemies();

}  // namespace ardensk
