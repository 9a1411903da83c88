// The need of a choice of corps for an operation, and the small terms its
// passes share: writing and clearing an order, and the kinds of corps.
#include "ai/land/corps_operation_terms.h"

#include <string>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_names.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

using area_scan::current_factor;
using area_scan::maximum_factor;

namespace {
constexpr int kGoalPort = 4;

bool major_or_westphalia(int nation) { return is_major_power(nation) || nation == kPoland; }

// Against a city held by the enemy: the capital of a great power is worth
// three times the factors asked, a lesser capital or a city of a great
// power twice, any other city half as much again.
int need_against_city(const CorpsOperation& op, int enemy_city)
{
    const int f = op.factors;
    int need = 0;
    if (capital_area_of(op.owner) == op.target) {
        need = major_or_westphalia(op.owner) ? 3 * f : 2 * f;
    } else {
        // With 5 factors asked, a city held mostly by a great power needs 10 and any other 7,
        // since the cast drops the half of 7.5.
        const int holder = box_majority_nation(op.target, AREALOC_CITY_FIRST);
        need = holder >= 0 && is_major_power(holder) ? 2 * f : static_cast<int>(f * 1.5L);
    }
    const int allied = sum_allied_city_land_factors(op.nation, op.target);
    // Allied factors in the city replace the multiple worked out above: 4 enemy and 5 allied
    // factors leave 12 - 5 = 7, while 15 allied ones give -3, which becomes 0.
    if (allied > 0) need = 3 * enemy_city - allied;
    if (need < 0) need = 0;
    // Comes last so that it overrides both the multiples and the allied sum: at a port where the
    // range count is 0, the need falls back to the factors asked.
    if (op.goal == kGoalPort && ainfo[op.target].port != 0 &&
        ai_friendly_factors_in_range(op.nation, op.target) == 0)
        need = f;
    return need;
}

}  // namespace


bool is_minor_country(int nation) { return nation_kind_of(nation) == NATION_KIND_MINOR; }

int corps_operation_need(const CorpsOperation& op)
{
    // Has to come before the multiples: a negative request multiplied below would give a negative
    // need, and the searches would stop at once.
    if (op.factors < 0) return kCorpsNeedUnlimited;
    // Enemies counted here decide before the city is looked at: 10 factors asked become 30 against
    // a great power's majority, or at Warsaw while Poland owns it, and 20 otherwise.
    if (sum_enemy_land_factors_in_area(op.nation, op.target) != 0) {
        const int majority = box_majority_nation(op.target, AREALOC_FIELD_FIRST);
        const bool strong = (majority >= 0 && is_major_power(majority)) ||
                            (op.target == kWarsaw && op.owner == kPoland);
        return strong ? 3 * op.factors : 2 * op.factors;
    }
    const int enemy_city = sum_enemy_city_factors(op.nation, op.target);
    if (enemy_city > 0) return need_against_city(op, enemy_city);
    return op.factors;
}

CorpsOperation start_corps_operation(int nation, int target_nation, int target_area, int factors, int goal)
{
    CorpsOperation op;
    op.nation = nation;
    op.target_nation = target_nation;
    op.target = target_area;
    // The owner is read from the map and may differ from target_nation, which goes into the
    // orders. The need is worked out last because it reads the fields set here.
    op.owner = ainfo[target_area].nation;
    op.factors = factors;
    op.goal = goal;
    op.need = corps_operation_need(op);
    return op;
}

// The area may differ from op.target, as for besiegers kept at a capital. The callers add to
// assigned and count themselves.
void order_corps(CorpsOperation& op, int unit, int order_nation, int area, const char* verb)
{
    set_unit_operation(unit, order_nation, area, op.goal);
    op.taken[static_cast<std::size_t>(unit)] = true;
    debug_log(bounded_text("%d. %s %s To %s", op.goal, get_unit_display_name(unit), verb, ainfo[area].name));
}

// Leaves assigned and count as they are, so it suits corps whose factors have not been added yet.
void release_corps(CorpsOperation& op, int unit)
{
    COUNTER& u = unit_info[unit];
    u.order_target = -1;
    u.intercept_mode = -1;
    u.order_kind = -1;
    op.taken[static_cast<std::size_t>(unit)] = false;
}

bool corps_order_free(const COUNTER& u) { return u.order_target < 0 && u.intercept_mode < 0 && u.order_kind < 0; }

// Guard and artillery are not looked at: a corps with cavalry and guard factors passes too, so a
// test for plain line corps needs holds_guard_or_artillery as well.
bool pure_cavalry(const COUNTER& u)
{
    return current_factor(u, FACTOR_CAVALRY) > 0 && current_factor(u, FACTOR_INFANTRY) == 0 &&
           current_factor(u, FACTOR_MILITIA) == 0;
}

bool holds_guard_or_artillery(const COUNTER& u)
{
    return current_factor(u, FACTOR_GUARD) > 0 || current_factor(u, FACTOR_ARTILLERY) > 0;
}

// Goes by the maximum, so a corps that has lost its whole guard still counts here, unlike in
// holds_guard_or_artillery.
bool heavy_corps(const COUNTER& u) { return maximum_factor(u, FACTOR_GUARD) != 0 || maximum_factor(u, FACTOR_ARTILLERY) != 0; }

bool france_side(const COUNTER& u) { return u.nation == MAJOR_FRANCE || controlling_power(u.nation) == MAJOR_FRANCE; }

}  // namespace ardensk
