#include "ai/land/withdrawal.h"

#include <cstring>

#include "ai/moves/army_muster.h"
#include "ai/moves/step_toward.h"
#include "ai/moves/unit_orders.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/sieges.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/movement/city_exits.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/factor_shifts.h"
#include "rules/units/operation_orders.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

using area_scan::current_factor;
using area_scan::land_factors;

constexpr int kSpanishFrontArea = kMadrid;
constexpr int kPrussianFrontArea = kStralsund;
constexpr int kAustrianFrontArea = kVenice;
constexpr int kFrontReach = 500;
constexpr int kKingdomOfTheConquered = 77;  // its land in Russia was taken for France
constexpr int kPeaceRunningOut = 3;         // months of enforced peace below which a war may come
constexpr int kFirstGatheringArea = kParis;
constexpr int kPrussianGatheringArea = kLinz;  // when Austria's front holds on
constexpr int kAustrianGatheringArea = kMagdeburg;  // when Prussia's front holds on
constexpr int kWithdrawalGoal = 3;
constexpr int kMostOrders = 15;
constexpr int kNoCorpsBound = 4000;  // a corps farther than this from the gathering area is never the nearest
constexpr int kStepBudget = 3;
constexpr int kMostSteps = 3;
constexpr int kGarrisonFactorsPerCitySize = 5;

bool within_reach(int area, int front_area)
{
    const int distance = area_distance(area, front_area);
    return distance != -1 && distance < kFrontReach;
}

// How much of the army a front may keep: the front gives up what it holds
// beyond `keep` of the army once its share exceeds `threshold` per cent.
struct FrontShare {
    int threshold;
    double keep;
};

struct ShareRow {
    FrontShare spain;
    FrontShare prussia;
    FrontShare austria;
};

constexpr ShareRow kAlways{{15, 0.15}, {50, 0.5}, {35, 0.35}};
constexpr ShareRow kSpainAndPrussia{{15, 0.15}, {75, 0.75}, {10, 0.1}};
constexpr ShareRow kSpainAndAustria{{15, 0.15}, {10, 0.1}, {75, 0.75}};
constexpr ShareRow kEastOnly{{10, 0.1}, {50, 0.5}, {40, 0.4}};

// The one row of the wars the nation fights besides the general one; none
// when no row fits.
const ShareRow* war_row(int nation)
{
    const bool spain = at_war(nation, MAJOR_SPAIN);
    const bool prussia = at_war(nation, MAJOR_PRUSSIA);
    const bool russia = at_war(nation, MAJOR_RUSSIA);
    const bool austria = at_war(nation, MAJOR_AUSTRIA);
    if (spain && prussia && !austria) return &kSpainAndPrussia;
    if (spain && austria && !prussia && !russia) return &kSpainAndAustria;
    if (!spain && (prussia || russia || austria)) return &kEastOnly;
    return nullptr;
}

int percent_of(int factors, int total) { return total > 0 ? factors * 100 / total : 0; }

void apply_share(int factors, int total, FrontShare share, int& amount)
{
    if (percent_of(factors, total) <= share.threshold) return;
    amount = static_cast<int>(static_cast<long double>(factors) -
                              static_cast<long double>(total) * static_cast<long double>(share.keep));
}

void apply_row(const ShareRow& row, const AiFrontForces& f, AiWithdrawalAmounts& w)
{
    apply_share(f.spain, f.total, row.spain, w.spain);
    apply_share(f.prussia, f.total, row.prussia, w.prussia);
    apply_share(f.austria, f.total, row.austria, w.austria);
}

bool war_may_come(int nation, int other)
{
    return at_war(nation, other) || nation_info[nation].enforced_peace[other] < kPeaceRunningOut;
}

void clear_mark(int front) { nation_info[front].withdrawal_mark = 0; }

// The enemy near Paris outnumbers France's field army standing there.
bool paris_outnumbered(int nation)
{
    const int paris = nation_info[MAJOR_FRANCE].capital_area;
    return ai_friendly_factors_in_range(nation, paris) > 0 &&
           sum_own_field_land_factors(MAJOR_FRANCE, paris) < ai_friendly_factors_in_range(MAJOR_FRANCE, paris);
}


// A withdrawing corps pays no winter term: it walks back along its own lines.
int step_cost(int area)
{
    const int terrain = ainfo[area].terrain;
    return terrain == TERRAIN_MOUNTAINS || terrain == TERRAIN_MARSH ? 2 : 1;
}

