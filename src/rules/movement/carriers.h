// Carriers: fleets taking corps, leaders and depots across the sea. Putting
// the cargo ashore, what the move stack carries, and what becomes of the
// cargo when its carrier leaves the map or is lost. The cargo lists
// themselves and loading are in carrier_queries.h.
#pragma once

namespace ardensk {

/// With a formed move stack: 1 when some member has transports and no
/// member warships (by their maxima), else -1. Without: the unit itself
/// when it has transports and no warships (by its maxima), else -1.
int selection_is_transport_only(int unit);

/// The first move-stack member of the nation standing in the area that
/// carries units other than depots; -1 none.
int find_carrier_in_move_stack(int nation, int area);

/// Puts the carrier's cargo ashore in (area, box): the carrier's own area,
/// or one across a coastal or port border from it. Units the area's
/// politics refuse stay aboard, and depots always do. In a land movement
/// phase a landed unit has no movement left and, unless `keep_moves`, is
/// halted. 1 done; -1 when the area is out of reach or a landing step
/// failed (the units landed before it stay ashore).
int unload_units(int carrier, int area, int box, int keep_moves);

/// Sends the carrier's passengers to the force pool, leaders detached from
/// the units they commanded; depots stay aboard.
void return_cargo_to_pool(int carrier);

/// Empties the carrier's cargo, depots included. Leaders go to the pool and
/// come back six turns later. With `keep` the other units go to the pool
/// with no factors; without it their land factors become prisoners of the
/// captor's side (the captor, or its controlling power for a minor) and
/// they go to the pool.
void release_carrier_cargo(int captor, int carrier, int keep);

/// The first carrier on the map of the nation or a nation it controls that
/// carries units, in unit order; -1 when none. The cargo of such carriers
/// met off the map before it goes back to the pool.
int release_cargo_of_unplaced_carriers(int nation);

}  // namespace ardensk
