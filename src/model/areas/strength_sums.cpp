/*
 * Measures a nation's strength by adding up factors over the unit table. The unit sums share
 * sum_units, which takes one function to choose the units and another to value them, so the
 * functions below differ mainly in those two. Reinforcements come from the force pool instead, and
 * nation_factor_total adds city room to its unit sum. A unit's area below 0 means it is not on the
 * map, so the choosing functions test that before they look up the area.
 */
#include "model/areas/strength_sums.h"

#include <functional>

#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/force_pools.h"
#include "model/areas/geography.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

using area_scan::belongs_to;
using area_scan::broad_war;
using area_scan::land_factors;
using area_scan::maximum_factor;
using area_scan::ship_strength;

constexpr int kAreaOfNavalWatch = kConstantinople;  ///< the sea the computer player keeps its fleets near
constexpr int kNavalWatchRange = 1500;  ///< how near, in map pixels
constexpr int kLowestCountedLocation = LOCATION_ANTI_PIRACY;  ///< losses count from area -4 up

// Cossacks and Freikorps stand outside these sums.
bool is_special(int unit)
{
    return unit_has_special_type(unit, SPECIAL_COSSACK) == 1 || unit_has_special_type(unit, SPECIAL_FREIKORPS) == 1;
}

bool regular_corps(int unit) { return unit_kind(unit) == UNIT_KIND_CORPS && !is_special(unit); }

// The owner is the area's nation, not its controller, so land held by someone else still counts as
// its owner's.
int owner_of(int area) { return ainfo.valid_index(area) ? ainfo[area].nation : -1; }

// Sum of `value` over the used units that pass `accept`.
int sum_units(const std::function<bool(int, const COUNTER&)>& accept, const std::function<int(const COUNTER&)>& value)
{
    int sum = 0;
    for (int unit : unit_info.used_indices())
        if (accept(unit, unit_info[unit])) sum += value(unit_info[unit]);
    return sum;
}

int fleets_at_sea(int nation, const std::function<bool(const COUNTER&)>& near)
{
    return sum_units(
        [&](int unit, const COUNTER& u) {
            // The area test must come before near(u) and the ainfo lookup, since both use the area
            // number.
            if (u.nation != nation || u.area < 0 || unit_kind(unit) != UNIT_KIND_FLEET || !near(u)) return false;
            const AINFO& a = ainfo[u.area];
            // Only a fleet inside the port box of a blockaded port is left out; one in another box
            // of the same area still counts.
            return !(u.slot == AREALOC_PORT && a.port != PORT_NONE && a.portblockade != 0);
        },
        ship_strength);
}

int pool_due(int nation, int first_type, int last_type)
{
    if (!nation_info.valid_index(nation)) return 0;
    int sum = 0;
    // Both ends of the type range are included, and each type is counted as of the current turn.
    for (int t = first_type; t <= last_type; ++t) sum += force_pool_count(nation, game_state.turn, t);
    return sum;
}

}  // namespace

// The category is compared directly with the unit kind, so kForceCorps and kForceFleets must keep
// the same values as the corps and fleet kinds. A fleet with 3 heavy and 2 light ships adds 2 x 3
// + 2 = 8.
int sum_forces(int nation, int category)
{
    return sum_units(
        [&](int unit, const COUNTER& u) { return u.nation == nation && u.area >= 0 && unit_kind(unit) == category; },
        [&](const COUNTER& u) { return category == kForceCorps ? land_factors(u) : ship_strength(u); });
}

// Each unit adds its maximum less what it has now. A fleet with maxima of 5 heavy and 2 light
// ships is worth 12 at full strength; at a present strength of 8 it adds 4. Unlike sum_forces,
// this also takes in units at the off-map locations -4 to -1.
int sum_force_losses(int nation, int category)
{
    return sum_units(
        [&](int unit, const COUNTER& u) {
            return u.nation == nation && u.area >= kLowestCountedLocation && unit_kind(unit) == category;
        },
        [&](const COUNTER& u) {
            if (category != kForceCorps)
                return 2 * maximum_factor(u, FACTOR_HEAVY_SHIPS) + maximum_factor(u, FACTOR_LIGHT_SHIPS) - ship_strength(u);
            int missing = 0;
            for (int t = FACTOR_GUARD; t <= FACTOR_ARTILLERY; ++t) missing += maximum_factor(u, t) - area_scan::current_factor(u, t);
            return missing;
        });
}

