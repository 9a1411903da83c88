// A nation's economic phase, once a quarter: income from provinces,
// manpower, trade, victory and political points, economic manipulation,
// Spanish gold, and unit maintenance; the province sums it uses are in
// province_sums.h.
#pragma once

#include "rules/economy/province_sums.h"

namespace ardensk {

/// Pays the nation for the quarter and charges its maintenance; a minor or
/// creatable state gets double income and manpower (single while its free
/// state's controller failed its ELN roll) and passes a deficit to its
/// partner. 1 done; -1 for a number outside 0..99, a nation with an empty
/// name, or a failed lookup of the economic modifier or the victory points
/// ("CANNOT Get Economic Modifier", "CANNOT Get VPs" shown; what was
/// already paid stays). With `verbose` the steps go to the developer log.
int economic_phase(int nation, bool verbose);

}  // namespace ardensk
