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

/// The first nation with corps on the nation's soil that is at war with it
/// (or, for a conquered nation, with its conqueror); -1 when none or for a
/// number that is no nation.
int guerrilla_target_enemy(int nation);

/// For a major with special rule 3: how many more Cossack units it may have
/// on the map: one per home province of its Cossacks that it controls,
/// twice that while an enemy stands on its soil, less those already on the
/// map. Below 0 when it has more out than it may; 0 for any other nation.
int cossack_levy_available(int nation);

}  // namespace ardensk

namespace ardensk {

/// When an economic phase begins, after the major's own economic phase:
/// the nation's Freikorps, feudal and Cossack units made ready where the
/// rules allow; 1 when a unit's place changed, else 0.
/// Least form: no unit is released yet.
int release_special_units(int nation);

}  // namespace ardensk
