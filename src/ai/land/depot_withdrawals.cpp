// The first half of the computer's depot review: depots standing where the
// rules or good sense forbid are withdrawn, and each remaining one is tried
// by rebuilding the supply network without it.
#include <string>
#include <vector>

#include "ai/land/depots.h"
#include "ai/land/depot_terms.h"
#include "ai/knowledge/unit_odds.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/force_pools.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/movement/unit_moves.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/depot_sea_access.h"
#include "rules/supply/supply_cost.h"
#include "rules/supply/supply_network.h"

namespace ardensk {

namespace {

constexpr int kSerbia = 40;  // Turkey keeps its depots there while at war with it

std::vector<int> depots_on_map(int nation)
{
    std::vector<int> depots;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation == nation && unit_kind(unit) == UNIT_KIND_DEPOT && ainfo.used(u.area)) depots.push_back(unit);
    }
    return depots;
}

int home_of(int depot)
{
    return ainfo[unit_info[depot].area].nation;
}

// The depot's infantry and militia go back to the pool for next turn.
void give_back_factors(int nation, int depot)
{
    COUNTER& d = unit_info[depot];
    for (int type : {FACTOR_INFANTRY, FACTOR_MILITIA}) {
        std::int8_t& current = d.factors[type][COUNTER::factor_current];
        if (current > 0) (void)force_pool_add(nation, game_state.turn + 1, type, current);
        current = 0;
    }
}

