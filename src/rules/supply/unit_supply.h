// Whether a nation's units are in supply where they stand, and where its
// depots stand in its supply network.
#pragma once

namespace ardensk {

/// 1 when the area itself supplies the nation's units there, else -1.
/// Least form until unit supply is built: 1 where the nation or a nation it
/// controls holds the area.
int get_area_supply_status(int nation, int area);

/// The depot's place in its nation's supply network, -1 when outside it.
/// Least form until unit supply is built: 0 for a depot on the map.
int get_unit_depot_position(int depot);

}  // namespace ardensk

namespace ardensk {

/// Judges the land unit's supply and sets its supply state: the depot that
/// supplies it (or the unit itself), -2 when it foraged or used an enemy
/// depot already, -1 out of supply. Least form until unit supply is built:
/// a placed unit is in supply where get_area_supply_status says so.
int set_land_unit_supply(int unit);

}  // namespace ardensk
