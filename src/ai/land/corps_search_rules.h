// The rules by which the searches of a choice of corps for an operation
// pass a corps over: the scenario's fronts and years, the corps' kind, its
// place, its nation and the strength and supply of the target.
#pragma once

#include "ai/land/corps_operation_terms.h"

namespace ardensk {

/// Which of the two searches is running: the first takes no corps of a
/// major power, the second is the wider one.
enum CorpsSearch : int { CORPS_SEARCH_FIRST = 1, CORPS_SEARCH_SECOND = 2 };

/// The number (1 to 30) of the first rule that passes the unit over in the
/// search, whether the unit is on the map and a corps of the nation first;
/// 0 when no rule does.
int corps_rejection_rule(const CorpsOperation& op, CorpsSearch search, int unit);

}  // namespace ardensk
