#include "ai/moves/army_muster.h"

#include "ai/moves/advance_support.h"
#include "ai/moves/muster_rules.h"
#include "ai/moves/step_toward.h"
#include "games/player_record.h"
#include "model/areas/area_scan.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

using area_scan::land_factors;

constexpr int kNoCorpsBound = 4000;  // a corps farther than this from the target is never the nearest
constexpr int kMostTries = 15;
constexpr int kKingdomOfTheConquered = 77;  // land taken into it is fought for on its old owner's behalf
constexpr int kOutnumberedTwiceOver = 2;

// The share of the factors asked for that the seat's level musters. The
// level is read as the computer's play reads it, so that a seat the game
// has handed to the computer (a human seat lent to it for a battle, a seat
// the administration made a computer's) musters at its computer level.
double level_share(int nation)
{
    switch (seat_player_type(nation)) {
    case PLAYER_TYPE_HARD_AI: return 1.0;
    case PLAYER_TYPE_MED_AI: return 0.9;
    case PLAYER_TYPE_EASY_AI: return 0.8;
    default: return 0.0;
    }
}


// Nation 77's land is fought for by the nation its province was taken from;
// -1 when no such owner is recorded.
int real_target_nation(int target_nation, int target_area)
{
    const AINFO& target = ainfo[target_area];
    if (target_nation != kKingdomOfTheConquered && target.nation != kKingdomOfTheConquered) return target_nation;
    if (!nation_info.valid_index(kKingdomOfTheConquered) || target.province < 0 || target.province >= kProvinceCount)
        return -1;
    return nation_info[kKingdomOfTheConquered].province_prev_owner[target.province];
}

// How far toward the target the corps gets this turn: up to three steps
// (four for France) within the nation's budget, none of them into an area
// whose nearby enemies outnumber the corps more than twice over.
struct March {
    int destination = -1;
    int cost = 0;
};

March plan_march(int nation, int target, int unit)
{
    const COUNTER& u = unit_info[unit];
    const int budget = land_step_budget(nation);
    March m;
    const int first = ai_step_toward_area(nation, target, u.area);
    if (first == -1 || land_step_cost(first) > budget) return m;
    m.destination = first;
    m.cost = land_step_cost(first);
    const int factors = land_factors(u);
    const int further = nation == MAJOR_FRANCE ? 3 : 2;
    for (int i = 0; i < further; ++i) {
        const int step = ai_step_toward_area(nation, target, m.destination);
        if (step == -1 || m.cost + land_step_cost(step) > budget) break;
        if (ai_friendly_factors_in_range(nation, step) / factors > kOutnumberedTwiceOver) break;
        m.destination = step;
        m.cost += land_step_cost(step);
    }
    return m;
}

void order_redeployment(int unit, int destination, int goal, int target_area, int target_nation)
{
    set_unit_operation(unit, ainfo[destination].nation, destination, goal);
    const COUNTER& u = unit_info[unit];
    debug_log(bounded_text("%d. REDEPLOY. %s Is Assigned To %s [%s]", goal, get_unit_display_name(unit),
                           ainfo[target_area].name, nation_info[target_nation].name));
    if (area_scan::in_city_box(u)) move_unit(unit, u.area, AREALOC_FIELD_FIRST);
}

}  // namespace

int ai_muster_share(int nation, int factors)
{
    return static_cast<int>(static_cast<long double>(factors) * static_cast<long double>(level_share(nation)));
}

int ai_nearest_corps(int nation, int target_nation, int target_area, AiOfferedList& offered)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(target_area)) return -1;
    const MusterGates gates = muster_gates(nation, target_nation, target_area);
    int nearest = -1;
    int bound = kNoCorpsBound;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (offered.test(static_cast<std::size_t>(unit)) || !unit_info.used(unit)) continue;
        if (!muster_may_take(gates, unit)) continue;
        const int distance = area_distance(target_area, unit_info[unit].area);
        if (distance == -1 || distance >= bound) continue;
        nearest = unit;
        bound = distance;
    }
    if (nearest != -1) offered.set(static_cast<std::size_t>(nearest));
    return nearest;
}

int ai_assign_army(int nation, int target_nation, int target_area, int factors, int goal)
{
    if (target_nation == -1 || !nation_info.valid_index(nation) || !ainfo.valid_index(target_area)) return 0;
    target_nation = real_target_nation(target_nation, target_area);
    if (!nation_info.valid_index(target_nation)) return 0;
    const int share = ai_muster_share(nation, factors);
    int assigned = 0;
    int tries = 0;
    AiOfferedList offered;
    while (assigned < share && tries < kMostTries) {
        const int unit = ai_nearest_corps(nation, target_nation, target_area, offered);
        if (unit == -1) return assigned;
        ++tries;
        const MusterCase c{nation, target_nation, target_area, goal, unit};
        if (muster_refuses(c)) continue;
        const int target = muster_redirect(c);
        COUNTER& u = unit_info[unit];
        cap_movement_points(u);
        // The goal stays on a corps that goes nowhere, so that later steps
        // of the turn pass it over.
        set_unit_operation_kind(unit, goal);
        if (land_factors(u) <= 0) continue;
        const March m = plan_march(nation, target, unit);
        if (m.destination == -1 || u.movement_points < m.cost) continue;
        order_redeployment(unit, m.destination, goal, target, target_nation);
        assigned += land_factors(u);
        ++tries;
        if (assigned >= share) return assigned;
    }
    return assigned;
}

}  // namespace ardensk
