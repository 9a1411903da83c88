#include "ai/naval/gathering_choice.h"

#include <algorithm>
#include <initializer_list>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/areas/port_blockades.h"
#include "model/queries/calendar.h"
#include "model/queries/carried_depots.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/ai_naval_reach.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

using area_scan::current_factor;
constexpr int kStraitsMouth = kMalta;  ///< where fleets of the Mediterranean side gather
constexpr int kHomeWaters = kGibraltar;  ///< where British fleets of the Channel side gather
constexpr int kRussianNorth = kStPetersburg;
constexpr int kRussianSouth = kSevastopol;
constexpr int kBalticSide = kStPetersburg;  ///< the two seas a fleet never crosses between in one gathering
constexpr int kSouthernSide = kConstantinople;
constexpr int kFrenchNorth = kCopenhagen;
constexpr int kFrenchSouth = kTunis;
constexpr int kCrossingDistance = 1500;
constexpr int kRussianReach = 1000;
constexpr int kStraitsReach = 950;

bool in(int value, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Nations whose waters send British fleets to the straits, and those whose
// waters send them home.
constexpr std::initializer_list<int> kSouthernOwners = {4, 26, 27, 39, 40, 41, 42, 65, 74, 75};
constexpr std::initializer_list<int> kSouthernOwnersOfMissions = {26, 27, 39, 40, 41, 42, 65, 74, 75};
constexpr std::initializer_list<int> kNorthernOwners = {12, 28, 29, 30, 31, 37, 38, 43, 44, 45};

int heavy(const COUNTER& u) { return current_factor(u, FACTOR_HEAVY_SHIPS); }
int transports(const COUNTER& u) { return current_factor(u, FACTOR_TRANSPORTS); }

bool has_port(int area) { return ainfo[area].port != PORT_NONE; }
bool blockaded_port(int area) { return has_port(area) && ainfo[area].portblockade == 1; }
int owner(int area) { return ainfo[area].nation; }

bool britain(int nation) { return nation == MAJOR_GREAT_BRITAIN; }
bool british_computer(int nation) { return britain(nation) && is_computer_player(nation) == 1; }
int british_strategy() { return ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy; }

// A British fleet in home waters: off the British Isles or in 120 or 122.
bool british_home_waters(int area) { return area < 20 || area == 120 || area == 122; }

// Britain's army guarded by its fleets there: plain corps with more than
// five infantry and militia factors.
bool british_corps_guarded(int area)
{
    return count_plain_corps(MAJOR_GREAT_BRITAIN, area) > 0 &&
           sum_field_infantry_militia(MAJOR_GREAT_BRITAIN, area) > 5;
}

bool enemy_heavy_in_channel_approaches()
{
    for (int area : {93, 92, 641})
        if (sum_enemy_factor_type_unless_blockaded(MAJOR_GREAT_BRITAIN, area, FACTOR_HEAVY_SHIPS) > 0) return true;
    return false;
}

bool within(int area, int centre, int distance) { return area_distance(area, centre) <= distance; }

// A fleet on one side of a pair of seas is not sent to the other side.
bool crosses(int from, int to, int side_a, int side_b)
{
    return (within(from, side_a, kCrossingDistance) && within(to, side_b, kCrossingDistance)) ||
           (within(from, side_b, kCrossingDistance) && within(to, side_a, kCrossingDistance));
}

bool forbidden_crossing(int nation, int from, int to)
{
    if (in(nation, {MAJOR_GREAT_BRITAIN, MAJOR_TURKEY, MAJOR_RUSSIA}) && crosses(from, to, kBalticSide, kSouthernSide))
        return true;
    return nation == MAJOR_FRANCE && crosses(from, to, kFrenchNorth, kFrenchSouth);
}

bool frozen(int area)
{
    return ainfo[area].weather_zone == WEATHER_ZONE_1 && current_season() == SEASON_WINTER;
}

// The fleets the gathering for a target the Russians watch must come from.
bool russian_fleet_too_far(int target, int from, bool mission)
{
    if (mission ? target == kRussianNorth : in(target, {272, 235, 416, 654, 665}))
        return !within(from, kRussianNorth, kRussianReach);
    if (mission ? target == kRussianSouth : in(target, {222, 223})) return !within(from, kRussianSouth, kRussianReach);
    return false;
}

// The redirections of the target by where the fleet stands.
void redirect(FleetGathering& g, int from, bool mission)
{
    // Fleets inside the straits gather at their mouth whoever sends them.
    if ((g.sea == 120 || g.sea == 122) && (from == 735 || from == 736)) g.sea = kStraitsMouth;
    if (britain(g.nation) && (g.sea == 120 || g.sea == 122)) {
        if (in(owner(from), mission ? kSouthernOwnersOfMissions : kSouthernOwners)) g.sea = kStraitsMouth;
    }
    if (britain(g.nation) && (g.sea == 120 || g.sea == 122)) {
        if (in(owner(from), kNorthernOwners) || from == 92 || from == 93) g.sea = kHomeWaters;
    }
    if (britain(g.nation) && british_home_waters(from)) {
        const int s = owner(g.sea);
        if (in(s, kSouthernOwners) || in(s, kNorthernOwners) || in(g.sea, {92, 93, 641})) g.sea = kHomeWaters;
    }
    if (mission && britain(g.nation) && g.target == 122 && in(from, {3, 698, 699, 701, 702, 703})) g.sea = 697;
}

int naval_search(int from, int to, int type, int nation)
{
    int length = 0;
    return find_path(from, to, type, nation, -1, length);
}

// The route toward the target into the path buffer: forward; else found
// from the target back and reversed; else from the first neighbour that
// gives a route the fleet's points pay for. A fleet for which no search
// finds a route is not taken: what a failed search leaves in the buffer
// does not lead to the target.
bool find_route(const FleetGathering& g, int unit)
{
    const COUNTER& u = unit_info[unit];
    path_clear();
    path_append(u.area);
    if (naval_search(u.area, g.sea, PATH_NAVAL, g.nation) >= 0) return true;
    path_clear();
    path_append(g.sea);
    if (naval_search(g.sea, u.area, PATH_NAVAL_TO_PORT, u.nation) >= 0) {
        path_reverse();
        return true;
    }
    for (int neighbour : ainfo[u.area].neighbours) {
        if (!ainfo.valid_index(neighbour)) continue;
        path_clear();
        path_append(u.area);
        if (path_append(neighbour) < 0) continue;
        if (naval_search(neighbour, g.sea, PATH_NAVAL, g.nation) >= 0 && path_cost(u.nation) < u.movement_points)
            return true;
    }
    return false;
}

// A human nation's fleets gather only out of ports.
bool human_fleet_in_port(int nation, const COUNTER& u)
{
    return is_computer_player(nation) == 1 || has_port(u.area);
}

bool route_affordable(int unit)
{
    const COUNTER& u = unit_info[unit];
    return path_cost(u.nation) <= u.movement_points && get_blockading_nation(unit) == -1;
}

bool gathering_fleet(int nation, const COUNTER& u, int unit, bool free_state_needed)
{
    if (unit_kind(unit) != UNIT_KIND_FLEET) return false;
    if (u.nation == nation) return true;
    return controlling_power(u.nation) == nation && (!free_state_needed || free_state_status(u.nation) >= 0);
}

// Britain in 1805 keeps the fleets that guard its army at home (tests on
// the fleet's own area).
bool british_guard_kept(const FleetGathering& g, const COUNTER& u)
{
    if (!britain(g.nation) || game_state.year != k1805) return false;
    if (heavy(u) < 6 || heavy(u) > 10 || !british_corps_guarded(u.area)) return false;
    if (u.area != 122 && u.area != kHomeWaters) return true;
    const bool threatened = has_port(g.sea) || count_enemy_mobile_fleets(g.nation, g.sea) > 0;
    const int season = current_season();
    return threatened && (season == SEASON_WINTER || season == SEASON_SPRING);
}

// The British rules of the one-source gathering that leave a fleet, by
// the fleet's area, the year and the grand strategy.
bool british_fleet_kept(FleetGathering& g, const COUNTER& u)
{
    const int year = game_state.year;
    if (british_computer(g.nation) && in(g.sea, {93, 92, 641})) {
        if (heavy(u) == 0 && enemy_heavy_in_channel_approaches()) return true;
        if (british_home_waters(u.area)) g.sea = kHomeWaters;
    }
    if (british_computer(g.nation) && g.sea == kHomeWaters && year > k1812 && heavy(u) == 0 &&
        count_nation_heavy_fleets(MAJOR_GREAT_BRITAIN, kHomeWaters) == 0)
        return true;
    if (!britain(g.nation)) return false;
    if (british_guard_kept(g, u)) return true;
    if (year == k1805 && u.area == kHomeWaters && g.sea == 122 && enemy_heavy_in_channel_approaches() &&
        british_strategy() == 1)
        return true;
    if (year == k1805 && u.area > 721 && heavy(u) >= 6 && heavy(u) <= 10 && british_strategy() == 2) return true;
    return year > k1812 && u.area == kHomeWaters && g.sea == 122 && british_corps_guarded(kHomeWaters) &&
           count_enemy_mobile_fleets(g.nation, g.sea) > 0 && british_strategy() == 2 &&
           sum_field_infantry_militia(MAJOR_GREAT_BRITAIN, kHomeWaters) / 2 < heavy(u);
}

// Rules of both forms: fleets with a depot aboard or in frozen seas, and
// fleets in port when the mode keeps them there.
bool left_for_cargo_or_weather(const COUNTER& u, int unit)
{
    return get_carried_depot(unit) != -1 || frozen(u.area);
}

bool left_in_port_by_mode(const FleetGathering& g, const COUNTER& u) { return g.mode == 2 && has_port(u.area); }

bool transport_only_left(const FleetGathering& g, int unit)
{
    return is_transport_only(unit) != -1 && g.transport != 1;
}

}  // namespace

