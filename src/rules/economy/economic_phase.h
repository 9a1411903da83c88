// A nation's economic phase, once a quarter: income from provinces,
// manpower, trade, victory and political points, economic manipulation,
// Spanish gold, and unit maintenance; and the province sums it uses.
#pragma once

namespace ardensk {

/// 1 done, -1 for a nation with an empty name or a failed table lookup.
/// Verbose lines go to the developer memo. Least form: nothing is paid.
int economic_phase(int nation, bool verbose);

/// The sum of the income of the provinces in use that the nation owns
/// (with `controlled_too`, that it also controls).
int sum_province_income(int nation, bool controlled_too);

/// The number of province records the nation owns.
int count_provinces_owned(int nation);

/// The nation's money income from the provinces it controls or holds
/// through conquest while it (or its controlling power) holds the city that
/// decides each; with `check_capital` 1, 0 while an enemy at war holds its
/// capital unbesieged. Dominance under the alternate dominant powers shifts
/// it. Settles conquered provinces it now holds. 0 for a nation out of range.
int nation_income(int nation, int check_capital);

/// The manpower of the same provinces, without the capital check and the
/// dominance term; a major's own province held by another major gives no
/// manpower to the holder. 0 for a nation out of range.
int nation_manpower(int nation);

/// Adds the manpower and income of every province in use that the nation
/// owns to the two totals (the caller sets them first).
void sum_province_values(int nation, int& manpower, int& income);

}  // namespace ardensk
