// How strong a nation is: its forces and losses, its factors in all, its
// fleets at sea, the reinforcements due, and its strength in or against
// other nations' lands. Read-only.
#pragma once

namespace ardensk {

/// Force categories of the sums: corps or fleets.
inline constexpr int kForceCorps = 0;
inline constexpr int kForceFleets = 1;

/// Land factors of the nation's corps on the map, or (fleets) their naval
/// strength: 2 x heavy + light ships.
int sum_forces(int nation, int category);

/// What the nation's corps (their land factors) or fleets (their naval
/// strength) miss of their maxima, over its units at area -4 or above.
int sum_force_losses(int nation, int category);

/// Maximum factors of the type over the nation's own unlent units, the units
/// it lent, and all its units when it is a creatable state (units out of
/// the game left out); for infantry and militia also the room left in the
/// cities of the areas it controls.
int nation_factor_total(int nation, int factor_type);

/// Naval strength of the nation's fleets on the map, less those inside a
/// blockaded port; 0 when the flag is 0.
int sum_fleets_at_sea(int nation, int flag);

/// The same, counting only fleets within distance 1500 of area 572.
int sum_fleets_near_area_572(int nation, int flag);

/// Land factors (types 0..4) in the nation's force pool available now.
int reinforcements_due(int nation);

/// Ship factors (types 5..7) in the nation's force pool available now.
int naval_reinforcements_due(int nation);

/// Land factors of the nation's own regular corps on the map standing in
/// areas owned by the enemy, while the two are at war; 0 for the nation
/// itself.
int enemy_strength_in_nation(int nation, int enemy);

/// Land factors of the regular corps of every nation at war with the nation
/// standing in areas of the province.
int enemy_strength_in_province(int nation, int province);

/// Land factors of the regular corps and garrisons of the nation, of nations
/// it controls and of its allies, standing in areas it owns and controls.
int defender_strength(int nation);

/// Land factors of the regular corps of the nation and of nations it
/// controls standing on the map in areas owned by `other`.
int strength_in_nation_territory(int nation, int other);

}  // namespace ardensk
