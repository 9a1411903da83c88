// What the end of a nation's part of a phase looks for before it lets the
// part end: forces still due, a treasury short of the supply cost, cities
// left without a siege, insurrections and Russia's access. Reads only; the
// end of phase asks its questions about what these find.
#pragma once

#include <vector>

namespace ardensk {

/// The factors of every type in the force pool of `nation` (0..99) for
/// turn `turn`; 0 for a nation or turn without a pool.
int forces_due_count(int nation, int turn);

/// Whether the player of `local` in an e-mail game is asked, at the end of
/// his land movement, to look again at next turn's skips: when no forces
/// are due to him next turn and he still plays the builds, when he has no
/// fleet and still plays the naval phase, or when he skips the naval phase
/// once. False outside e-mail games, for another nation than
/// `current_nation`, for -1 and outside the land movement.
bool phase_skips_need_verifying(int local, int current_nation);

/// Whether the treasury of `nation` (0..99) cannot cover the supply cost
/// for the rest of the quarter of month `month` (0..11): once in the last
/// month of a quarter, twice in its second month and three times in its
/// first. False for a number that is no nation.
bool treasury_short_of_supply(int nation, int month);

/// The areas, in index order, where a corps of `nation` with land factors
/// stands in the field before an enemy's city that is neither besieged nor
/// waiting for a battle, alone in the field; empty when there is none.
std::vector<int> unbesieged_cities_before_corps(int nation);

/// Whether `nation` has an insurrection unit ready to be placed while enemy
/// corps stand in its homeland; false otherwise.
bool insurrection_ready_against_invaders(int nation);

/// Whether `nation` has set no insurrection area while insurrection units
/// with infantry or militia wait in its pool (counting the areas frees the
/// slots holding 0); false otherwise.
bool insurrection_units_wait_without_areas(int nation);

/// Whether the human `nation`, at war with France beside a computer-played
/// Russia also at war with France and allied with it, has not yet given
/// Russia voluntary access; false otherwise.
bool russia_access_wanted(int nation);

}  // namespace ardensk
