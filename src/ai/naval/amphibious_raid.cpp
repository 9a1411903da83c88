/*
 * Sends a fleet with troops aboard from a port of the nation's side to the sea beside an
 * enemy-held area. ai_amphibious_raid drops targets that are not to be raided, asks
 * ai_find_raid_start for a port, fleet and sea, and only then loads, stacks and moves. The search
 * tests each port in the same order: the port itself, a fleet, a corps stronger than the garrison,
 * a sea route. The route tests share the global path buffer and reach table, so raid_sea must work
 * out the reach of the chosen fleet before route_within_reach reads it.
 */
#include "ai/naval/amphibious_raid.h"

#include "ai/answers/transport_fleet.h"
#include "ai/knowledge/fixed_lists.h"
#include "ai/moves/unit_moves.h"
#include "ai/naval/amphibious_assessment.h"
#include "ai/naval/amphibious_operation.h"
#include "ai/naval/amphibious_sailing.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_record.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/areas/reach_table.h"
#include "model/headlines/debug_log.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/areas/reach_search.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "rules/phases/game_state_record.h"

namespace ardensk {

namespace {

constexpr int kRaidDistance = 1000;  ///< furthest a raid port may lie from the raided area (map pixels)
constexpr int kFirstSpecialType = 1;
constexpr int kLastSpecialType = 5;

// The nation's side is the nation itself and those whose controlling power it is; ports and corps
// of both count.
bool own_side(int nation, int other) { return other == nation || controlling_power(other) == nation; }
int current(const COUNTER& u, int type) { return u.factors[type][COUNTER::factor_current]; }

// A port of the nation's side, open and usable in this season, where its
// fleets and plain corps stand, in a major's land or one it holds.
bool usable_port(int nation, int port, int raid_area)
{
    const AINFO& a = ainfo[port];
    if (a.port == PORT_NONE || ai_port_blockaded(port) || !own_side(nation, a.controller)) return false;
    if (a.weather_zone == WEATHER_ZONE_1 && area_scan::is_winter_month(game_state.month)) return false;
    if (nation_has_fleet_in_area(nation, port) != 1 || count_plain_corps(nation, port) <= 0) return false;
    // Holding the port is not enough: the land's owner must be a major power, or a minor the
    // nation has as a free state or a conquest.
    const int owner = a.nation;
    const int held = relation_of(nation, owner);
    if (!is_major_power(owner) && held != RELATION_FREE_STATE && held != RELATION_CONQUERED) return false;
    return area_distance(port, raid_area) <= kRaidDistance;
}

int raid_fleet(int nation, int port)
{
    // An escort fleet is preferred; a transport fleet is looked for only when there is none.
    const int escort = ai_pick_escort_fleet(nation, port, kFleetScoreShips);
    return escort != -1 ? escort : ai_pick_transport_fleet(nation, port, kFleetScoreShips);
}

// The threat near the port leaves it free to send its corps away.
bool port_safe(int nation, int port)
{
    int danger = ai_friendly_factors_in_range(nation, port);
    // Once Great Britain is judged safe at home the count is set to 0, so its port passes whatever
    // was found in range.
    if (nation == MAJOR_GREAT_BRITAIN && ai_britain_safe_at_home()) danger = 0;
    return danger <= 0;
}

bool special(int unit)
{
    for (int type = kFirstSpecialType; type <= kLastSpecialType; ++type)
        if (unit_has_special_type(unit, type) == 1) return true;
    return false;
}

// A corps of the nation's side in the port that can sail with the fleet
// and outnumbers the enemy in the raided city; -1 when none.
int raid_corps(int nation, int port, int fleet, int raid_area)
{
    if (!port_safe(nation, port)) return -1;
    const int garrison = sum_enemy_city_factors(nation, raid_area);
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit)) continue;
        const COUNTER& u = unit_info[unit];
        if (u.area != port || !own_side(nation, u.nation) || unit_kind(unit) != UNIT_KIND_CORPS || special(unit) ||
            u.movement == 0)
            continue;
        const int infantry = current(u, FACTOR_INFANTRY);
        // Before 1813 a corps needs some infantry and at least a fifth of its maximum, in whole
        // numbers: with a maximum of 12 the bar is 12 / 5 = 2, so 1 is too few and 2 will do. From
        // 1813 militia alone can qualify.
        if (game_state.year < 1813 &&
            (infantry <= 0 || infantry < u.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] / 5))
            continue;
        if (fleet_carry_capacity(fleet, unit) == -1) continue;
        // The corps must be strictly stronger: against a garrison of 8, 5 infantry and 3 militia
        // fail, 6 and 3 pass. The caller only uses the fact that such a corps exists; what goes
        // aboard is settled by the loading step.
        if (garrison < infantry + current(u, FACTOR_MILITIA)) return unit;
    }
    return -1;
}

