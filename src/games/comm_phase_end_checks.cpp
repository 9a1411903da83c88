#include "games/comm_phase_end_checks.h"

#include <cstring>

#include "model/areas/geography.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

template <typename Field>
bool same(const Field& a, const Field& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

int power_of(int nation)
{
    return nation_info.valid_index(nation) ? controlling_power(nation) : -1;
}

bool at_war_with_either(int a, int b)
{
    if (!nation_info.valid_index(a) || !nation_info.valid_index(b)) return false;
    const int pa = power_of(a);
    const int pb = power_of(b);
    return at_war(a, b) || at_war(b, a) || (nation_info.valid_index(pa) && at_war(pa, b)) ||
           (nation_info.valid_index(pb) && at_war(a, pb));
}

// A holder of an area or province passes to another at a phase's end only
// by war (a fall, a conquest), back to the owner by right, or within the
// control of one power (a minor coming under its major, or freed by it).
bool may_pass(int from, int to, int owner)
{
    if (from == to || to == owner || to == -1) return true;
    if (from == -1) return false;
    const int from_power = power_of(from);
    const int to_power = power_of(to);
    return at_war_with_either(from, to) || from_power == to || to_power == from ||
           (from_power >= 0 && from_power == to_power);
}

bool on_the_map(const COUNTER& u)
{
    return u.area >= 0;
}

// Where a phase's end puts another nation's unit: off the map (its pool,
// out of the game, captured), to another box of its area, or a fleet out of
// a port it must leave onto a neighbouring sea. It marches nowhere else.
bool phase_end_may_move(const COUNTER& r, const COUNTER& local)
{
    if (!on_the_map(r) || r.area == local.area) return true;
    if (!on_the_map(local) || local.slot != AREALOC_PORT || !ainfo.used(r.area)) return false;
    return ainfo[r.area].is_sea != 0 && border_type(local.area, r.area) != BORDER_NONE;
}

}  // namespace

bool phase_end_may_change_unit(const COUNTER& r, const COUNTER& local)
{
    if (!local.in_use() || r.nation != local.nation || r.class_index != local.class_index) return false;
    if (!on_the_map(local) && on_the_map(r)) return false;
    if (!phase_end_may_move(r, local)) return false;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        const int highest = local.factors[t][COUNTER::factor_maximum];
        const int now = r.factors[t][COUNTER::factor_current];
        if (r.factors[t][COUNTER::factor_maximum] != highest || now > highest) return false;
        if (on_the_map(r) && now > local.factors[t][COUNTER::factor_current]) return false;
    }
    return true;
}

bool phase_end_may_delete_unit(int unit)
{
    const COUNTER* local = unit_info.find(unit);
    if (local == nullptr || !local->in_use() || unit_kind(unit) == UNIT_KIND_GARRISON) return true;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        if (local->factors[t][COUNTER::factor_current] > 0) return false;
    return true;
}

bool phase_end_may_change_area(const AINFO& r, const AINFO& local)
{
    return may_pass(local.nation, r.nation, local.nation) && may_pass(local.controller, r.controller, r.nation) &&
           may_pass(local.city_controller, r.city_controller, r.nation);
}

bool phase_end_may_change_province(const PROVINCE& r, const PROVINCE& local)
{
    return same(r.name, local.name) && may_pass(local.owner, r.owner, local.owner) &&
           may_pass(local.controller, r.controller, r.owner);
}

bool phase_end_may_change_nation(const NATION& r, const NATION& local)
{
    return r.id == local.id && same(r.name, local.name) && r.kind == local.kind &&
           same(r.special_rules, local.special_rules) && r.color == local.color && r.vp_target == local.vp_target &&
           r.vp_target_alternate == local.vp_target_alternate && same(r.creation_rights, local.creation_rights) &&
           same(r.kingdom_provinces, local.kingdom_provinces) && r.naval_warnings_off == local.naval_warnings_off &&
           r.show_conquered == local.show_conquered && r.show_free_states == local.show_free_states &&
           r.show_home_nation == local.show_home_nation;
}

}  // namespace ardensk
