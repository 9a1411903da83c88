// The computer player's reinforcement phase: its place in the order of
// moves, the garrisons of its capital, ports, conquered minors and
// threatened cities, the units and factors it brings out of the force pool,
// and its leaders; then the reinforcements of the minors it holds.
#include <cstring>
#include <initializer_list>
#include <string>

#include "ai/economy/assign_leaders.h"
#include "ai/economy/garrison_factors.h"
#include "ai/economy/place_leaders.h"
#include "ai/economy/reinforcement_steps.h"
#include "ai/knowledge/city_boxes.h"
#include "ai/knowledge/fixed_lists.h"
#include "ai/moves/move_order.h"
#include "ai/phase_entries.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/fleet_refit.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/movement/unit_moves.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/unit_in_supply.h"
#include "rules/units/factor_shifts.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

// Great Britain's corps that guard the home isles in the opening years.
constexpr int kBritishHomeGuard = 47;

// The initializer_list only views its numbers and does not own them. The rows of kGarrisonedPorts
// are built in place at namespace scope, so their numbers last as long as the table; a PortList
// made inside a function and handed out would be left pointing at nothing.
struct PortList {
    int nation;
    std::initializer_list<int> ports;
};

// The ports each nation keeps a garrison in.
const PortList kGarrisonedPorts[] = {
    {MAJOR_FRANCE, {117, 93}}, {MAJOR_SPAIN, {79}}, {MAJOR_TURKEY, {572}}, {MAJOR_RUSSIA, {272, 223}},
    {MAJOR_AUSTRIA, {174}},    {7, {77}},           {15, {404}},           {26, {647}},
    {31, {630}},               {33, {416}},         {35, {645}},           {40, {513}},
};

// The minors whose capitals a conqueror garrisons.
constexpr int kConqueredMinors[] = {7, 15, 26, 30, 33, 35, 40};

// A result of 0 or more from unit_in_supply counts as supplied here. The used check comes first so
// that an empty unit slot is not asked about its supply.
bool home_guard_in_supply()
{
    return unit_info.used(kBritishHomeGuard) && unit_in_supply(kBritishHomeGuard) >= 0;
}

// Clients pass through here as well as majors, but only a major gets the "[AI REINFORCE]" line.
void banner(int nation)
{
    const std::string stars(63, '*');
    debug_log("");
    debug_log(stars);
    if (is_major_power(nation)) debug_log("[AI REINFORCE]");
    debug_log(bounded_text("Reinforcing Nation = %s (%s/%d)", nation_info[nation].name, month_name(game_state.month),
                           game_state.year));
    debug_log(stars);
}

// Minors are turned away here; the capital of a minor that has no garrison is looked after later
// by city_garrisons.
void capital_garrison(int nation)
{
    if (!is_major_power(nation)) return;
    // Before 1807 the home guard corps stands in for the capital's garrison as long as it is in
    // supply. From 1807 on, or once the corps is gone or cut off, the garrison is placed like any
    // other major's.
    if (nation == MAJOR_GREAT_BRITAIN && game_state.year < 1807 && home_guard_in_supply()) return;
    ai_place_garrison_factors(nation, nation_info[nation].capital_area);
}

