// A garrison is created only where none stands and the city is a capital or
// threatened; an existing garrison is fed by the rules of the caller, for
// infantry and then for militia, each rule that applies drawing its amount.
#include "ai/economy/garrison_factors.h"

#include <algorithm>
#include <cstring>

#include "ai/knowledge/fixed_lists.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"
#include "rules/units/factor_shifts.h"
#include "rules/units/unit_counters.h"
#include "rules/units/unit_factors.h"

namespace ardensk {

namespace {

// The capitals of the minors the computer guards with a small garrison of
// its own once it holds them.
constexpr int kGuardedMinors[] = {7, 15, 26, 30, 33, 35, 40};

bool is_guarded_minor_capital(int area)
{
    for (int minor : kGuardedMinors)
        if (nation_info.used(minor) && nation_info[minor].capital_area == area) return true;
    return false;
}

int due_now(int nation, int type)
{
    return std::max(0, force_pool_count(nation, game_state.turn, type));
}

// What a rule set looks at besides the amounts it names.
struct GarrisonState {
    int nation;
    int area;
    int total;  // current infantry plus militia of the garrison
    int room;   // what the type's capacity still takes
    bool capital;
    bool target_enemy;  // the nation has a guerrilla target enemy
};

// Adds up the amounts of the rules that apply and keeps the last one, which
// the log line shows.
struct RuleTally {
    int& last;
    int drawn = 0;
    void operator()(bool applies, int amount)
    {
        if (!applies) return;
        drawn += amount;
        last = amount;
    }
};

// "All that fit" in a rule's amount.
constexpr int kAllThatFit = 1000;

// The amounts of the reinforcement phase's garrison rules that apply.
int placement_rules(const GarrisonState& g, int& last)
{
    RuleTally rule{last};
    if (is_major_power(g.nation)) {
        const bool blockaded = ainfo[g.area].portblockade != 0;
        rule(g.target_enemy && g.capital, kAllThatFit);
        rule(!g.target_enemy && g.capital && g.total < 15, 1);
        rule(!blockaded && g.total < 10, 1);
        rule(blockaded && g.total < 14, 2);
        rule(blockaded && g.total == 14, 1);
        rule(is_guarded_minor_capital(g.area) && g.total < 5, 1);
        rule(g.nation == MAJOR_GREAT_BRITAIN && is_one_of(g.area, {80, 729}) && g.total < 5, 1);
    } else {
        rule(g.target_enemy && g.capital, kAllThatFit);
        rule(!g.target_enemy && g.capital && g.total < 5, 1);
    }
    return rule.drawn;
}

// The amounts of the rules for the infantry left over.
int left_over_rules(const GarrisonState& g, int& last)
{
    RuleTally rule{last};
    if (is_major_power(g.nation)) {
        rule(g.target_enemy && g.capital, kAllThatFit);
        rule(!g.target_enemy && g.capital && g.total < 15, 1);
        rule(g.target_enemy && !g.capital && g.total < 10 && ai_friendly_factors_in_range(g.nation, g.area) > 5, 1);
        rule(!g.target_enemy && !g.capital && g.total < 5, 2);
        rule(is_guarded_minor_capital(g.area) && g.total < 5, 1);
    } else {
        rule(g.capital && g.total < 10, kAllThatFit);
        rule(!g.capital && g.total < 5, 1);
    }
    return rule.drawn;
}

using RuleSet = int (*)(const GarrisonState&, int&);

int current_of(int unit, int type)
{
    return unit_info[unit].factors[type][COUNTER::factor_current];
}

// Draws up to `count` factors of the type into the garrison, no more than
// its capacity and the pool hold; a garrison that takes any is marked.
int draw_into(int nation, int garrison, int type, int count)
{
    int current = 0;
    int room = 0;
    get_unit_factors(garrison, type, current, room);
    const int amount = std::min({count, room - current, due_now(nation, type)});
    if (amount <= 0) return 0;
    return std::max(0, draw_pool_factors(nation, garrison, type, amount));
}

int top_up(int nation, int area, int garrison, RuleSet rules)
{
    GarrisonState g{nation, area, 0, 0, nation_info[nation].capital_area == area, guerrilla_target_enemy(nation) >= 0};
    int total_drawn = 0;
    for (int type : {FACTOR_INFANTRY, FACTOR_MILITIA}) {
        if (type == FACTOR_MILITIA && due_now(nation, FACTOR_MILITIA) <= 0) continue;
        g.total = current_of(garrison, FACTOR_INFANTRY) + current_of(garrison, FACTOR_MILITIA);
        int last = 0;
        const int wanted = rules(g, last);
        if (wanted <= 0) continue;
        const int drawn = draw_into(nation, garrison, type, wanted);
        total_drawn += drawn;
        debug_log(bounded_text("<ADDFACTORS> (UNIT)%s (TYPE)%d (QTY)%d", unit_info[garrison].name, type, last));
    }
    return total_drawn;
}

bool refused(int nation, int area)
{
    if (!nation_info.used(nation) || !ainfo.valid_index(area)) return true;
    const AINFO& a = ainfo[area];
    if (std::strcmp(a.city_name, "None") == 0 || a.city_controller != nation) return true;
    const int own = sum_own_field_land_factors(nation, area) + sum_own_city_land_factors(nation, area);
    const int enemy = sum_enemy_land_factors_in_area(nation, area) + sum_enemy_city_factors(nation, area);
    if (own == 0 && enemy > 0) return true;
    if (due_now(nation, FACTOR_INFANTRY) + due_now(nation, FACTOR_MILITIA) <= 0) return true;
    return a.siege != 0;
}

int garrison_city(int nation, int area, RuleSet rules)
{
    if (refused(nation, area)) return -1;
    const int existing = find_nation_garrison_in_area(nation, area);
    // Every existing garrison is fed, unit 0 included.
    if (existing >= 0) return top_up(nation, area, existing, rules);
    if (sum_own_city_land_factors(nation, area) != 0) return 0;
    const int home = ainfo[area].nation;
    const bool home_capital = nation_info.valid_index(home) && nation_info[home].capital_area == area;
    if (!home_capital && ai_friendly_factors_in_range(nation, area) <= 0) return 0;
    const int size = 5 * ainfo[area].city_size;
    const int garrison = create_garrison(find_garrison_class(nation), nation, area, size, size);
    if (garrison < 0) return 0;
    const int drawn = draw_into(nation, garrison, FACTOR_INFANTRY, 1) + draw_into(nation, garrison, FACTOR_MILITIA, 1);
    // The garrison is marked from its creation on.
    debug_log(bounded_text("<CREATEGARRISON> (UNIT)%s (QTY)%d", unit_info[garrison].name, drawn));
    return drawn;
}

}  // namespace

int ai_place_garrison_factors(int nation, int area)
{
    return garrison_city(nation, area, placement_rules);
}

int ai_capital_garrison_factors(int nation, int area)
{
    return garrison_city(nation, area, left_over_rules);
}

}  // namespace ardensk