void withdraw(int nation, int depot, const std::string& line)
{
    give_back_factors(nation, depot);
    debug_log(line);
    (void)move_unit(depot, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
}

const char* name_of(int depot)
{
    return get_unit_display_name(depot);
}

void withdraw_from_neutral_minors(int nation)
{
    for (int depot : depots_on_map(nation)) {
        const int home = home_of(depot);
        const int kind = nation_kind_of(home);
        if (unit_info[depot].supply_state >= 1) continue;
        if ((kind != NATION_KIND_MINOR && kind != NATION_KIND_CREATABLE) || controlling_power(home) != -1) continue;
        withdraw(nation, depot, bounded_text("<DELDEPOT> %s FROM NEUTRAL MINOR %s", name_of(depot), nation_name_of(home)));
    }
}

void withdraw_redundant(int nation)
{
    for (int depot : depots_on_map(nation)) {
        const int area = unit_info[depot].area;
        const bool lone = count_depots_in_area(nation, area) <= 1 && sum_enemy_land_factors_in_area(nation, area) == 0;
        if (lone || ai_depot_kept_by_alliance(nation, depot)) continue;
        withdraw(nation, depot, bounded_text("<DELDEPOT> %s REDUNDANT", name_of(depot)));
    }
}

void withdraw_from_forced_access(int nation)
{
    for (int depot : depots_on_map(nation)) {
        const int home = home_of(depot);
        if (ai_depot_kept_by_alliance(nation, depot) || !nation_info.valid_index(home)) continue;
        if (nation_info[nation].access[home] <= 1) continue;
        withdraw(nation, depot,
                 bounded_text("<DELDEPOT> %s FROM FORCED ACCESS NATION %s", name_of(depot), nation_name_of(home)));
    }
}

void withdraw_from_enemy_majors(int nation)
{
    for (int depot : depots_on_map(nation)) {
        const int home = home_of(depot);
        if (ai_depot_kept_by_alliance(nation, depot) || !is_major_power(home) || !at_war(nation, home)) continue;
        if (enemy_strength_in_nation(nation, home) >= 1) continue;
        withdraw(nation, depot, bounded_text("<DELDEPOT> %s FROM %s", name_of(depot), nation_name_of(home)));
    }
}

struct SupplyFigures {
    int out_of_chain = 0;
    int cost = 0;
    int unsupplied = 0;
};

SupplyFigures rebuilt_supply(int nation)
{
    clear_supply_network();
    build_supply_network(nation);
    update_nation_supply(nation);
    return {count_depots_out_of_chain(nation), compute_supply_cost(nation), count_unsupplied_corps(nation)};
}

// Depots that stand without trial: those a threatened army leans on, port
// depots the sea supply hangs on, Turkey's in Serbia at war, and the key
// areas.
bool stays_untried(int nation, int depot, int area)
{
    const int threat = ai_enemy_land_threat(nation, area);
    const int odds = ai_unit_odds(nation, depot);
    if (threat != 0) {
        const int limit = nation == MAJOR_FRANCE ? (ai_depot_late_war() ? 3 : 4) : 3;
        if (odds < limit) return true;
    }
    if (ainfo[area].port != PORT_NONE && check_depot_sea_access(nation, area) >= 0) return true;
    if (nation == MAJOR_TURKEY && at_war(MAJOR_TURKEY, kSerbia) && ainfo[area].nation == kSerbia) return true;
    return ai_depot_kept_area(nation, area);
}

// France deep in Russia keeps no lone depot behind it outside Russia.
bool france_deep_in_russia(int nation, int area)
{
    return nation == MAJOR_FRANCE && at_war(MAJOR_FRANCE, MAJOR_RUSSIA) &&
           enemy_strength_in_nation(MAJOR_FRANCE, MAJOR_RUSSIA) != 0 && ainfo[area].nation != MAJOR_RUSSIA &&
           count_nation_units_all_boxes(nation, area, 0) <= 1;
}

// One depot tried: the supply figures with it (`with`, those the last trial
// left) against those without it. Answers the figures the next trial
// starts from: `with` when the depot is put back, else those without it.
SupplyFigures try_without(int nation, int depot, const SupplyFigures& with)
{
    const int area = unit_info[depot].area;
    (void)move_unit(depot, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    const SupplyFigures left = rebuilt_supply(nation);
    SupplyFigures without = left;
    const int threat = ai_enemy_land_threat(nation, area);
    bool danger = ai_depot_ratio_too_high(nation, threat, threat / ai_depot_own_strength(nation, area));
    int gathered = count_nation_units_all_boxes(nation, area, 0) + ai_adjacent_corps_count(nation, area);
    if (france_deep_in_russia(nation, area)) {
        gathered = 0;
        --without.out_of_chain;
        without.cost = with.cost;
        danger = true;
    }
    const bool needed = with.out_of_chain < without.out_of_chain ||
                        (ai_depot_supplied(nation, area) > 0 && without.cost != with.cost) ||
                        with.unsupplied < without.unsupplied || (gathered > 1 && !danger);
    if (needed) {
        (void)move_unit(depot, area, AREALOC_FIELD_FIRST);
        return with;
    }
    give_back_factors(nation, depot);
    // The trial's move to the pool has marked the depot.
    debug_log(bounded_text("<DELDEPOT> (UNIT)%d (AREA)%s", depot, ainfo[area].name));
    return left;
}

// The figures with the depots are reckoned once and then carried from
// trial to trial: a depot put back leaves the map as it was, one given up
// leaves it as its trial found it, so reckoning them again gives the same.
void try_each_depot(int nation)
{
    bool tried = false;
    SupplyFigures with{};
    for (int depot : depots_on_map(nation)) {
        if (ai_depot_kept_by_alliance(nation, depot) || stays_untried(nation, depot, unit_info[depot].area)) continue;
        if (!tried) with = rebuilt_supply(nation);
        with = try_without(nation, depot, with);
        tried = true;
    }
    // The supply marks of the corps go back to the depots that stand.
    if (tried) (void)rebuilt_supply(nation);
}

}  // namespace

void ai_withdraw_depots(int nation)
{
    if (!nation_info.used(nation)) return;
    withdraw_from_neutral_minors(nation);
    withdraw_redundant(nation);
    withdraw_from_forced_access(nation);
    withdraw_from_enemy_majors(nation);
    try_each_depot(nation);
}

}  // namespace ardensk
