// What a nation loses with a port that falls to an enemy, and the counts of
// a nation's corps on land and fleets at sea or in port.
#pragma once

namespace ardensk {

/// When the area's port has ships building or finished in its pool, the
/// heavy ships, light ships and transports there are destroyed (the pool
/// entries emptied, the area marked changed) with the headline "All Ships
/// Being Built In %s Destroyed!". Nothing for an area out of range.
void destroy_ships_building(int area);

/// Destroys the ships building in every port of the nation, as a fallen
/// nation loses them. Least form: nothing is destroyed yet.
void destroy_ships_in_nation_ports(int nation);

/// Empties the infantry and cavalry entries of the nation's force pool
/// (quantity 0); other types and every entry's turn stay. Nothing for a
/// nation out of range.
void clear_pool_infantry_and_cavalry(int nation);

/// The area when a fleet of the nation lies in its port and must leave it
/// because the port's holder is now hostile, else -1. Least form: no fleet
/// must leave yet (-1).
int find_port_to_evacuate_in_area(int nation, int area);

/// The nation's corps standing in the land areas that have an owner (the
/// units of count_nation_units_all_boxes over those areas); 0 for a nation
/// out of range.
int count_corps_on_land(int nation);

/// The nation's fleets in the ports of land areas and in the sea areas; 0
/// for a nation out of range.
int count_fleets_in_ports_and_seas(int nation);

/// Fleets in ports that their nation may no longer use put to sea, as after
/// a land phase in which ports changed hands. Least form: nothing moves yet.
void evacuate_fleets_from_lost_ports();

}  // namespace ardensk
