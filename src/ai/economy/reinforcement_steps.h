// The steps of the computer's reinforcement phase that bring forces out of
// the force pool: Great Britain's home defence, corps near depots, fleets
// refitting, Austria's insurrection, units waiting to be placed, and the
// left-over factors turned into infantry. A step that returns false met a
// refused placement, which ends the nation's reinforcement phase.
#pragma once

namespace ardensk {

/// Great Britain with no corps at home, London not besieged and before
/// 1814: every British line corps waiting off the map with infantry or
/// militia due (or without an infantry maximum) goes to its capital and is
/// filled. Nothing for another nation.
bool ai_british_home_defence(int nation);

/// Every corps of the nation on the map within two steps of a depot (with
/// France's exceptions) draws land factors from the pool, and the
/// garrisons standing with it hand over what they can spare.
void ai_fill_corps_near_depots(int nation);

/// Every fleet of the nation in a port where it is supplied and may refit
/// draws ships from the pool.
void ai_refit_fleets_in_port(int nation);

/// Austria at war with a major power places its next ready insurrection
/// unit; false also when that unit has nowhere to go.
bool ai_raise_insurrection(int nation);

/// Every corps and fleet of the nation waiting in the pool or unplaced that
/// its due factors can fill is placed, filled and paid for.
bool ai_place_pool_units(int nation);

/// Places one fleet waiting off the map in the first of the nation's ports
/// with five ships of its kind building there (moving on while it has
/// room), or a minor's fleet with ships in its best port. False when a
/// placement was refused.
bool ai_place_pool_fleet(int nation, int fleet);

/// Guard, cavalry and artillery still due become infantry, drawn by the
/// supplied corps on the map; what is left garrisons the capital.
void ai_convert_left_over_factors(int nation);

}  // namespace ardensk
