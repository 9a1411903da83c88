#include "rules/minicode/minicode_builders.h"

namespace ardensk {

int mc_add_troops_to_reinforcements(int /*nation*/, int /*area*/, int /*subject_nation*/, int /*factor_type*/,
                                    int /*turn*/, int /*quantity*/)
{
    return 0;
}

// Least form: nothing is recorded.
int mc_broadcast_text(int /*ignored*/, const char* /*text*/) { return 0; }

}  // namespace ardensk
