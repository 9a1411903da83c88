// The computer player's choices in its economic phase besides the budget:
// the manipulation level for the next phase, the December levy of feudal
// units, the cession a request asked for, the December special units, and
// the enemy a nation is at war with or preparing against.
#pragma once

namespace ardensk {

/// Sets NATION.manipulation_level for the next economic phase from the
/// nation's victory-point progress, its wars and its budget verdicts, and
/// logs each rule that sets it. Neutral level 3 while the option "Economic
/// Manipulation" is off, unless a budget rule sets another. Nothing for a
/// number that is no nation.
void ai_set_manipulation(int nation);

/// For a nation with special rule 5: each feudal unit off the map whose
/// home admits it is placed, full, in a random area of its first home
/// province that holds no enemy. Headlines name each placed unit.
void ai_december_levy(int nation);

/// Carries out the cession the requests asked of the nation (its
/// cede_province and cede_to fields) and clears both; a refused cession is
/// written to the developer log only.
void ai_play_cession(int nation);

/// December: demobilizes Cossacks on quiet ground while the nation has
/// more out than it may, restores unplaced Cossacks to a quiet area of
/// their first home province at full strength, and brings each feudal unit
/// short of infantry or cavalry (not in a city, without a leader, on the map
/// or unplaced) back to full strength in its placement area.
void ai_december_special_units(int nation);

/// The nation it is at war with or prepares an invasion against: the last
/// nation with an invasion base at war with it (its controlling power when
/// the nation is at war with both), else the last peaceful candidate with
/// a base on land; -1 when none.
int ai_find_war_enemy(int nation);

}  // namespace ardensk
