// How far a nation's depots reach: the area through which a depot itself is
// supplied, and the depot that supplies an area with its cost figure.
#pragma once

namespace ardensk {

/// The area through which the depot is supplied: a carried depot's
/// carrier's area; its own area when that is a friendly city of its nation
/// or takes sea supply; else the area of another of its nation's depots
/// (placed or carried) with a position in the network, joined to it by a
/// supply route of at most two areas or across a border (a strait only
/// while no enemy holds a sea bordering both). -1 none (also for a unit
/// number that is no depot off the map).
int depot_supply_area(int depot);

/// A good depot of the nation that supplies the area, in unit order: the
/// cost figure (m = the nation's units in the area's boxes: m for a carrier
/// beside the area or a depot across a border, route length x m for a depot
/// up to three route steps away, m / 2 in the area itself; doubled in winter
/// where the depot stands in weather zone 1), with the depot and its
/// distance (0 here, 1 beside, else the route length). None: all three -1.
int find_depot_in_range(int nation, int area, int& depot, int& distance);

/// A good depot: one with a position in its nation's network, or supplied
/// through an area (depot_supply_area 0 or more). Rebuilds the network.
bool is_good_depot(int depot);

}  // namespace ardensk
