// Special units: a nation's insurrection areas and the insurrection units
// they call out, the test for an enemy on a nation's soil, the Cossack
// levy, and the return of Freikorps, feudal and Cossack units.
#pragma once

namespace ardensk {

/// Slot code 33..35 of the insurrection slot of the nation that holds the
/// area; -1 when none holds it or the nation is not a nation number.
int find_insurrection_area(int nation, int area);

/// How many of the nation's three insurrection slots hold an area (a slot
/// holding 0 is free and becomes -1); 0 for a number that is no nation.
int count_insurrection_areas(int nation);

/// Frees the slot holding the area (the last one, when several do), or puts
/// the area into the last free slot: the slot code 33..35 changed, the
/// nation marked changed. -1, nothing changed, when the area is not set and
/// no slot is free, or for a nation or area out of range.
int toggle_insurrection_area(int nation, int area);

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

/// For a major with special rule 5, when a new game starts: every feudal
/// unit of the nation whose home admits it and that is not empty becomes
/// ready to be placed (area -1, out of any box list), refilled and marked
/// changed.
void return_special_units(int nation);

/// When an economic phase begins, after the nation's own economic phase: in
/// December its insurrection units are refilled; its Freikorps in the force
/// pool become ready to be placed (orders to retreat) while no enemy stands
/// in its capital; for a major with special rule 5 its feudal units off the
/// map whose home admits them come back (refilled in December, else only
/// when not empty); for a major with special rule 3 and a positive levy its
/// Cossacks are made ready, in unit order, up to the levy, and ready ones
/// beyond it go back to the pool. 1 when a feudal or Cossack unit changed
/// its place, else 0 (also for a nation out of range).
int release_special_units(int nation);

}  // namespace ardensk
