/*
 * Combines the stored area and unit records with diplomacy, special rules and the threat measure
 * to answer questions about one area. The functions do not call each other and keep no state
 * between calls; a bad nation or area number gives the same answer as finding nothing. The last of
 * them is more than a question: when its conditions hold, it also brings waiting units back
 * through return_off_map_units.
 */
#include "rules/areas/area_rule_queries.h"

#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/queries/rules_library.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/diplomacy/area_entry_status.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"

namespace ardensk {

using namespace area_scan;

namespace {


// An ally's capital is safe when its own factors there reach the threat in
// range of it.
bool capital_safe(int ally)
{
    // Field and city factors are added together, and a tie is enough: 10 held against 10 in range
    // counts as safe.
    const int capital = nation_info[ally].capital_area;
    const int held = sum_own_field_land_factors(ally, capital) + sum_own_city_land_factors(ally, capital);
    return held >= ai_friendly_factors_in_range(ally, capital);
}

// A minor's area also counts for the power that controls the minor. The area's own controller
// field is not consulted.
bool area_of(int nation, int area)
{
    const int owner = ainfo[area].nation;
    return owner == nation || controlling_power(owner) == nation;
}

}  // namespace

int sum_allied_field_factors_free(int nation, int area)
{
    if (!nation_info.valid_index(nation)) return 0;
    int sum = 0;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        const int a = u.nation;
        if (!unit_is_kind(unit, UNIT_KIND_CORPS) || !in_field_box(u) || belongs_to(u, nation)) return;
        if (relation_of(nation, a) != RELATION_ALLIED) return;
        // Corps in their own capital count without the safety test, which is asked only for corps
        // standing elsewhere.
        if (nation_info[a].capital_area == area || capital_safe(a)) sum += land_factors(u);
    });
    return sum;
}

int neighbour_port_access(int nation, int area)
{
    if (!ainfo.valid_index(area) || !nation_info.valid_index(nation)) return 0;
    int best = 0;
    for (int next : ainfo[area].neighbours) {
        if (!ainfo.valid_index(next) || ainfo[next].port == PORT_NONE) continue;
        const int holder = ainfo[next].city_controller;
        const int toward = relation_of(nation, holder);
        // The nation's own city passes before any relation is weighed; for another holder, -1 is
        // turned away like neutrality and war.
        if (holder != nation && (toward == -1 || toward == RELATION_NEUTRAL || toward == RELATION_WAR)) continue;
        const int status = get_area_entry_status(nation, next);
        // A friendly port settles the answer at once, while a neutral minor's is only remembered,
        // since a later neighbour may still give 1.
        if (status == ENTRY_FRIENDLY) return 1;
        if (status == ENTRY_NEUTRAL_MINOR) best = 2;
    }
    return best;
}

int find_sea_link_to_enemy_neighbour(int nation, int area)
{
    if (!ainfo.valid_index(area) || !nation_info.valid_index(nation) || !area_of(nation, area)) return -1;
    const bool british = ainfo[area].nation == MAJOR_GREAT_BRITAIN || ainfo[area].controller == MAJOR_GREAT_BRITAIN;
    for (int next : ainfo[area].neighbours) {
        if (!ainfo.valid_index(next) || border_type(area, next) != BORDER_STRAIT) continue;
        const int b = ainfo[next].nation;
        // War with a minor alone is not enough: its controlling power must be at war with the
        // nation too.
        if (!at_war(nation, b) || !(is_major_power(b) || at_war(nation, controlling_power(b)))) continue;
        bool pressed = count_enemy_corps_in_area(nation, area) != 0 || count_enemy_corps_in_area(nation, next) != 0;
        if (!pressed && british)
            pressed = ai_friendly_factors_in_range(nation, area) != 0 || ai_friendly_factors_in_range(nation, next) != 0;
        if (!pressed) continue;
        // When no sea touches both ends, the search goes on with the next strait neighbour.
        for (int sea : ainfo[area].neighbours)
            if (ainfo.valid_index(sea) && sea != next && ainfo[sea].is_sea != 0 && border_type(next, sea) != BORDER_NONE)
                return sea;
    }
    return -1;
}

int release_reserves_on_entry(int nation, int /*ignored*/, int area)
{
    if (!ainfo.valid_index(area)) return 0;
    int waiting = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area == LOCATION_FORCE_POOL && unit_has_special_type(unit, SPECIAL_INSURRECTION) &&
            (current_factor(u, FACTOR_INFANTRY) > 0 || current_factor(u, FACTOR_MILITIA) > 0))
            ++waiting;
    }
    const int m = ainfo[area].nation;
    if (!nation_info.valid_index(m) || nation_special_rule(m, SPECIAL_RULE_INSURRECTION) == 0) return 0;
    // The area's own nation entering releases nothing, however many units wait.
    if (find_insurrection_area(m, area) < 0 || nation == m || waiting <= 0) return 0;
    return_off_map_units(m);
    return 1;
}

}  // namespace ardensk
