/*
 * Sorts an area into one of four entry statuses through a cascade in which the first matching test
 * wins: war first, then the powers behind a nation that is not a major, then ownership, and last
 * the standing of the area's home nation. The controller is settled before any test, and that step
 * can rewrite the province and mark records changed, so asking for a status is not a pure read.
 */
#include "rules/diplomacy/area_entry_status.h"

#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// The controller of the area, repaired from its home nation when it names
// no nation.
int area_controller_repaired(int area)
{
    const AINFO& a = ainfo[area];
    const int controller = a.controller;
    if (nation_info.used(controller)) return controller;
    if (province_info.valid_index(a.province)) {
        province_info[a.province].controller = a.nation;
        mark_province_changed(a.province);
    }
    mark_area_changed(area);
    return a.nation;
}

// An area outside the province table yields -1 in place of a controller.
int province_controller(int area)
{
    const int province = ainfo[area].province;
    return province_info.valid_index(province) ? province_info[province].controller : -1;
}

}  // namespace

int get_area_entry_status(int nation, int area)
{
    if (nation == -1 || !nation_info.valid_index(nation) || !ainfo.valid_index(area)) return ENTRY_CLOSED;
    const int home = ainfo[area].nation;
    const int controller = area_controller_repaired(area);
    const bool major = is_major_power(nation);

    // War with the home nation or the area's controller is not enough; the province's controller
    // must be an enemy too, or the later tests decide.
    if ((at_war(nation, home) || at_war(nation, controller)) && at_war(nation, province_controller(area)))
        return ENTRY_ENEMY;
    if (!major) {
        const int power = controlling_power(nation);
        if (power == controlling_power(home) || power == controlling_power(controller)) return ENTRY_FRIENDLY;
        // Past the shared-power test, a nation that is not a valid free state goes on only if it
        // controls the area itself.
        if (free_state_status(nation) != 1 && nation != controller) return ENTRY_CLOSED;
        if (!is_major_power(controller) && same_controller(controller, nation) == 1) return ENTRY_FRIENDLY;
    }
    const int toward_controller = relation_of(nation, controller);
    if (toward_controller == RELATION_WAR || toward_controller == RELATION_FREE_STATE || nation == controller ||
        nation == home)
        return ENTRY_FRIENDLY;

    const int home_kind = nation_kind_of(home);
    if (home_kind == NATION_KIND_MINOR || home_kind == NATION_KIND_CREATABLE) {
        int partner = -1;
        int code = 0;
        political_status(home, partner, code);
        // These three codes answer before access is looked at, so access to the partner does not
        // change them.
        if (code == RELATION_NEUTRAL || code == RELATION_INFLUENCED || code == RELATION_ALLIED)
            return ENTRY_NEUTRAL_MINOR;
        if (has_access(nation, partner) == 1 || controlling_power(home) == nation) return ENTRY_FRIENDLY;
    } else if (home_kind == NATION_KIND_MAJOR) {
        if (has_access(nation, home) == 1 || has_access(nation, controller) == 1) return ENTRY_FRIENDLY;
        if (!major && has_access(controlling_power(nation), home) == 1) return ENTRY_FRIENDLY;
    }
    return ENTRY_CLOSED;
}

}  // namespace ardensk
