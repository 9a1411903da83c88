/*
 * Puts the units marked on a list screen onto the map and decides whether a given unit may stand
 * in a given area. The placing walk handles one mark at a time: special-unit check and refill,
 * then the placement test, then the move itself, stopping at the first refusal. The test builds
 * its verdict in layers, from political rules through builds-phase and naval rules to setup
 * exceptions, and a later layer can overturn an earlier one, so their order matters. Phase, year
 * and current nation come from the shared game state.
 */
#include "dialogs/listed_unit_placement.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/areas/area_unit_sums.h"
#include "model/context/developer_dice_switches.h"
#include "model/context/game_context.h"
#include "model/queries/calendar.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/session/systems_test_log.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/area_rule_queries.h"
#include "rules/diplomacy/area_entry_status.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/factor_operations.h"
#include "rules/units/special_unit_areas.h"

namespace ardensk {

namespace {
constexpr int kJanuary = 0;
constexpr int kFrenchFleetMinor = kHolland;  ///< the minor whose fleets France places in its own ports in 1805
constexpr std::array<int, 6> k1813SetupNations = {3, 20, 23, 63, 64, 67};
constexpr int kForcePool = -5;
constexpr int kOffMap = -1;

bool is_minor(int nation) { return nation_info.used(nation) && nation_info[nation].kind == NATION_KIND_MINOR; }
bool not_major(int nation) { return nation_info.used(nation) && nation_info[nation].kind != NATION_KIND_MAJOR; }
bool has_city(const AINFO& a) { return std::strcmp(a.city_name, "None") != 0 && a.city_name[0] != '\0'; }
bool newly_controlled(int nation) { return nation_info.used(nation) && nation_info[nation].newly_controlled == 1; }

// A special unit outside setup phases: its home-area code, -1 when it may
// go there. Then it is brought to strength as its kind is raised.
int special_unit_check_and_refill(int unit, int area, bool setup)
{
    const bool cossack = unit_has_special_type(unit, SPECIAL_COSSACK) != 0;
    const bool freikorps = unit_has_special_type(unit, SPECIAL_FREIKORPS) != 0;
    const bool feudal = unit_has_special_type(unit, SPECIAL_FEUDAL) != 0;
    const bool insurrection = unit_has_special_type(unit, SPECIAL_INSURRECTION) != 0;
    const bool no_transfer = unit_has_special_type(unit, SPECIAL_NO_FACTOR_TRANSFER) != 0;
    if (!(cossack || freikorps || feudal || insurrection || no_transfer)) return -1;
    // During setup the home-area test is skipped, so a special unit can then be refused only by
    // the ordinary placement rules.
    if (!setup) {
        const int code = check_special_unit_area(unit, area);
        if (code != -1) return code;
    }
    // Feudal units are refilled only in January or during setup. A unit whose only special type is
    // insurrection passes the area test but is not refilled here.
    if (cossack || freikorps || no_transfer || (feudal && (game_state.month == kJanuary || setup)))
        refill_unit_factors(unit);
    return -1;
}

// Whether the unit's nation may stand in the area by the political rules:
// its own, its free state's, with access, or a partner's.
bool political_placement(int v, int n, int c)
{
    // For an area whose nation is not a minor, partner stays that nation and code stays 0, so the
    // last tests compare the unit with the area's own nation.
    int partner = n;
    int code = 0;
    if (is_minor(n)) political_status(n, partner, code);
    // Once one of these ties holds, the answer is final: a major power passes, but another nation
    // needs a free state status of 0 or more, or must control the area itself.
    if (relation_of(v, n) == RELATION_FREE_STATE || relation_of(v, c) == RELATION_FREE_STATE || has_access(v, n) == 1 ||
        v == c)
        return is_major_power(v) || free_state_status(v) >= 0 || v == c;
    // Codes 3 and 5 admit the partner's own units. The second half admits units of a nation that
    // is not a major power when the partner controls it, whatever the code.
    if ((v == partner && (code == 3 || code == 5)) || (controlling_power(v) == partner && !is_major_power(v)))
        return true;
    return v == n || v == c;
}

bool builds_phase_placement(bool ok, int v, int n, int area)
{
    // A political refusal ends here, so the newly controlled exception below can lift only the
    // need for a present unit or a city.
    if (!ok) return false;
    ok = count_nation_units_all_boxes(game_state.current_nation, area, 0) > 0 || has_city(ainfo[area]);
    if (newly_controlled(n) || newly_controlled(v)) ok = true;
    // This comes last so that it also overrides the newly controlled exception: a nation that is
    // no major power and no free state stays out of foreign areas unless conquered by the area's
    // nation.
    if (not_major(v) && v != n && relation_of(n, v) != RELATION_CONQUERED && free_state_status(v) < 0) ok = false;
    return ok;
}

bool naval_placement(int unit, int v, int n, int area, bool setup)
{
    const AINFO& a = ainfo[area];
    // The verdict starts again from false, so for fleets and naval leaders the political and
    // builds results count for nothing.
    bool ok = false;
    if (a.port != 0 && get_area_entry_status(v, area) == 1) ok = true;
    // This withdraws only the port permission given above; the two grants that follow can still
    // restore it.
    if (not_major(v) && v != n && relation_of(n, v) != RELATION_CONQUERED) ok = false;
    if (a.port != 0 && at_war(v, a.city_controller) && setup) ok = true;
    // An area without a port needs access to a neighbouring port, and in winter also a weather
    // zone above 1: zone 1 is refused in winter but possible in other seasons.
    if (a.port == 0 && (current_season() != SEASON_WINTER || a.weather_zone > 1) && neighbour_port_access(v, area) == 1)
        ok = true;
    // A leader needs a fleet of its own nation already in the area. Being the last step, this
    // overrules every grant above.
    if (unit_kind(unit) == UNIT_KIND_LEADER && count_nation_fleets_in_area(v, area) < 1) ok = false;
    return ok;
}

bool setup_exception(int unit, int v, int n, int area)
{
    // Each test below is a separate grant, so one match is enough. A result of false does not
    // forbid the placement; the caller keeps its earlier verdict.
    const int year = game_state.year;
    const int current = game_state.current_nation;
    if (not_major(v) && controlling_power(v) == MAJOR_FRANCE && free_state_status(v) != 0 &&
        unit_kind(unit) == UNIT_KIND_CORPS && nation_info.used(n) && nation_info[n].kind == NATION_KIND_CREATABLE)
        return true;
    if ((year == 1812 || year == 1813) && n == MAJOR_SPAIN && count_enemy_corps_in_area(current, area) == 0) return true;
    if (year == 1813 && std::find(k1813SetupNations.begin(), k1813SetupNations.end(), n) != k1813SetupNations.end())
        return true;
    if (year == 1813 && current == MAJOR_RUSSIA && unit_has_special_type(unit, SPECIAL_COSSACK) != 0) return true;
    return year == 1805 && current == MAJOR_FRANCE && n == MAJOR_FRANCE && v == kFrenchFleetMinor &&
           unit_kind(unit) == UNIT_KIND_FLEET && ainfo[area].port != 0;
}

void count_placement(int unit)
{
    if (!systems_test_switch_on()) return;
    const int kind = unit_kind(unit);
    if (kind == UNIT_KIND_CORPS) count_systems_test_event(SYSTEMS_TEST_PLACE_CORPS);
    if (kind != UNIT_KIND_FLEET) return;
    count_systems_test_event(SYSTEMS_TEST_PLACE_FLEET);
    const bool port = ainfo.valid_index(Edit_Area) && ainfo[Edit_Area].port != 0;
    count_systems_test_event(port ? SYSTEMS_TEST_PLACE_FLEET_IN_PORT : SYSTEMS_TEST_PLACE_FLEET_OUT_OF_PORT);
}

}  // namespace

int listed_unit_may_stand_in(int unit, int area)
{
    if (!unit_info.used(unit) || !ainfo.valid_index(area)) return 0;
    const AINFO& a = ainfo[area];
    const int n = a.nation;
    const int c = a.controller;
    const int v = unit_info[unit].nation;
    const int kind = unit_kind(unit);
    const int phase = current_phase_type();
    const bool setup = phase == PHASE_SETUP;
    bool ok = political_placement(v, n, c);
    // Units of the current nation in the area open it to corps and leaders despite a political
    // refusal, though the builds rule may still close it.
    if ((kind == UNIT_KIND_CORPS || kind == UNIT_KIND_LEADER) &&
        count_nation_units_all_boxes(game_state.current_nation, area, 1) > 0)
        ok = true;
    if (phase == PHASE_BUILDS) ok = builds_phase_placement(ok, v, n, area);
    if (kind == UNIT_KIND_FLEET || (kind == UNIT_KIND_LEADER && unit_info[unit].naval_flag != 0))
        ok = naval_placement(unit, v, n, area, setup);
    if (setup && setup_exception(unit, v, n, area)) ok = true;
    return ok ? 1 : 0;
}

int place_listed_units_in_area(int screen, int area, int box)
{
    SCREEN* s = screens.find(screen);
    if (s == nullptr || !ainfo.valid_index(area)) return 1;
    const bool setup = current_phase_type() == PHASE_SETUP;
    // The loop takes a reference, so writing -1 clears the mark on the screen itself. A refused
    // unit keeps its mark because the return comes before that write.
    for (int& mark : s->control_mark) {
        const int unit = mark;
        if (unit == -1) continue;
        if (!unit_info.used(unit) || (unit_info[unit].area != kOffMap && unit_info[unit].area != kForcePool)) {
            mark = -1;
            continue;
        }
        const int code = special_unit_check_and_refill(unit, area, setup);
        if (code != -1) return code;
        if (listed_unit_may_stand_in(unit, area) == 0) return 1;
        // Read before the placement, this is the off-map or force-pool code. A unit from the force
        // pool placed in area 40 gets a path that starts -5, 40.
        const int former = unit_info[unit].area;
        if (add_to_area(unit, area, box) != -1) return 1;
        count_placement(unit);
        unit_info[unit].move_path[0] = former;
        unit_info[unit].move_path[1] = area;
        mark = -1;
    }
    return -1;
}

}  // namespace ardensk
