#include "ai/ai_withdrawal.h"

namespace ardensk {

// Least forms: nothing is withdrawn and no garrison left behind yet.
int ai_withdraw_units(int /*nation*/) { return 0; }

int ai_withdraw_toward(int /*nation*/, int /*front*/, int /*gathering_area*/, int /*factors*/, int /*goal*/)
{
    return 0;
}

int ai_create_retreat_garrison(int /*nation*/, int /*area*/, int /*unit*/) { return -1; }

}  // namespace ardensk
