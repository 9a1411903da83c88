// The second half of the computer's depot review: new depots where its
// corps gather in supply, where the nearest depot lies far, at the key
// areas of the scenario and along the road to the nearest enemy capital;
// then depots carried into the enemy ports its corps have taken, fed from
// a port of its own across the sea.
#include <initializer_list>

#include "ai/land/depots.h"
#include "ai/land/depot_terms.h"
#include "ai/knowledge/unit_odds.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/tables/game_definition_record.h"
#include "rules/areas/ai_routes.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/depot_placement.h"
#include "rules/areas/depot_routes.h"
#include "rules/economy/nation_unit_searches.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/sea_supply.h"

namespace ardensk {

namespace {

bool one_of(int area, std::initializer_list<int> areas)
{
    for (int a : areas)
        if (a == area) return true;
    return false;
}

// France fighting inside Russia leans less on depots in the peninsula.
int peninsula_discount(int nation, int area)
{
    const int home = ainfo[area].nation;
    const bool deep = nation == MAJOR_FRANCE && at_war(MAJOR_FRANCE, MAJOR_RUSSIA) &&
                      strength_in_nation_territory(MAJOR_FRANCE, MAJOR_RUSSIA) > 0;
    return deep && (home == MAJOR_SPAIN || home == kPortugal) ? 1 : 0;
}

// Puts one of the nation's waiting depots into the area; false once none
// is left, which ends the pass.
bool place_one(int nation, int area)
{
    const int depot = depot_off_board(nation);
    if (depot == -1) return false;
    if (place_depot(nation, area, -1) != kPlacementDone) return true;
    debug_log(bounded_text("<PLACEDEPOT> (UNIT)%d (AREA)%s", depot, ainfo[area].name));
    if (nation == MAJOR_FRANCE && (area == 216 || area == 244))
        ++unit_info[depot].factors[FACTOR_MILITIA][COUNTER::factor_current];
    return true;
}

// The placement rule shared by the passes: the depot that supplies the area
// is costly enough (`extra` added to its figure) and not in the area, or no
// depot supplies it, or the road to the enemy capital runs through it.
bool wants_depot(int nation, int area, int extra, int route_area, bool forced)
{
    int distance = -1;
    const int k = forced ? -1 : ai_depot_range(nation, area, distance);
    return (k + extra > 2 && distance > 0) || k == -1 || area == route_area;
}

bool pass_gathering_corps(int nation, int route_area)
{
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].is_sea != 0) continue;
        const int need = ai_depot_need(nation, area) + (ai_depot_besieged_by_own_side(nation, area) ? 1 : 0);
        if (need < 2 || ai_depot_besieged_by_other_side(nation, area)) continue;
        if (ai_depot_minor_closed(nation, area) || ai_depot_supplied(nation, area) <= 0) continue;
        if (ai_depot_corps_odds_too_long(nation, area)) continue;
        if (wants_depot(nation, area, 0, route_area, false) && !place_one(nation, area)) return false;
    }
    return true;
}

bool pass_far_from_depots(int nation, int route_area)
{
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].nation < 0 || sum_enemy_land_factors_in_area(nation, area) > 0) continue;
        const int rows = ai_depot_second_pass_rows(nation, area);
        const int need = ai_depot_need(nation, area) + 2 * rows - peninsula_discount(nation, area) +
                         (ai_depot_besieged_by_own_side(nation, area) ? 1 : 0);
        if (need < 1 || ai_depot_besieged_by_other_side(nation, area) || ai_depot_minor_closed(nation, area)) continue;
        int depot_area = -1;
        if (ai_depot_supplied(nation, area) < 0 || nearest_depot_route(nation, area, area, depot_area) < 2) continue;
        if (ai_depot_corps_odds_too_long(nation, area)) continue;
        if (wants_depot(nation, area, 0, route_area, rows > 0) && !place_one(nation, area)) return false;
    }
    return true;
}

