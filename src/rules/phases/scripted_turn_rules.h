// The scripted rules of particular nations that the phase walk runs at
// fixed points: the corps Prussia and Austria lend France in 1812 when a
// diplomacy phase starts, and the subsidy a computer-played Great Britain
// pays its Prussian ally when the economic phase starts.
#pragma once

namespace ardensk {

/// In 1812: Prussia's I Corps (unit 123, only before September) and
/// Austria's I Corps (unit 228) are lent to France while their nation is
/// under an enforced peace with France and the corps stands on the map
/// within distance 1500 of Moscow (area 311) with more than 7 infantry,
/// militia (Prussia's only) and cavalry factors. Each loan has its headline
/// "Prussia I Corps Has Been Loaned To %s". The number of corps lent.
int lend_corps_of_1812();

/// A computer-played Great Britain allied to Prussia, while Prussia's
/// enforced peace with France is below 4 months, pays Prussia the subsidy
/// it has set aside (its NATION.special_counter): "%s Gains $%d From %s"
/// (the middle word from the label list) and the counter becomes 0. The
/// amount paid, 0 when none.
int pay_british_subsidy();

}  // namespace ardensk