// The nearest free corps of the nation itself on the front, not yet taken.
int nearest_front_corps(int nation, int front, int gathering_area, const AiOfferedList& taken)
{
    int nearest = -1;
    int bound = kNoCorpsBound;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (taken.test(static_cast<std::size_t>(unit)) || u.nation != nation || !ainfo.valid_index(u.area)) continue;
        if (!unit_is_kind(unit, UNIT_KIND_CORPS) || u.intercept_mode != -1 || !ai_area_on_front(front, u.area)) continue;
        const int distance = area_distance(u.area, gathering_area);
        if (distance == -1 || distance >= bound) continue;
        nearest = unit;
        bound = distance;
    }
    return nearest;
}

// Up to three steps toward the gathering area within the step budget; -1
// when not even the first one is open.
int withdrawal_destination(int nation, int gathering_area, int from)
{
    int destination = ai_step_toward_area(nation, gathering_area, from);
    if (destination == -1) return -1;
    int cost = step_cost(destination);
    for (int i = 1; i < kMostSteps; ++i) {
        const int step = ai_step_toward_area(nation, gathering_area, destination);
        if (step == -1 || cost + step_cost(step) > kStepBudget) break;
        destination = step;
        cost += step_cost(step);
    }
    return destination;
}

// A corps in a city box steps out into the field on its own side first:
// one besieging the city lifts its siege, one inside a city nobody
// besieges simply leaves it. A corps besieged there stays where it is.
void leave_city_box(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (!area_scan::in_city_box(u)) return;
    if (ainfo[u.area].siege != 0) {
        const int besieger = city_besieger(u.area);
        if (besieger != nation && (besieger == -1 || controlling_power(besieger) != nation)) return;
    }
    bring_out_of_city(unit);
}

void order_withdrawal(int unit, int destination, int front, int goal)
{
    const char* front_name = nation_info.valid_index(front) ? nation_info[front].name : "";
    debug_log(bounded_text("<WITHDRAW> %s Is Withdrawing To %s For %s", get_unit_display_name(unit),
                           ainfo[destination].name, front_name));
    set_unit_operation(unit, ainfo[destination].nation, destination, goal);
}

// Orders the front's amount back and, when anything went, carries the
// orders out at once and marks the front as given up.
int withdraw_front(int nation, int front, int gathering_area, int amount)
{
    if (amount <= 0) return 0;
    const int sent = ai_withdraw_toward(nation, front, gathering_area, amount, kWithdrawalGoal);
    if (sent <= 0) return 0;
    ai_execute_unit_orders(nation);
    nation_info[front].withdrawal_mark = 1;
    return sent;
}

}  // namespace

bool ai_area_on_front(int front, int area)
{
    if (!ainfo.valid_index(area)) return false;
    switch (front) {
    case MAJOR_SPAIN: return within_reach(area, kSpanishFrontArea);
    case MAJOR_PRUSSIA: return within_reach(area, kPrussianFrontArea);
    case MAJOR_RUSSIA: return ainfo[area].nation == MAJOR_RUSSIA;
    case MAJOR_AUSTRIA: return within_reach(area, kAustrianFrontArea);
    default: return true;
    }
}

AiFrontForces ai_front_forces(int nation)
{
    AiFrontForces f;
    if (!nation_info.valid_index(nation)) return f;
    f.total = sum_forces(nation, kForceCorps) - ai_friendly_factors_in_range(nation, nation_info[nation].capital_area);
    f.russia_given_up = at_war(nation, MAJOR_RUSSIA) &&
                        (war_may_come(nation, MAJOR_PRUSSIA) || war_may_come(nation, MAJOR_AUSTRIA));
    if (f.russia_given_up)
        f.russia = strength_in_nation_territory(MAJOR_FRANCE, MAJOR_RUSSIA) +
                   strength_in_nation_territory(kKingdomOfTheConquered, MAJOR_RUSSIA);
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (!ainfo.valid_index(u.area) || !unit_is_kind(unit, UNIT_KIND_CORPS)) continue;
        const int factors = land_factors(u);
        if (u.nation == nation) {
            const int fronts[] = {MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_AUSTRIA};
            int* sums[] = {&f.spain, &f.prussia, &f.austria};
            for (int i = 0; i < 3; ++i) {
                if (!ai_area_on_front(fronts[i], u.area)) continue;
                *sums[i] += factors;
                clear_mark(fronts[i]);
            }
        }
        if (area_scan::belongs_to(u, nation) && ai_area_on_front(MAJOR_RUSSIA, u.area)) {
            f.russia += factors;
            clear_mark(MAJOR_RUSSIA);
        }
    }
    return f;
}

