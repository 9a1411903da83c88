// What a nation draws from its provinces and pays for its units each
// economic phase: province income and manpower, the count of maintenance
// units, and the small province sums of the status screens and peace terms.
#pragma once

namespace ardensk {

/// The money the nation's provinces pay: those it controls and those of a
/// nation it holds conquered whose deciding capital it (or its controlling
/// power) holds; a conquered nation's province it does not control yet
/// passes to it. With `check_capital` a nation whose capital an enemy holds
/// unbesieged earns 0. Under the alternate dominant powers France and Great
/// Britain lose 5 or 10 at dominance 1 or 2, the other majors gain as much.
/// 0 for a number outside 0..99.
int nation_income(int nation, bool check_capital);

/// The manpower of the same provinces, without the capital test or the
/// dominance term; a province a major holds of another major yields
/// manpower only to its owner. 0 for a number outside 0..99.
int nation_manpower(int nation);

/// The maintenance the nation pays, in units: every named corps or depot
/// (not a Cossack, Freikorps or guerrilla) 1, a fleet 5 at sea and 1 in
/// port or off the map; leaders and garrisons nothing. Counted over its own
/// units not on loan and those it lent, on the map, aboard or on
/// anti-piracy duty (the fixed free states 76 and 77 also pay for the
/// units lent to them). 0 for a number outside 0..99.
int unit_maintenance_cost(int nation);

/// Adds the manpower and the income of the provinces in use the nation owns
/// to the two totals; nothing for a number outside 0..99.
void sum_province_values(int nation, int& manpower, int& income);

/// The sum of the income of the provinces in use that the nation owns
/// (with `controlled_too`, that it also controls); 0 for a number outside 0..99.
int sum_province_income(int nation, bool controlled_too);

/// The number of provinces in use the nation owns; 0 for a number outside 0..99.
int count_provinces_owned(int nation);

}  // namespace ardensk
