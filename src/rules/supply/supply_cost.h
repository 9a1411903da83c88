// What a nation pays for the supply of its corps this turn: the cost of one
// unit by the depot that supplies it, and the nation's rounded-up total.
#pragma once

namespace ardensk {

/// The unit's supply cost this turn: 0 when it foraged or needs no depot;
/// 0.5 with a good depot in its own area (1 in a winter of weather zone 1
/// or 2); 1 with one beside it or a carrier beside it (2 in such a winter);
/// else the supply route length (at most 3) to the nearest good depot,
/// weighted in such a winter: x 2 for a human nation and an Easy computer,
/// x 1.67 Medium, x 1.33 Hard, each truncated. -1 when no depot supplies it
/// (also for a unit out of range or off the map). Marks the unit and its
/// depot in supply.
float unit_supply_cost(int unit);

/// The nation's total supply cost this turn, the sum of its corps' costs
/// rounded up; unsupplied corps are marked out of supply. 0 for a number
/// that is no nation.
int compute_supply_cost(int nation);

/// "Current Supply Cost: $<n>" for the current nation on the status line.
void show_supply_cost();

}  // namespace ardensk