int nation_factor_total(int nation, int factor_type)
{
    if (!nation_info.valid_index(nation) || factor_type < 0 || factor_type >= FACTOR_TYPE_COUNT) return 0;
    const bool creatable = nation_info[nation].kind == NATION_KIND_CREATABLE;
    int total = sum_units(
        [&](int, const COUNTER& u) {
            if (u.area == LOCATION_OUT_OF_GAME || u.slot == LOCATION_OUT_OF_GAME) return false;
            // A creatable state counts its own units even while they are lent, and the lender
            // counts them too, so such a unit enters both totals.
            return (u.nation == nation && (u.lender == -1 || creatable)) || u.lender == nation;
        },
        [&](const COUNTER& u) { return maximum_factor(u, factor_type); });
    if (factor_type != FACTOR_INFANTRY && factor_type != FACTOR_MILITIA) return total;
    for (int a : ainfo.used_indices()) {
        if (ainfo[a].controller != nation || ainfo[a].city_size <= 0) continue;
        // A city of size 3 has 5 x 3 = 15 places; with 9 factors inside it adds 6. An overfull
        // city adds nothing rather than lowering the total. The same room goes into the infantry
        // and the militia figure, so adding the two counts it twice.
        const int room = 5 * ainfo[a].city_size - sum_box_land_factors(a, -1);
        if (room > 0) total += room;
    }
    return total;
}

int sum_fleets_at_sea(int nation, int flag)
{
    if (flag == 0) return 0;
    return fleets_at_sea(nation, [](const COUNTER&) { return true; });
}

int sum_fleets_near_area_572(int nation, int flag)
{
    if (flag == 0) return 0;
    // The range includes its end: a fleet at exactly 1500 still counts.
    return fleets_at_sea(nation,
                         [](const COUNTER& u) { return area_distance(u.area, kAreaOfNavalWatch) <= kNavalWatchRange; });
}

int reinforcements_due(int nation) { return pool_due(nation, FACTOR_GUARD, FACTOR_ARTILLERY); }

int naval_reinforcements_due(int nation) { return pool_due(nation, FACTOR_HEAVY_SHIPS, FACTOR_TRANSPORTS); }

// The units are those of the first argument and the land that of the second, so swapping the two
// asks a different question.
int enemy_strength_in_nation(int nation, int enemy)
{
    if (nation == enemy || !broad_war(enemy, nation)) return 0;
    return sum_units(
        [&](int unit, const COUNTER& u) {
            return u.nation == nation && u.area >= 0 && regular_corps(unit) && owner_of(u.area) == enemy;
        },
        land_factors);
}

int enemy_strength_in_province(int nation, int province)
{
    if (!nation_info.valid_index(nation) || !province_info.valid_index(province)) return 0;
    return sum_units(
        [&](int unit, const COUNTER& u) {
            // War is judged by the unit's own nation; its lender is not looked at here.
            return u.area >= 0 && regular_corps(unit) && ainfo[u.area].province == province &&
                   broad_war(nation, u.nation);
        },
        land_factors);
}

int defender_strength(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    return sum_units(
        [&](int unit, const COUNTER& u) {
            if (u.area < 0 || is_special(unit)) return false;
            const int kind = unit_kind(unit);
            if (kind != UNIT_KIND_CORPS && kind != UNIT_KIND_GARRISON) return false;
            // Units that do not belong to the nation still count when their nation is allied to
            // it.
            if (!belongs_to(u, nation) && relation_of(nation, u.nation) != RELATION_ALLIED) return false;
            // Both fields must name the nation, so its land under another controller is left out,
            // and so is foreign land it controls.
            return ainfo[u.area].nation == nation && ainfo[u.area].controller == nation;
        },
        land_factors);
}

int strength_in_nation_territory(int nation, int other)
{
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(other)) return 0;
    return sum_units(
        [&](int unit, const COUNTER& u) {
            // The slot is tested as well as the area, so a unit with a negative slot is not
            // counted even if its area is valid.
            return u.area >= 0 && u.slot >= 0 && regular_corps(unit) && belongs_to(u, nation) &&
                   owner_of(u.area) == other;
        },
        land_factors);
}

}  // namespace ardensk
