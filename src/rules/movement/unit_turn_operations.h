// Bulk operations on the units of a nation or a place at the turn and
// phase boundaries: clearing empty units off the map, shifting units
// between boxes, battle states, a nation's supply, and fleets sent home
// when no ships are to be had.
#pragma once

namespace ardensk {

/// Every corps, fleet or garrison on the map left without factors leaves
/// it: a garrison is deleted, a corps or fleet goes to the force pool, and
/// the leader it had goes to the pool too. Depots and leaders stay.
void remove_empty_units();

/// Moves every unit of the nation (or of a nation it controls) at (area,
/// box) to (area, new box): a free leader on its own, every other unit with
/// its leader. The number of units handled.
int shift_units_to_slot(int nation, int area, int box, int new_box);

/// battle_state := value for the nation's units (and those of the nations
/// it controls) that hold another value, each marked changed: their number.
int set_nation_battle_state(int nation, int value);

/// Every unit standing in (area, box) gets the battle state and becomes the
/// unit shown on top of the box; changed units are marked.
void set_battle_state_at(int area, int box, int state);

/// Rebuilds the nation's supply network, then puts its placed leaders in
/// supply and judges the supply of its placed corps (Cossacks, Freikorps
/// and guerrillas aside); garrisons, fleets and depots are left as they are.
void update_nation_supply(int nation);

/// When the nation's force pool holds no ships available now, every fleet
/// of the nation itself goes to the force pool, marked changed.
void withdraw_fleets_without_naval_pool(int nation);

}  // namespace ardensk
