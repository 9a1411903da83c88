// The passes over corps already at or bound for the target before the
// searches of a choice of corps for an operation: a minor defending its
// capital, controlled corps in a besieged target, besiegers of the
// target owner's capital, and own corps in the target.
#pragma once

#include "ai/land/corps_operation_terms.h"

namespace ardensk {

/// Runs the four passes in order on the call's state.
void run_corps_prepasses(CorpsOperation& op);

}  // namespace ardensk