bool taken_in_home_pass(int nation, int area)
{
    const int home = ainfo[area].nation;
    if ((home == nation || (home >= 0 && controlling_power(home) == nation)) && ai_depot_city_held(nation, area))
        return true;
    if (nation == MAJOR_FRANCE && at_war(MAJOR_FRANCE, MAJOR_RUSSIA) &&
        enemy_strength_in_nation(MAJOR_FRANCE, MAJOR_RUSSIA) != 0 && one_of(area, {214, 216, 244, 280}))
        return true;
    return nation == MAJOR_GREAT_BRITAIN && at_war(MAJOR_SPAIN, MAJOR_FRANCE) && one_of(area, {77, 33});
}

int home_pass_supplied(int nation, int area)
{
    if (nation == MAJOR_FRANCE && one_of(area, {214, 216, 244, 280, 763})) return 1;
    if (nation == MAJOR_GREAT_BRITAIN && one_of(area, {77, 33})) return 1;
    return ai_depot_supplied(nation, area);
}

bool pass_home_areas(int nation, int route_area)
{
    for (int area : ainfo.used_indices()) {
        if (sum_enemy_land_factors_in_area(nation, area) > 0 || !taken_in_home_pass(nation, area)) continue;
        if (ai_depot_besieged_by_other_side(nation, area)) continue;
        int depot_area = -1;
        const int route = nearest_depot_route(nation, area, area, depot_area);
        if (home_pass_supplied(nation, area) < 0 || (route != -1 && route < 1)) continue;
        const int need = ai_depot_need(nation, area) + ai_adjacent_corps_count(nation, area) +
                         4 * ai_depot_third_pass_rows(nation, area) - peninsula_discount(nation, area);
        if (need < 1) continue;
        const bool bare = sum_own_field_land_factors(nation, area) == 0 && (route == 1 || route == 2);
        int p = need / 2 + (bare ? 0 : 1);
        if (p <= 0) continue;
        const int threat = ai_enemy_land_threat(nation, area);
        int ratio = threat / ai_depot_own_strength(nation, area);
        if (nation == MAJOR_RUSSIA && at_war(MAJOR_RUSSIA, MAJOR_TURKEY) && one_of(area, {219, 222})) {
            p = 3;
            ratio = 1;
        }
        if (ai_depot_ratio_too_high(nation, threat, ratio)) continue;
        if (wants_depot(nation, area, p, route_area, false) && !place_one(nation, area)) return false;
    }
    return true;
}

// A captured enemy port the nation holds with an unmoved corps, open to the
// sea and without a friendly depot yet.
bool is_captured_port(int nation, int area)
{
    const AINFO& a = ainfo[area];
    if (a.port == PORT_NONE || a.portblockade != 0 || !ai_depot_city_held(nation, area)) return false;
    if (find_depot_unit_in_area(nation, area) != -1 || a.nation == nation) return false;
    if (!at_war(nation, a.nation) && !at_war(nation, a.controller)) return false;
    return find_unmoved_land_unit(nation, area) > 0;
}

bool send_waiting_depot(int nation, int area)
{
    const int depot = depot_off_board(nation);
    return depot != -1 && move_unit(depot, area, AREALOC_FIELD_FIRST) != 0;
}

}  // namespace

void ai_place_depots(int nation)
{
    if (!nation_info.used(nation)) return;
    const int route_area = ai_route_to_enemy_capital(nation, -1);
    if (!pass_gathering_corps(nation, route_area)) return;
    if (!pass_far_from_depots(nation, route_area)) return;
    (void)pass_home_areas(nation, route_area);
}

int ai_manage_depots(int nation)
{
    if (!nation_info.used(nation)) return -1;
    ai_withdraw_depots(nation);
    ai_place_depots(nation);
    return ai_place_forward_depots(nation);
}

int ai_place_forward_depots(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    int& stored = game_context.computer_play.forward_depot_counts[nation];
    if (current_phase_type() != PHASE_LAND_MOVE) {
        stored = -1;
        return -1;
    }
    int placed = 0;
    for (int area : ainfo.used_indices()) {
        if (!is_captured_port(nation, area)) continue;
        const int supply_port = find_sea_supply_port(nation, area);
        if (supply_port <= 0) continue;
        if (count_depots_in_area(nation, supply_port) == 0) (void)send_waiting_depot(nation, supply_port);
        if (count_depots_in_area(-1, area) == 0 && send_waiting_depot(nation, area)) ++placed;
    }
    stored = placed == 0 ? -1 : placed;
    return stored;
}

}  // namespace ardensk
