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

}  // namespace ardensk
