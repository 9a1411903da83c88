// Depots a nation loses at the start of its land movement: those carried at
// sea with no port to supply them, and those left where the enemy stands or
// where they draw no supply.
#pragma once

namespace ardensk {

/// For each depot of the nation aboard a carrier while the nation has no
/// usable supply port (find_supply_port_area below 0): the carrier's depot
/// goes to the force pool (unload_depot_from_fleet) with the headline "No
/// Port Supply Source! Depot On %s Lost!" naming the carrier. The number of
/// depots lost; 0 for a nation out of range.
int lose_depots_afloat(int nation);

/// 1 when the nation's depot on the map may not stay where it stands: in a
/// city box while the port is blockaded or the city is not besieged; in a
/// field box while enemy corps stand in the area, or while the area gives
/// the nation no supply and is no friendly fortress. Else 0 (also for a
/// unit that is no depot on the map).
int depot_must_leave_area(int depot);

/// Every depot of the nation that depot_must_leave_area finds goes to the
/// force pool (marked changed) with the headline "%s %s Removed From Enemy
/// Area %s!" (the nation, the depot, the area). The number removed; 0 for a
/// nation out of range.
int remove_depots_from_enemy_areas(int nation);

/// The depot leaves its area for the force pool, marked changed, with the
/// headline "%s %s Removed From Enemy Area %s!" (its nation, the depot, the
/// area). Nothing for a unit that is no depot in an area.
void remove_depot_from_enemy_area(int depot);

}  // namespace ardensk
