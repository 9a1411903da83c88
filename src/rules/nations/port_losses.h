// What a nation loses with a port that falls to an enemy: the ships building
// there and the right to keep its fleets in it; and the counts of a
// nation's corps on land and fleets at sea or in port.
#pragma once

namespace ardensk {

/// When the area's port has ships building or finished in its pool, the
/// heavy ships, light ships and transports there are destroyed (the pool
/// entries emptied, the area marked changed) with the headline "All Ships
/// Being Built In %s Destroyed!". Nothing for an area out of range.
void destroy_ships_building(int area);

/// destroy_ships_building for every area that belongs to the nation
/// (AINFO.nation) and, for a major power, that it also controls. Nothing
/// for a nation out of range.
void destroy_ships_in_nation_ports(int nation);

/// Empties the infantry and cavalry entries of the nation's force pool
/// (quantity 0), marked changed; other types and every entry's turn stay.
/// Nothing for a nation out of range.
void clear_pool_infantry_and_cavalry(int nation);

/// The area when a fleet of the nation (or of a nation it controls) lies in
/// its port and must leave it: the city's holder is neither the nation, nor
/// the fleet's lender or controlling power, nor a nation the nation
/// controls; unless the fleet's nation is at war with the holder, the
/// nation holds no access entry for it and is not at war with it; and the
/// fleet's nation is at war with the city's hostile unit's side (or the
/// holder's). -1 otherwise, and for a nation or area out of range.
int find_port_to_evacuate_in_area(int nation, int area);

/// The area of the first unit (in unit order) that find_port_to_evacuate_in_area
/// would find for the nation; -1 when none.
int find_port_to_evacuate(int nation);

/// For each major power, every port it must leave: the headline "%s
/// Evacuating Port Of %s" and its fleets sent out (evacuate_fleets_from_port).
/// A port found again after its evacuation is not tried a second time.
void evacuate_hostile_ports();

/// The nation's corps standing in the land areas that have an owner (the
/// units of count_nation_units_all_boxes over those areas); 0 for a nation
/// out of range.
int count_corps_on_land(int nation);

/// The nation's fleets in the ports of land areas and in the sea areas; 0
/// for a nation out of range.
int count_fleets_in_ports_and_seas(int nation);

/// Every fleet in the port box of a port where its nation has no land
/// factors in the city boxes while enemies have some, and which its nation
/// must leave (find_port_to_evacuate_in_area): the headline "%s Evacuating
/// Port Of %s" and evacuate_fleets_from_port, once per nation and port.
void evacuate_fleets_from_lost_ports();

}  // namespace ardensk
