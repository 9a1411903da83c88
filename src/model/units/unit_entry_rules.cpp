/*
 * Decides whether a unit may enter an area from the relations and access rights between the area's
 * controller and the unit's holder or lender. Each side is tested together with its controlling
 * power, and a single ground is enough. The city check is separate and looks only at the area's
 * own city data.
 */
#include "model/units/unit_entry_rules.h"

#include <cstring>

#include "model/store/store.h"
#include "rules/nations/nation_queries.h"
#include "rules/nations/relation_reads.h"

namespace ardensk {

namespace {

bool opens_to(int relation)
{
    // War opens an area just as an alliance does; a relation not listed here needs an access right
    // instead.
    return relation == RELATION_ALLIED || relation == RELATION_FREE_STATE || relation == RELATION_DEPENDANT ||
           relation == RELATION_CONQUERED || relation == RELATION_WAR;
}

int access_of(int grantor, int holder)
{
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
    if (admits(k, u->lender)) return 1;
    // A loaned unit whose lender is not let in may still enter when its borrower and the
    // controller are at war.
    return at_war_either_way(k, u->nation) ? 1 : -1;
}

// Least form until the city entry rules are built.
int check_area_entry_rules(int unit, int area)
{
    if (!unit_info.valid_index(unit) || !ainfo.valid_index(area)) return -2;
    const AINFO& a = ainfo[area];
    if (a.loc_pos[AREALOC_CITY_FIRST].x == -1 || std::strcmp(a.city_name, "None") == 0) return -2;
    return 1;
}

}  // namespace ardensk
