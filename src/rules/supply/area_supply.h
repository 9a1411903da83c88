// Whether an area itself supplies a nation's units there, and what supplies
// an area: the nation's own land, a depot a short route away, a carrier
// with a depot off the coast, or a sea supply port.
#pragma once

namespace ardensk {

/// 1 when the area itself supplies the nation's units there, else -1 (also
/// for an area or nation out of range).
int get_area_supply_status(int nation, int area);

/// 1 for an area the nation controls or holds (its nation conquered or a
/// free state of the nation); else the area of a depot of the nation or an
/// ally with a position in the network and a computer route of at most
/// three steps, or the unit number of a depot aboard a fleet of the nation
/// or an ally off the area's coast, or a sea supply port area; -1 none.
/// Depots and fleets bought this turn do not count for a human nation.
int find_supply_source_for_area(int nation, int area);

/// As find_supply_source_for_area, with neither carried depots nor sea
/// supply ports.
int find_depot_for_area(int nation, int area);

}  // namespace ardensk