int gathering_fleet_strength(const COUNTER& fleet)
{
    return heavy(fleet) * 2 + current_factor(fleet, FACTOR_LIGHT_SHIPS) + transports(fleet) / 2;
}

int enemy_heavy_ships_at(int nation, int area)
{
    int sum = 0;
    area_scan::each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (unit_kind(unit) != UNIT_KIND_FLEET) return;
        const bool enemy = area_scan::lent(u) ? area_scan::broad_war(nation, u.lender) : at_war(nation, u.nation);
        if (enemy) sum += heavy(u);
    });
    return sum;
}

FleetChoice one_source_choice(FleetGathering& g, int unit)
{
    COUNTER& u = unit_info[unit];
    const int n = g.nation;
    if (u.movement_points <= 0 || u.intercept_mode != -1) return FleetChoice::leave;
    if (britain(n) && in(g.sea, {92, 93, 641}) && u.area < 20 && game_state.year == k1805 &&
        current_season() == SEASON_WINTER)
        return FleetChoice::leave;
    if (!gathering_fleet(n, u, unit, true) || u.area != g.source || u.movement_points != u.movement)
        return FleetChoice::leave;
    if (u.area == g.sea) {
        u.intercept_mode = g.sea;
        u.movement_points = 0;
        return FleetChoice::leave;
    }
    if (n == MAJOR_RUSSIA && russian_fleet_too_far(g.sea, u.area, false)) return FleetChoice::leave;
    if (heavy(u) == 0) {
        if (g.enemy_heavy > 0 && !blockaded_port(g.sea) && g.gathered <= g.wanted / 2) return FleetChoice::leave;
        if (has_port(g.sea) && ai_minor_allowed(n, owner(g.sea)) > 0 && sum_field_infantry_militia(n, g.sea) > 0)
            return FleetChoice::leave;
    }
    if (british_fleet_kept(g, u)) return FleetChoice::leave;
    if (g.transport == 1 && heavy(u) == 0 && transports(u) == 0) return FleetChoice::leave;
    if (blockaded_port(g.sea)) {
        const int blockader = port_blockader(g.sea);
        if (u.nation != blockader && !at_war(u.nation, blockader)) return FleetChoice::leave;
    }
    if (transport_only_left(g, unit)) return FleetChoice::leave;
    redirect(g, u.area, false);
    if (left_for_cargo_or_weather(u, unit)) return FleetChoice::leave;
    if (forbidden_crossing(n, u.area, g.sea) || left_in_port_by_mode(g, u)) return FleetChoice::leave;
    if (has_port(g.sea) && heavy(u) > 0 && g.wanted < 2 && enemy_naval_strength(n, g.sea) > 0)
        return FleetChoice::leave;
    if (!find_route(g, unit) || !human_fleet_in_port(n, u) || !route_affordable(unit)) return FleetChoice::leave;
    return FleetChoice::take;
}

