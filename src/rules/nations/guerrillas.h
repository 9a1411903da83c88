// Guerrillas: the militia a nation with the guerrilla rule raises in its
// provinces where enemies stand, the occupiers' hunt for them, and their
// leaving the map once no enemy is left.
#pragma once

namespace ardensk {

/// For a nation with special rule 1: every province it owns and controls
/// where an enemy stands is rolled for (random(6) + 1, headline "Guerrilla
/// Check %s Roll:%d Guerrilla:%d"); a roll below the guerrilla value raises
/// the difference in guerrillas ("Guerrilla Forces Appearing In %s"), and
/// NATION.guerrilla_checked becomes 1. With no province rolled for, idle
/// guerrillas leave the map with the headlines "No %s Enemies Present In
/// Provinces!" and "Removing ALL %s Guerrilla Forces" when any left. The
/// number of provinces rolled for; 0 without the rule or out of range.
int guerrilla_check(int nation);

/// For each province with a guerrilla value: the nation's corps there that
/// are not engaged and stand outside the cities count while the nation is
/// at war with the province's owner; with one or more, a roll (plus 1 for
/// two or more corps, headline "Anti-Guerrilla:%s Roll:%d Mod:%d
/// Guerrilla:%d") above the guerrilla value disperses every guerrilla unit
/// there ("ALL Guerrilla Forces Removed From %s"), except those besieged
/// ("%s Is Besieged. Cannot Remove!"). The corps counted in the last
/// province with a guerrilla value; 0 for a nation out of range.
int anti_guerrilla_check(int nation);

/// In a province with a guerrilla value of 1 or more: the nation's
/// guerrilla unit there gains the militia factors (up to its maximum); with
/// none there, its first guerrilla unit in the force pool appears in field
/// box 0 of a random area of the province free of enemy corps (message
/// "Could Not Add Guerrillas" when the box refuses it) with the factors and
/// orders to retreat, and takes an unprotected enemy depot there. Nothing
/// for an index out of range or factors below 1.
void raise_guerrillas(int nation, int province, int factors);

/// The nation's first guerrilla unit on the map in an area of the province,
/// for a major power with special rule 1; -1 otherwise.
int find_guerrilla_unit_in_province(int nation, int province);

/// Every guerrilla unit of the nation standing on the map whose province has
/// no area with a unit hostile to it loses its current infantry and militia
/// factors and goes to the force pool. The number of units sent off; 0 for
/// a nation out of range.
int remove_idle_guerrillas(int nation);

/// For a major power with special rule 1 and no enemy corps on its soil:
/// every guerrilla unit of the nation on the map goes back to the force
/// pool without factors (marked changed), and the headline "%s Removing ALL
/// Guerrilla Units!" is added, also when there was none. How many left; 0
/// when the nation does not qualify.
int remove_all_guerrillas(int nation);

}  // namespace ardensk
