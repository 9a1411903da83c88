#include "rules/peace/peace_resolution.h"

namespace ardensk {

// Least forms until the resolution of peace is built.
void resolve_peace_for_nation(int) {}
void make_peace(int, int) {}
void resolve_separate_peace(int) {}
void clear_all_peace_requests() {}
int ask_accept_unconditional(int) { return 0; }
int find_enemy_to_offer_peace(int) { return -1; }
int find_enemy_without_conditions(int, int) { return -1; }

}  // namespace ardensk