FleetChoice mission_choice(FleetGathering& g, int unit)
{
    const COUNTER& u = unit_info[unit];
    const int n = g.nation;
    const int year = game_state.year;
    if (!gathering_fleet(n, u, unit, false) || u.area != g.source || blockaded_port(u.area) || u.movement_points <= 0)
        return FleetChoice::leave;
    if (!is_major_power(u.nation) && has_port(u.area) && owner(u.area) == u.nation && owner(g.sea) != u.nation)
        return FleetChoice::leave;
    if (britain(n) && u.area == kHomeWaters) {
        if (sum_enemy_factor_type_unless_blockaded(MAJOR_GREAT_BRITAIN, 93, FACTOR_HEAVY_SHIPS) > 0)
            return FleetChoice::leave;
        const bool guarded = british_corps_guarded(kHomeWaters) && british_strategy() == 2;
        if (year == k1805 && heavy(u) < 11) {
            if (guarded && has_port(g.sea) && count_enemy_mobile_fleets(n, g.sea) > 0) return FleetChoice::leave;
            if (g.sea == 122 && (guarded || ai_friendly_naval_reach(MAJOR_GREAT_BRITAIN, kStraitsMouth) > 10))
                return FleetChoice::leave;
        }
    }
    if (britain(n) && g.sea == kHomeWaters && u.area < 20 && year == k1805 && current_season() == SEASON_WINTER)
        return FleetChoice::leave;
    if (n == MAJOR_RUSSIA && russian_fleet_too_far(g.sea, u.area, true)) return FleetChoice::leave;
    if (g.enemy_heavy > 0 && heavy(u) == 0) return FleetChoice::leave;
    if (transport_only_left(g, unit)) return FleetChoice::leave;
    redirect(g, u.area, true);
    if (left_for_cargo_or_weather(u, unit)) return FleetChoice::leave;
    if (g.mode == 1 && !within(u.area, kStraitsMouth, kStraitsReach)) return FleetChoice::leave;
    if (left_in_port_by_mode(g, u)) return FleetChoice::leave;
    if (!find_route(g, unit) || !human_fleet_in_port(n, u)) return FleetChoice::leave;
    // A fleet in a safe port beside the target is as good as there already.
    if (has_port(u.area) && enemy_naval_strength(n, u.area) == 0 && border_type(u.area, g.sea) != -1)
        return FleetChoice::end_source;
    return route_affordable(unit) ? FleetChoice::take : FleetChoice::leave;
}

}  // namespace ardensk
