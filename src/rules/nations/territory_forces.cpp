/*
 * Decides which foreign units must leave an area and sends them out with a headline. A change of
 * relation is worked area by area: evacuation_needed answers -1 for stay or the inside_only flag,
 * which goes straight on to the evacuation. The end of an access is worked unit by unit and
 * concerns city boxes of province capitals. Both read the live relation and controller tables, so
 * the caller must have stored the change first.
 */
#include "rules/nations/territory_forces.h"

#include "model/areas/area_depots.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/movement/area_evacuation.h"
#include "rules/nations/cities_after_side_change.h"

namespace ardensk {

namespace {

bool has_forces_in(int other, int area)
{
    return count_friendly_mobile_corps(other, area) > 0 || find_depot_unit_in_area(other, area) >= 0 ||
           find_nation_garrison_in_area(other, area) >= 0;
}

bool stands_as_free_state_of(int own, int nation)
{
    return relation_of(own, nation) == RELATION_FREE_STATE && free_state_status(own) >= 0;
}

// Whether other may keep its units in the area; -1 they stay, else the
// inside_only flag of the evacuation (1 only the city boxes are cleared).
int evacuation_needed(int nation, int other, int area, bool no_access)
{
    const int ctl = ainfo[area].controller;
    const int own = ainfo[area].nation;
    const bool own_major = is_major_power(own);
    // Land held by the nation or its free state is decided here for good, and the cases below see
    // other land. Without access, other's units still stay if other is at war with the holder, or
    // if it has neither factors nor a depot there. With access 0, peace and 5 factors the result
    // is 0, the whole area evacuated.
    if (ctl == nation || relation_of(nation, ctl) == RELATION_FREE_STATE) {
        const bool stays = !no_access || at_war(other, ctl) ||
                           (sum_nation_factors_in_area(other, area, 0) <= 0 && find_depot_unit_in_area(other, area) < 0);
        return stays ? -1 : 0;
    }
    const bool own_and_held = own == nation && ctl == nation;
    if ((own_and_held || (!own_major && controlling_power(own) == nation)) && no_access) {
        const bool stays = relation_of(own, nation) == RELATION_FREE_STATE && free_state_status(own) < 0;
        return stays ? -1 : 0;
    }
    const bool other_major_held = own != nation && ctl == nation && own_major && no_access;
    if (other_major_held) return 0;
    if (own_and_held || (!own_major && stands_as_free_state_of(own, nation))) return no_access ? 0 : 1;
    return -1;
}

}  // namespace

void evacuate_forces_with_headline(int other, int area, int inside_only)
{
    if (!nation_info.valid_index(other) || !ainfo.valid_index(area)) return;
    // The evacuation writes its destination here. A value that is no valid area afterwards selects
    // the "Removed" headline.
    int to = kEvacuationNoneTaken;
    (void)evacuate_area(other, area, to, inside_only, 1);
    if (ainfo.valid_index(to))
        add_headline(bounded_text("%s Forces In %s Moved To %s", nation_info[other].name, ainfo[area].name,
                                  ainfo[to].name));
    else
        add_headline(bounded_text("%s Forces In %s Removed", nation_info[other].name, ainfo[area].name));
}

void remove_forces_from_territory(int nation, int other)
{
    if (!nation_info.used(nation) || !nation_info.used(other)) return;
    // The access the nation grants to other, read from the nation's own record; the opposite
    // direction plays no part.
    const bool no_access = nation_info[nation].access[other] < 1;
    for (int a : ainfo.used_indices()) {
        // Areas without other's units are passed over, or each would get a headline about forces
        // that were never there.
        if (ainfo[a].is_sea != 0 || !has_forces_in(other, a)) continue;
        const int inside_only = evacuation_needed(nation, other, a, no_access);
        if (inside_only >= 0) evacuate_forces_with_headline(other, a, inside_only);
    }
}

void leave_cities_after_access(int granting, int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        // The unit's box is read afresh on each pass. Once move_out_of_city has brought a city's
        // units out, later units of that city fail this test and the move is not repeated.
        if (!ainfo.valid_index(u.area) || !area_scan::in_city_box(u)) continue;
        if (u.nation != nation && controlling_power(u.nation) != nation) continue;
        const AINFO& area = ainfo[u.area];
        if (!province_info.used(area.province) || province_info[area.province].capital_area != u.area) continue;
        const int own = area.nation;
        // An area belonging to a minor that the granting nation controls counts as well, even when
        // its controller is another nation.
        const bool held_by_granting =
            area.controller == granting ||
            (!is_major_power(own) && (controlling_power(own) == granting || area.controller == granting));
        if (held_by_granting) move_out_of_city(nation, u.area);
    }
}

}  // namespace ardensk
