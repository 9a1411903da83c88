// Costs and money from the rules tables: the build cost of a factor, the
// gold Spain draws from its colonies, and the results of an economic
// manipulation.
#pragma once

namespace ardensk {

// Cost, manpower and build time of one factor of a FACTOR_TYPE (0..7): the
// rows "Cost", "Manpower" and "Time" of "Unitcost" in the factor's column.
// Returns 1, or 0 when a value is missing (the outputs read before it stay set).
int get_build_cost(int factor_type, int& cost, int& manpower, int& time);

// The gold of Spain's colonies this turn: a roll of 2..12, 2 less while
// Spain is at war with Great Britain, read in the "Gold" row of
// "Spanishgold" at the column numbered by the modified roll. 0 without
// Spain or when the modified roll is below 2 (no lookup then). The outputs
// receive the roll and the modifier.
int get_spanish_gold(int& roll, int& modifier);

// The results of an economic manipulation: table "%demd" of the table
// number, column "%d" of the roll, rows "money", "psa" and "manpower".
// Returns 1, or 0 when a value is missing.
int get_psa(int table_number, int roll, int& money, int& manpower, int& psa);

}  // namespace ardensk
