/*
 * Answers two questions about a unit arriving in an area: whether politics lets it in at all, and
 * whether it may go into the city instead of the field. The first rests on admits, which weighs
 * relations, granted access and control for a nation together with its controlling power. The
 * second is a chain of tests in check_area_entry_rules, each with its own negative code, so when
 * several would refuse, the earliest one gives the answer. Both only read the game state.
 */
#include "rules/units/unit_entry_rules.h"

#include <cstring>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/sieges.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"

namespace ardensk {

namespace {

bool opens_to(int relation)
{
    // War opens an area just as friendship does, since an enemy may march in; the relations not
    // listed leave it to access or control.
    return relation == RELATION_ALLIED || relation == RELATION_FREE_STATE || relation == RELATION_DEPENDANT ||
           relation == RELATION_CONQUERED || relation == RELATION_WAR;
}

int access_of(int grantor, int holder)
{
    // Callers pass -1 when a nation has no controlling power, so a bad index has to read as no
    // access and not reach the table.
    if (!nation_info.valid_index(grantor) || !nation_info.valid_index(holder)) return 0;
    return nation_info[grantor].access[holder];
}

// The controller lets the side (a nation and its controlling power) in.
bool admits(int controller, int side)
{
    const int p = controlling_power(side);
    return opens_to(relation_of(controller, side)) || opens_to(relation_of(controller, p)) ||
           access_of(controller, side) > 0 || access_of(controller, p) > 0 || side == controller ||
           (p != -1 && p == controller) || (controller != -1 && controlling_power(controller) == side);
}

}  // namespace

int unit_may_enter_area(int unit, int area)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || !ainfo.valid_index(area)) return -1;
    const int k = ainfo[area].controller;
    if (u->lender == -1) return admits(k, u->nation) ? 1 : -1;
    // A lent unit is judged by its lender first; its present holder counts only through a war with
    // the controller.
    if (admits(k, u->lender)) return 1;
    return at_war_either_way(k, u->nation) ? 1 : -1;
}

namespace {

// The nation that answers for the area and whether the area counts as a
// capital for the access rule.
struct CityHolder {
    int nation;
    bool capital;
};

CityHolder city_holder_of(int area)
{
    const AINFO& a = ainfo[area];
    const int home = a.nation;
    if (is_major_power(home)) {
        // For a major's land the controller answers and the capital is that of the province; for
        // other land it is the home nation's controlling power and that nation's own capital.
        const bool capital = province_info.valid_index(a.province) && province_info[a.province].capital_area == area;
        return {a.controller, capital};
    }
    return {controlling_power(home), nation_info.valid_index(home) && nation_info[home].capital_area == area};
}

// The unit's side takes no part in the siege that B leads.
bool outside_the_siege(int n, int besieger)
{
    return !at_war(n, besieger) && n != besieger && controlling_power(besieger) != n &&
           controlling_power(n) != besieger && same_controller(besieger, n) == -1;
}

// Units held by these two nations are judged by their holder alone.
bool judged_by_holder_only(int nation) { return nation == 76 || nation == 77; }

bool lent_outside_the_siege(const COUNTER& u, int holder, int besieger)
{
    const int lender = u.lender;
    if (lender == -1 || judged_by_holder_only(u.nation)) return false;
    return !at_war(lender, holder) && lender != holder && controlling_power(besieger) != lender &&
           controlling_power(lender) != holder && same_controller(besieger, lender) == -1;
}

bool no_room_in_city(const COUNTER& u, int area)
{
    const int own = area_scan::land_factors(u);
    int held = sum_box_land_factors(area, AREALOC_CITY_FIRST);
    // A unit already in the city must not be counted twice. With city size 2 the limit is 10: if 8
    // factors are inside, 3 of them the unit's own, held becomes 5 and the 3 fit; an outsider with
    // 3 finds room for only 2 and is refused.
    if (u.area == area && u.slot == AREALOC_CITY_FIRST) held -= own;
    return 5 * ainfo[area].city_size - held < own;
}

}  // namespace

int check_area_entry_rules(int unit, int area)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || !ainfo.valid_index(area)) return -2;
    const AINFO& a = ainfo[area];
    const int home = a.nation;
    const int n = u->nation;
    const int side = area_scan::major_of(n);
    // In a setup phase a creatable state's land is open, as is land whose
    // nation has given the unit's nation access.
    if (current_phase_type() == PHASE_SETUP && nation_info.valid_index(home) &&
        (nation_info[home].kind == NATION_KIND_CREATABLE || access_of(home, n) == 1))
        return 1;
    const CityHolder holder = city_holder_of(area);
    if (std::strcmp(a.city_name, "None") == 0) return -2;
    const bool enemies_inside = sum_enemy_city_factors(n, area) > 0;
    // Room matters only when no enemy is inside, so a full city held by the enemy does not give
    // -3.
    if (!enemies_inside && no_room_in_city(*u, area)) return -3;
    const int t = holder.nation;
    const int access = access_of(t, side);
    // All parts must hold for a refusal: the side is neither the holder nor at war with it, nor at
    // war with a minor home nation, the access is 2 to 5, and the area is a capital. Access 1, for
    // example, passes this test.
    if (side != t && !at_war(side, t) && (is_major_power(home) || !at_war(side, home)) && access >= 2 &&
        access <= 5 && holder.capital)
        return -4;
    if (a.siege != 0) {
        // For a lent unit either its nation or its lender standing outside the siege is enough to
        // refuse.
        const int besieger = city_besieger(area);
        if (outside_the_siege(n, besieger) || lent_outside_the_siege(*u, t, besieger)) return -5;
    }
    // Only a special unit facing enemies in the city, with neither own land factors inside nor a
    // friendly mobile corps in the area, falls through to -6.
    if (!enemies_inside || sum_own_city_land_factors(n, area) > 0 || count_friendly_mobile_corps(n, area) > 0 ||
        !area_scan::is_special(unit))
        return 1;
    return -6;
}

}  // namespace ardensk