AiWithdrawalAmounts ai_withdrawal_amounts(int nation, const AiFrontForces& forces)
{
    AiWithdrawalAmounts w;
    if (!nation_info.valid_index(nation)) return w;
    apply_row(kAlways, forces, w);
    if (const ShareRow* row = war_row(nation)) apply_row(*row, forces, w);
    w.russia = forces.russia_given_up ? forces.russia : 0;
    if (paris_outnumbered(nation)) {
        w.spain *= 2;
        w.prussia *= 2;
        w.russia *= 2;
        w.austria *= 2;
    }
    return w;
}


int ai_withdraw_units(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    debug_log("Scanning Withdraw Available Units...");
    const AiFrontForces forces = ai_front_forces(nation);
    const AiWithdrawalAmounts w = ai_withdrawal_amounts(nation, forces);
    // The gathering area carries over from one front to the next: a front
    // whose neighbour holds on falls back behind that neighbour.
    int gathering = kFirstGatheringArea;
    int sent = 0;
    const int vienna = nation_info[MAJOR_AUSTRIA].capital_area;
    if (w.spain > 0 && forces.austria > 0 && w.austria == 0 && vienna != -1) gathering = vienna;
    sent += withdraw_front(nation, MAJOR_SPAIN, gathering, w.spain);
    if (w.prussia > 0 && forces.austria > 0 && w.austria == 0) gathering = kPrussianGatheringArea;
    sent += withdraw_front(nation, MAJOR_PRUSSIA, gathering, w.prussia);
    sent += withdraw_front(nation, MAJOR_RUSSIA, gathering, w.russia);
    if (w.austria > 0 && forces.prussia > 0 && w.prussia == 0) gathering = kAustrianGatheringArea;
    sent += withdraw_front(nation, MAJOR_AUSTRIA, gathering, w.austria);
    return sent;
}

int ai_withdraw_toward(int nation, int front, int gathering_area, int factors, int goal)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(gathering_area)) return 0;
    const int limit = ai_muster_share(nation, factors);
    AiOfferedList taken;
    int sent = 0;
    int count = 0;
    while (sent < limit && count < kMostOrders) {
        const int unit = nearest_front_corps(nation, front, gathering_area, taken);
        if (unit == -1) break;
        taken.set(static_cast<std::size_t>(unit));
        const int destination = withdrawal_destination(nation, gathering_area, unit_info[unit].area);
        // Area 0 is never a destination of a withdrawal.
        if (destination <= 0) continue;
        leave_city_box(nation, unit);
        order_withdrawal(unit, destination, front, goal);
        sent += land_factors(unit_info[unit]);
        ++count;
    }
    return sent;
}

int ai_create_retreat_garrison(int nation, int area, int unit)
{
    if (!ainfo.used(area) || !unit_info.used(unit)) return -1;
    const AINFO& a = ainfo[area];
    const COUNTER& leaving = unit_info[unit];
    const bool infantry = current_factor(leaving, FACTOR_INFANTRY) > 0;
    if (std::strcmp(a.city_name, "None") == 0 || a.city_controller != nation) return -1;
    if (!infantry && current_factor(leaving, FACTOR_MILITIA) <= 0) return -1;
    if (unit_has_special_type(unit, SPECIAL_FEUDAL) || unit_has_special_type(unit, SPECIAL_INSURRECTION)) return -1;
    const int existing = find_nation_garrison_in_area(nation, area);
    if (existing != -1) return existing + 1;
    const int maximum = kGarrisonFactorsPerCitySize * a.city_size;
    const int garrison = create_garrison(find_garrison_class(nation), nation, area, maximum, maximum);
    if (garrison < 0) return -1;
    const int type = infantry ? FACTOR_INFANTRY : FACTOR_MILITIA;
    shift_current_factor(unit, garrison, type);
    debug_log(bounded_text("<RETREAT> %s Created Garrison In %s", get_unit_display_name(unit), a.name));
    return 1;
}

}  // namespace ardensk
