#include "rules/diplomacy/alliance_calls.h"

namespace ardensk {

// Least forms until the alliance calls are built.
void resolve_alliance_requests() {}
int roll_alliance_acceptance(int, int, int) { return 0; }
void resolve_ally_calls() {}
void resolve_minor_support_wars() {}
int declare_war_in_support(int, int) { return 67; }
void summon_minor_allies_to_war() {}
int share_an_ally(int, int) { return 0; }

}  // namespace ardensk
