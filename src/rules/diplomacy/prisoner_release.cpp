#include "rules/diplomacy/prisoner_release.h"

#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"

namespace ardensk {
namespace {

int side_of(int nation) { return is_major_power(nation) ? nation : controlling_power(nation); }

// Whether `owner`'s captured leader may go home from `captor`'s side: the
// two are at war or an enforced peace binds them, and the leader is held by
// that side or by no one known.
bool leader_goes_home(const COUNTER& u, int unit, int owner, int captor)
{
    if (!nation_info.valid_index(owner) || !nation_info.valid_index(captor) || u.nation != owner) return false;
    if (!unit_is_kind(unit, UNIT_KIND_LEADER) || u.area != LOCATION_CAPTURED) return false;
    if (!at_war(owner, captor) && nation_info[owner].enforced_peace[captor] <= 0) return false;
    return u.slot == captor || u.slot < 0;
}

void release_leaders(int a, int b)
{
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (!leader_goes_home(u, unit, b, a) && !leader_goes_home(u, unit, a, b)) continue;
        u.area = LOCATION_FORCE_POOL;
        u.slot = LOCATION_FORCE_POOL;
        const int owner = u.nation;
        add_headline(bounded_text("%s Released Back To %s", get_unit_display_name(unit),
                                  nation_name_of(owner)));
        mark_unit_changed(unit);
    }
}

// The factors of `owner` that `holder` keeps go back into the owner's pool.
void release_factors(int holder, int owner)
{
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        int& held = nation_info[holder].prisoners[owner][t];
        if (held <= 0) continue;
        // A pool without room keeps the men captive rather than losing them.
        if (force_pool_add(owner, game_state.turn, t, held) == -1) continue;
        add_headline(bounded_text("%s Releases %d %s To %s", nation_info[holder].name, held,
                                  troop_type_name(t).c_str(), nation_info[owner].name));
        held = 0;
        mark_nation_changed(holder);
        mark_nation_changed(owner);
    }
}

}  // namespace

void release_prisoners(int a, int b)
{
    const int side_a = side_of(a);
    const int side_b = side_of(b);
    release_leaders(side_a, side_b);
    if (!nation_info.valid_index(side_a) || !nation_info.valid_index(side_b)) return;
    release_factors(side_b, side_a);
    release_factors(side_a, side_b);
}

void release_prisoners_at_peace()
{
    for (int i : nation_info.used_indices()) {
        if (!is_major_power(i)) continue;
        for (int j : nation_info.used_indices()) {
            if (j == i || at_war(i, j)) continue;
            const int holder = controlling_power(j);
            if (is_major_power(j) || holder == -1 || !at_war(i, holder)) release_prisoners(i, j);
        }
    }
}

}  // namespace ardensk
