// A nation's insurrection areas and the insurrection units they call out.
// These are the least forms the area queries need (finding an area among
// the three slots, raising the pooled insurrection units), until the rules
// of special units are built in full.
#pragma once

namespace ardensk {

/// Slot code 33..35 of the insurrection slot of the nation that holds the
/// area; -1 when none holds it or the nation is not a nation number.
int find_insurrection_area(int nation, int area);

/// How many of the nation's three insurrection slots hold an area; 0 for a
/// number that is no nation.
int count_insurrection_areas(int nation);

/// Frees the nation's three insurrection slots and the three ints after
/// them (all -1); returns the nation.
int clear_insurrection_areas(int nation);

/// Every insurrection unit of the nation waiting in the force pool with
/// infantry or militia becomes ready to be placed (area -1, marked
/// changed); then the nation's insurrection areas are cleared.
void return_off_map_units(int nation);

/// The first nation (0..99) at war with the nation - or, for a conquered
/// nation, with its conqueror - whose corps stand on the nation's soil
/// (enemy_corps_in_territory); -1 when none.
int guerrilla_target_enemy(int nation);

}  // namespace ardensk
