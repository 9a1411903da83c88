// Forces of a nation taken off the map together, returned to its pool,
// saved while it is out of play and given back later. A unit that leaves
// the map always leaves its box list (or its carrier) first, so the lists
// never name a unit standing elsewhere.
#pragma once

namespace ardensk {

/// Takes the unit out of the box list of its area, or off its carrier;
/// nothing for a unit off the map or outside the table.
void leave_box_list(int unit);

/// Takes the unit out of its place (leave_box_list), puts it at (area,
/// slot) off the map and marks it changed.
void set_unit_place(int unit, int area, int slot);

/// Every unit in use of the nation but its leaders goes to the pool with no
/// factors; each is marked changed.
void eliminate_nation_units(int nation);

/// Every unit of the nation not out of the game: fleets become unplaced,
/// corps go to the force pool. Then the land entries (types 0..4) of the
/// nation's pool are emptied at every turn.
void return_nation_forces_to_pool(int nation);

/// NATION.saved_forces := 0, then its heavy and light ship entries the sums
/// of the nation's current heavy and light ships (transports are not saved).
void save_nation_ship_factors(int nation);

/// Gives back the saved land factors when the pool holds none available by
/// this turn, and the saved ships likewise; the saved block is cleared once
/// the nation has a unit other than a garrison again.
void restore_saved_forces(int nation);

/// Every unit of the nation not out of the game, other than leaders and
/// garrisons, becomes unplaced and is marked changed.
void unplace_minor_units(int nation);

/// Every garrison of the nation is marked changed, taken out of its area
/// and deleted.
void remove_nation_garrisons(int nation);

/// The reset before a setup is laid out again: every unit on
/// the map of the nation (and, with `include_dependants`, of the nations it
/// controls) leaves the map. Cossack, feudal and guerrilla units keep their
/// own rules for their factors; every other unit gives its current factors
/// to the nation's force pool at turn 0. Leaders are detached, garrisons
/// deleted, depots and guerrilla, Freikorps and insurrection units go to
/// the pool, Cossack and feudal units off the map outside January, the rest
/// become unplaced. Every unit handled is marked changed. The count handled.
int reset_nation_units_for_turn(int nation, bool include_dependants);

}  // namespace ardensk
