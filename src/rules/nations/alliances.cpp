#include "rules/nations/alliances.h"

namespace ardensk {

// Least forms until the alliance rules are built.
int break_alliance(int, int) { return 0; }
int accept_call_for_help(int, int, int) { return 0; }
void make_peace_with_dependants(int, int) {}
void lapse_of_war() {}
int control_roll_eligibility(int, int) { return -1; }

int count_pending_declarers(int, int* single_declarer)
{
    if (single_declarer != nullptr) *single_declarer = -1;
    return 0;
}

}  // namespace ardensk
