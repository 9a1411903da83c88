// The enemies of a nation in an area, judged by the side each unit fights
// for (its resolved side) rather than by its own nation, and the naval
// strengths the blockade and interception rules compare.
#pragma once

namespace ardensk {

/// The side a unit fights for against the nation: its nation, or the
/// controlling power of a minor at war with the nation, or for a unit lent
/// by a minor the lender's controlling power; a unit whose own nation is at
/// war with the nation fights for that nation. -1 for a free slot.
int resolved_side(int nation, int unit);

int sum_enemy_land_factors_in_area(int nation, int area);  ///< enemy corps in the field, and in the city while besieged; special units +1
int sum_enemy_city_factors(int nation, int area);          ///< enemy units of any kind in the city boxes
int find_enemy_in_city(int nation, int area);              ///< resolved side of the last unit in the city boxes; -1
int enemy_city_box(int nation, int area);                  ///< city box of the first enemy there; -1
int enemy_field_box(int nation, int area);                 ///< field box of the first enemy there; -1

/// The current factors of one type of the units the nation is at war with
/// (a lent one counts again when the nation is at war with its lender);
/// 0 as soon as a unit at war with the blockader of the area's port is met
/// while the nation's ships there outweigh the enemy's by more than a
/// tenth (the port is the nation's to close).
int sum_enemy_factor_type_unless_blockaded(int nation, int area, int factor_type);

/// The box when a unit in it (or its lender) is in broad war with the
/// nation's major; -1.
int hostile_in_box(int nation, int area, int box);

/// 1 when some unit box of the area holds an enemy (hostile_in_box) or a
/// unit is hostile through a loan or cargo; else 0.
int area_has_enemy_of(int nation, int area);

/// The nation of the first enemy occupying the area (fleets and corps, then
/// corps by lender, then the city's side); -1.
int find_enemy_occupant(int nation, int area);

/// Ship strength of the fleets at war with the nation, with 1 more per
/// fleet when enemy corps of more than 10 land factors stand there too.
int enemy_naval_strength(int nation, int area);

/// Ship strength of the nation's fleets free to act (no computer order,
/// full movement points), light ships in port only beside heavy ones, and
/// half the transports; two British home stations are left out in 1805.
int nation_naval_strength(int nation, int area);

/// Ship strength of the nation's fleets in the blockade box.
int blockade_box_naval_strength(int nation, int area);

/// The major with the most land factors at war with the area's nation
/// there (a minor's counting for its controlling power); -1 when none.
int strongest_enemy_major_in_area(int area);

}  // namespace ardensk