// Whether a sea route from s1 to s2 lies within the fleet's reach.
bool route_within_reach(int nation, int fleet, int from, int to)
{
    int length = 0;
    path_clear();
    path_append(from);
    int found = find_path(from, to, PATH_NAVAL_TO_PORT, nation, -1, length);
    // When the way out finds nothing the search is run from the far end. A path found like that
    // runs backwards, so it is turned round before use if the target is in the reach table.
    if (found == kPathNotFound) {
        path_clear();
        path_append(to);
        found = find_path(to, from, PATH_NAVAL_TO_PORT, nation, -1, length);
        if (found >= 0 && reach_table[to] >= 0) path_reverse();
    }
    if (found == kPathNotFound && reach_table[to] == -1) return false;
    path_drop_redundant_steps();
    const COUNTER& f = unit_info[fleet];
    // The path begins at the sea beside the port, and one point is added to its cost: a cost of 6
    // fits a movement of 7, a cost of 7 does not. A reach table entry of 0 or more is enough by
    // itself, even when no path was found.
    return path_cost(f.nation) + 1 <= f.movement || reach_table[to] >= 0;
}

// The sea off the raided area the fleet can get to from the port; -1 none.
int raid_sea(int nation, int port, int fleet, int raid_area)
{
    COUNTER& f = unit_info[fleet];
    const int points = f.movement_points;
    // Reach is worked out from the fleet's full movement, not the points it has left. The real
    // points are put back at once, so a port that is turned down leaves its fleet as it was.
    f.movement_points = f.movement;
    compute_reachable_areas(fleet);
    f.movement_points = static_cast<std::int8_t>(points);
    for (int s1 : ainfo[port].neighbours) {
        if (!ainfo.valid_index(s1) || ainfo[s1].is_sea != 1) continue;
        for (int s2 : ainfo[raid_area].neighbours) {
            if (!ainfo.valid_index(s2) || ainfo[s2].is_sea != 1) continue;
            // The first pair of seas that works ends the search, in neighbour order; it need not
            // be the shortest route.
            if (route_within_reach(nation, fleet, s1, s2)) return s2;
        }
    }
    return -1;
}

}  // namespace

RaidStart ai_find_raid_start(int nation, int raid_area)
{
    for (int port = 0; port < kAreaCount; ++port) {
        if (!usable_port(nation, port, raid_area)) continue;
        const int fleet = raid_fleet(nation, port);
        // Unit number 0 is treated like -1, as no fleet.
        if (fleet == -1 || fleet == 0) continue;
        if (raid_corps(nation, port, fleet, raid_area) == -1) continue;
        const int sea = raid_sea(nation, port, fleet, raid_area);
        if (sea != -1) return {port, fleet, sea};
    }
    return {};
}

void ai_amphibious_raid(int nation, int raid_area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(raid_area)) return;
    if (enemy_naval_strength(nation, raid_area) == 0 && sum_enemy_city_factors(nation, raid_area) == 0) return;
    if (nation == MAJOR_GREAT_BRITAIN && game_state.year == k1805 && (raid_area == 400 || raid_area == 404))
        return;
    const RaidStart start = ai_find_raid_start(nation, raid_area);
    if (start.fleet == -1) return;
    // Loading comes before any movement, so when nothing goes aboard the raid ends here with the
    // fleet not yet sent out.
    if (ai_load_for_landing(start.fleet, raid_area, "Could Not Load Transport (Not Enough Trn Factors?)",
                            "<AMPHIB RAID OP CANCELED>") <= 0)
        return;
    ai_form_fleet_stack(nation, start.fleet);
    ai_move_unit(nation, start.fleet, start.sea);
    debug_log(bounded_text("Moving Amphib Raid Fleet %s To %s", unit_info[start.fleet].name, ainfo[start.sea].name));
    // The points are taken even if the fleet stopped short: unlike ai_sail_transports, the raid
    // neither tries the move again nor places the fleet at sea by hand.
    unit_info[start.fleet].movement_points = 0;
}

}  // namespace ardensk