// France's last stand of 1813: the city of area 696 passes to a garrison of
// nation 33 and the French corps holding it goes to the force pool.
void france_in_1813(int nation)
{
    constexpr int kArea = kChristiania;
    constexpr int kCorps = 262;
    constexpr int kGarrisonNation = kDenmark;
    if (nation != MAJOR_FRANCE || game_state.year != 1813 || is_computer_player(nation) != 1) return;
    // The corps must still stand in the area, so a second call in the same year does nothing once
    // the corps has moved to the force pool.
    if (!unit_info.used(kCorps) || unit_info[kCorps].area != kArea || !ainfo.valid_index(kArea)) return;
    // Five factors of room for each point of city size: a city of size 2 gives a garrison of size
    // 10, of which five infantry are then filled.
    const int size = 5 * ainfo[kArea].city_size;
    const int garrison = create_garrison(find_garrison_class(kGarrisonNation), kGarrisonNation, kArea, size, size);
    if (garrison >= 0) set_current_factor(garrison, FACTOR_INFANTRY, 5);
    COUNTER& corps = unit_info[kCorps];
    // The infantry and cavalry are cleared before the move, so the corps goes back to the pool
    // without them.
    corps.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    corps.factors[FACTOR_CAVALRY][COUNTER::factor_current] = 0;
    move_unit(kCorps, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
}

void port_garrisons(int nation)
{
    // Great Britain is handled apart from the table because one of its ports depends on the home
    // guard; it has no row in kGarrisonedPorts.
    if (nation == MAJOR_GREAT_BRITAIN) {
        ai_place_garrison_factors(nation, 122);
        ai_place_garrison_factors(nation, 120);
        // Area 80 goes without only in 1805 while the home guard is in supply; in other years, or
        // without that corps, it gets its garrison too.
        if (!(game_state.year == k1805 && home_guard_in_supply())) ai_place_garrison_factors(nation, 80);
        return;
    }
    for (const PortList& list : kGarrisonedPorts) {
        if (list.nation != nation) continue;
        for (int port : list.ports) ai_place_garrison_factors(nation, port);
    }
}

void conquered_minor_capitals(int nation)
{
    for (int minor : kConqueredMinors) {
        // The tie is read from the minor's own record toward the nation, not the other way round.
        if (!nation_info.used(minor) || nation_info[minor].relation[nation] != RELATION_CONQUERED) continue;
        ai_place_garrison_factors(nation, nation_info[minor].capital_area);
    }
}

// The tie is read from the home nation's side. An area whose nation entry names no used nation
// counts as not held.
bool holds_home_nation_of(int nation, int area)
{
    const int home = ainfo[area].nation;
    if (!nation_info.used(home)) return false;
    const int tie = nation_info[home].relation[nation];
    return tie == RELATION_FREE_STATE || tie == RELATION_DEPENDANT || tie == RELATION_CONQUERED;
}

void city_garrisons(int nation)
{
    const int capital = nation_info[nation].capital_area;
    for (int area = 0; area < kAreaCount; ++area) {
        const AINFO& a = ainfo[area];
        // Besieged cities are passed over, even the nation's own capital.
        if (a.city_controller != nation || a.siege != 0) continue;
        const bool no_garrison = find_nation_garrison_in_area(nation, area) < 0;
        const bool own_capital = area == capital && no_garrison;
        // A garrison already standing rules out both cases. The nation's own capital needs nothing
        // more, while the capital of a nation it holds also needs friendly factors in range.
        const bool held_capital = is_capital_area(area) == 1 && holds_home_nation_of(nation, area) && no_garrison &&
                                  ai_friendly_factors_in_range(nation, area) > 0;
        if (!own_capital && !held_capital) continue;
        if (ai_place_garrison_factors(nation, area) > 0)
            debug_log(bounded_text("%s Creating Garrison In %s", nation_info[nation].name, a.name));
    }
}

// The nation's own ports, and those of major powers that it holds.
bool is_port_of(int nation, int area)
{
    const AINFO& a = ainfo[area];
    if (a.port == PORT_NONE) return false;
    return a.nation == nation || (is_major_power(a.nation) && a.controller == nation);
}

void fleet_port_garrisons(int nation)
{
    for (int area = 0; area < kAreaCount; ++area) {
        if (!is_port_of(nation, area)) continue;
        // A port earns a garrison by holding the nation's fleets or by having a ship build under
        // way; an empty, idle port is passed over.
        if (count_nation_fleets_in_area(nation, area) > 0 || port_ship_build_state(area) != 0)
            ai_place_garrison_factors(nation, area);
    }
}

void threatened_cities(int nation)
{
    for (int area = 0; area < kAreaCount; ++area) {
        const AINFO& a = ainfo[area];
        // A province whose capital area is 0 counts as having no capital, and its areas are
        // skipped.
        if (!province_info.valid_index(a.province) || province_info[a.province].capital_area == 0) continue;
        const bool home = a.nation == nation || (is_major_power(a.nation) && a.controller == nation);
        // "None" is the stored name of an area without a city, so the text is compared rather than
        // a flag.
        if (!home || std::strcmp(a.city_name, "None") == 0 || a.city_controller != nation) continue;
        if (ai_friendly_factors_in_range(nation, area) > 0) ai_place_garrison_factors(nation, area);
    }
}

// The steps up to the threatened cities; false when a refused placement
// ended the phase.
bool place_forces(int nation)
{
    // Cleared before any step runs, so it is reset even when a later step ends the phase early.
    nation_info[nation].mutual_dow = 0;
    ai_change_move_order(nation);
    capital_garrison(nation);
    france_in_1813(nation);
    port_garrisons(nation);
    conquered_minor_capitals(nation);
    city_garrisons(nation);
    // Only this step, the insurrection and the pool units can end the phase. The garrison steps
    // carry on whatever their placements return.
    if (!ai_british_home_defence(nation)) return false;
    ai_fill_corps_near_depots(nation);
    ai_refit_fleets_in_port(nation);
    // The order matters: when the insurrection step fails, the pool units are not tried at all.
    if (!ai_raise_insurrection(nation) || !ai_place_pool_units(nation)) return false;
    fleet_port_garrisons(nation);
    ai_convert_left_over_factors(nation);
    threatened_cities(nation);
    return true;
}

}  // namespace

void ai_play_client_reinforcements(int major)
{
    if (!nation_info.valid_index(major)) return;
    for (int client : nation_info.used_indices()) {
        if (is_major_power(client) || controlling_power(client) < 0) continue;
        const int tie = nation_info[client].relation[major];
        if (tie != RELATION_FREE_STATE && tie != RELATION_DEPENDANT) continue;
        // The client leaves its city boxes before its own phase runs, so its garrison steps see
        // the areas after that move.
        ai_leave_city_boxes(client, -1);
        ai_play_reinforcements(client);
    }
}

void ai_play_reinforcements(int nation)
{
    if (!nation_info.used(nation)) return;
    banner(nation);
    // When a placement was refused, the leaders are neither placed nor assigned and the empty
    // units are not removed.
    if (!place_forces(nation)) return;
    ai_place_leaders(nation);
    ai_assign_leaders(nation, 0);
    remove_empty_units();
}

}  // namespace ardensk
