// How many land factors the computer player can bring against a nation it
// may declare war on, and whether a nation's corps can reach another nation
// at all (asked before a player declares war on a minor). Least forms until
// the computer player's reach counts and sea crossings are built.
#pragma once

namespace ardensk {

/// The factors (cavalry included) the nation can bring against the target
/// nation; above 0 means forces are in range; -1 for the target nations 63,
/// 76 and 77. `commit` and `needed` steer the full count. Least form: 0
/// (-1 for the three excluded targets).
int ai_count_reach_factors_dow(int nation, int target, int commit, int needed);

/// Whether the nation's forces can reach the target nation this turn: a
/// positive count of corps that get there by land (by_sea 0), a landing
/// area when a fleet can carry them (by_sea 1), -1 when they cannot (or a
/// nation number is out of range). Least form: by land only - a corps of
/// the nation or of a nation it controls, on the map, no Cossack,
/// Freikorps or guerrilla, able to move and not of pure cavalry, reaches
/// an area of the target (its home nation, controller or the home
/// nation's controlling power) or an area next to one with its full
/// movement (one point less in a diplomacy phase); no sea crossing.
int ai_route_to_target(int nation, int target, int& by_sea);

}  // namespace ardensk
