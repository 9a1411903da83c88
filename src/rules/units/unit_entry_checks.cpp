/*
 * Decides whether a unit may be put into an area picked on the map, answering -1 to allow and
 * another number to refuse. check_unit_entry runs the tests from special to general: area limits
 * of certain special units, the depot limit, the port rules for fleets, then the political test in
 * place_is_open, which the builds phase narrows further. The first test that settles the matter
 * returns, so their order is part of the rule. Nothing here changes the game state.
 */
#include "rules/units/unit_entry_checks.h"

#include <cstring>

#include "model/areas/area_depots.h"
#include "model/areas/area_unit_sums.h"
#include "model/queries/calendar.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_rule_queries.h"
#include "rules/diplomacy/area_entry_status.h"
#include "rules/units/special_unit_areas.h"

namespace ardensk {

namespace {

bool holds_or_conquered(int relation) { return relation == RELATION_FREE_STATE || relation == RELATION_CONQUERED; }

// The area's home nation, or the partner that holds a minor home nation.
int answering_home(int home)
{
    // A major, or an index outside the table, answers for itself; for other nations the result
    // stays -1 unless political_status names a partner.
    if (!nation_info.valid_index(home) || is_major_power(home)) return home;
    int partner = -1;
    int code = 0;
    political_status(home, partner, code);
    return partner;
}

bool place_is_open(int n, int area)
{
    const AINFO& a = ainfo[area];
    const int h = answering_home(a.nation);
    const int k = a.controller;
    // Control of the province alone opens nothing: n must also be the area's home nation or its
    // controller.
    const bool controls_province =
        province_info.valid_index(a.province) && province_info[a.province].controller == n;
    return holds_or_conquered(relation_of(h, n)) || holds_or_conquered(relation_of(k, n)) ||
           has_access(n, a.nation) == 1 || (k == h && n == h) ||
           ((n == a.nation || n == k) && controls_province);
}

bool has_city(const AINFO& a) { return std::strcmp(a.city_name, "None") != 0; }

// In the builds phase only some open places take new forces.
bool builds_phase_allows(int n, int area)
{
    const AINFO& a = ainfo[area];
    const int kind = nation_info[n].kind;
    if (kind == NATION_KIND_MINOR) {
        if (a.nation != n) return false;
        // With 1 the minor may use any area of its own, with 0 only one with a city; other values
        // refuse.
        const int fresh = nation_info[n].newly_controlled;
        return fresh == 1 || (fresh == 0 && has_city(a));
    }
    if (kind == NATION_KIND_CREATABLE) return false;
    // The units counted are those of the nation whose turn it is, which need not be n.
    return has_city(a) || count_nation_units_all_boxes(game_state.current_nation, area, 0) > 0;
}

bool fleet_may_enter(int n, int area)
{
    const AINFO& a = ainfo[area];
    if (a.port != PORT_NONE) return get_area_entry_status(n, area) == ENTRY_FRIENDLY || at_war(n, a.city_controller);
    // Without a port, winter closes areas in zones up to WEATHER_ZONE_1; otherwise access through
    // a neighbouring port decides.
    return (current_season() != SEASON_WINTER || a.weather_zone > WEATHER_ZONE_1) &&
           neighbour_port_access(n, area) == 1;
}

}  // namespace

int check_unit_entry(int unit, int area, int extra)
{
    (void)extra;
    if (editor_mode != 0) return -1;
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || !ainfo.valid_index(area) || !nation_info.valid_index(u->nation)) return 1;
    const int n = u->nation;
    const bool setup = current_phase_type() == PHASE_SETUP;
    const bool roams = unit_has_special_type(unit, SPECIAL_COSSACK) ||
                       unit_has_special_type(unit, SPECIAL_FREIKORPS) || unit_has_special_type(unit, SPECIAL_FEUDAL);
    if (roams && !setup) {
        const int special = check_special_unit_area(unit, area);
        // Only a refusal ends the check here; -1 lets the unit go on to the general tests below.
        if (special != -1) return special;
    }
    if (unit_is_kind(unit, UNIT_KIND_DEPOT) && find_depot_unit_in_area(n, area) != -1) return 1;
    // Fleets are settled here, so neither place_is_open nor the builds phase limits apply to them.
    if (unit_is_kind(unit, UNIT_KIND_FLEET)) return fleet_may_enter(n, area) ? -1 : 1;
    if (!place_is_open(n, area)) return 1;
    if (current_phase_type() == PHASE_BUILDS) return builds_phase_allows(n, area) ? -1 : 1;
    return -1;
}

}  // namespace ardensk
