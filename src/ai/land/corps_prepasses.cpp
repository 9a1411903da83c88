// The passes over corps already at the target, or defending it, that come
// before the searches: each orders, re-assigns or puts into the field the
// corps it finds, in unit order.
#include "ai/land/corps_prepasses.h"

#include "ai/knowledge/unit_odds.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/sieges.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/units/unit_classes.h"
#include "rules/movement/city_exits.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

using area_scan::belongs_to;
using area_scan::in_city_box;
using area_scan::land_factors;

namespace {

constexpr int kGoalCapitalDefence = 2;
constexpr int kGoodOdds = 2;
const char* const kAssigned = "Assigned";
const char* const kReassigned = "Re-Assigned";

bool besieged(int area) { return ainfo[area].siege == 1; }

// A corps with no area of an order; these passes look at no other.
bool free_corps(const COUNTER& u, int unit) { return u.intercept_mode == -1 && unit_is_kind(unit, UNIT_KIND_CORPS); }

bool plain_line_corps(const COUNTER& u) { return !pure_cavalry(u) && !holds_guard_or_artillery(u); }

void take(CorpsOperation& op, int unit, const char* verb, bool counted)
{
    order_corps(op, unit, op.target_nation, op.target, verb);
    op.assigned += land_factors(unit_info[unit]);
    if (counted) ++op.count;
}

// A corps with good odds leaves the city for the field of the target when
// its side besieges the city, or when the city is not besieged at all.
void put_into_field(CorpsOperation& op, int unit)
{
    const COUNTER& u = unit_info[unit];
    const int t = op.target;
    const int besieger = city_besieger(t);
    const bool own_siege = besieged(t) && (besieger == op.nation || controlling_power(besieger) == op.nation);
    if (own_siege || (!besieged(t) && in_city_box(u))) {
        (void)move_unit(unit, t, u.slot == AREALOC_CITY_OPPOSING ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST);
    }
    release_corps(op, unit);
}

void minor_capital_pass(CorpsOperation& op)
{
    const int tn = op.owner;
    if (op.goal != kGoalCapitalDefence || !is_minor_country(tn) || capital_area_of(tn) != op.target ||
        besieged(op.target) || controlling_power(tn) != op.nation)
        return;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != tn || !free_corps(u, unit)) continue;
        if (ai_unit_odds(op.nation, unit) < kGoodOdds && op.assigned < op.need) {
            take(op, unit, kAssigned, true);
        } else {
            release_corps(op, unit);
        }
    }
}

void controlled_in_target_pass(CorpsOperation& op)
{
    const int t = op.target;
    if (!besieged(t) && sum_enemy_city_factors(op.nation, t) <= 0) return;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != t || is_major_power(u.nation) || controlling_power(u.nation) != op.nation) continue;
        if (!free_corps(u, unit)) continue;
        if (ai_unit_odds(op.nation, unit) < kGoodOdds && op.assigned < op.need) {
            if (plain_line_corps(u)) take(op, unit, kReassigned, true);
        } else {
            put_into_field(op, unit);
        }
    }
}

// Besiegers of the capital of the target's owner stay where they are; the
// siege keeps them when the side there without them would hold less than
// three times the city's defenders. Their factors count either way.
void capital_besiegers_pass(CorpsOperation& op)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        const int ua = u.area;
        if (!ainfo.valid_index(ua) || !belongs_to(u, op.nation) || !free_corps(u, unit)) continue;
        const int a = ainfo[ua].nation;
        if (a != op.owner || capital_area_of(a) != ua || !at_war(op.nation, a)) continue;
        const int defenders = sum_enemy_city_factors(op.nation, ua);
        if (!besieged(ua) && defenders <= 0) continue;
        if (ai_unit_odds(op.nation, unit) < kGoodOdds) {
            if (!plain_line_corps(u)) continue;
            op.assigned += land_factors(u);
            if (defenders <= 0) continue;
            const int own = sum_own_field_land_factors(op.nation, ua) + sum_own_city_land_factors(op.nation, ua);
            if ((own - op.assigned) / defenders < 3) order_corps(op, unit, a, ua, kReassigned);
        } else {
            if (ua == op.target) {
                put_into_field(op, unit);
            } else {
                release_corps(op, unit);
            }
        }
    }
}

void own_in_target_pass(CorpsOperation& op)
{
    if (besieged(op.target)) return;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != op.target || !belongs_to(u, op.nation) || !free_corps(u, unit)) continue;
        if (op.assigned < op.need && plain_line_corps(u)) take(op, unit, kReassigned, true);
    }
}

}  // namespace

void run_corps_prepasses(CorpsOperation& op)
{
    minor_capital_pass(op);
    controlled_in_target_pass(op);
    capital_besiegers_pass(op);
    own_in_target_pass(op);
}

}  // namespace ardensk
