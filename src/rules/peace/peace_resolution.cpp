#include "rules/peace/peace_resolution.h"

#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/relation_reads.h"

namespace ardensk {

namespace {

constexpr int kLastMajorSeat = 9;  // majors that can be losers of a surrender block

}  // namespace

// Least forms until the resolution of peace is built.
void resolve_peace_for_nation(int) {}
void make_peace(int, int) {}
void resolve_separate_peace(int) {}
void clear_all_peace_requests() {}
int ask_accept_unconditional(int) { return 0; }
int find_enemy_to_offer_peace(int) { return -1; }

int find_enemy_without_conditions(int nation, int after)
{
    const NATION* n = nation_info.find(nation);
    if (n == nullptr) return -1;
    for (int k = after < -1 ? 0 : after + 1; k <= kLastMajorSeat; ++k) {
        if (nation_kind_of(k) != NATION_KIND_MAJOR || !at_war(nation, k)) continue;
        bool chosen = false;
        for (int tick : n->surrender_terms.term_ticks[k]) chosen = chosen || tick == 1;
        if (!chosen) return k;
    }
    return -1;
}

}  // namespace ardensk
