// The defence of the ports where the nation's fleets lie: its own ports
// when blockaded or threatened, and the blockaded ports of the minors it
// controls, each raised against an enemy troop fleet near at sea.
#include <algorithm>

#include "ai/economy/reinforce_garrison.h"
#include "ai/land/corps_to_operation.h"
#include "ai/land/goal_procedure.h"
#include "ai/land/invader_goal_steps.h"
#include "ai/land/prep_area.h"
#include "ai/moves/army_muster.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/force_pools.h"
#include "model/areas/path_buffer.h"
#include "model/headlines/debug_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/area_battle_flags.h"
#include "rules/areas/path_search.h"
#include "rules/nations/naval_searches.h"

namespace ardensk {

namespace {

constexpr int kHeldAgainstTroopFleet = 10;  ///< own factors that need no more against a troop fleet near
constexpr int kPrepNeed = 4;                ///< what a preparation area beside a port is always asked for
constexpr int kMinorCityWeak = 5;           ///< a minor's port city below this asks for one factor at least
constexpr int kMinorTroopMargin = 2;        ///< added to a weak minor port's need against a troop fleet near

// How one port goal words its lines and prepares beside the port.
struct PortGoal {
    const char* label;         ///< the goal as printed: "4C", "4D"
    const char* moving;        ///< the words before the port of the first assignment's line
    const char* prep_label;    ///< the label of the line of a preparation area's assignment that stands
    const char* good_prep_end; ///< what closes the line naming the preparation area
    bool prep_for_owner;       ///< the preparation area's assignment is made for its owner, else for the nation
    bool redeploy_without_prep;///< without a preparation area corps are mustered toward the port from afar
};

constexpr PortGoal kOwnPortGoal{"4C", "Moving To Defend Port At:", "4B", "", false, true};
constexpr PortGoal kMinorPortGoal{"4D", "Moving To Defend Minor Port At:", "4D", "\n", true, false};

void log_aborting(const PortGoal& goal, int area)
{
    debug_log(bounded_text("%s. Cannot Muster Enough Forces, Aborting Port Defense: %s", goal.label,
                           ai_area_name(area)));
}

void commit(AiLandPlan& plan, int area, bool taken) { plan.committed_areas[area] = taken ? 1 : 0; }

// The port's own assignment fell short: it is given back, and 4 factors are
// asked for at an area beside the port (prepared for `prep_nation`).
void prepare_beside_port(AiLandPlan& plan, const PortGoal& goal, int port, int theatre, int prep_nation,
                         int needed, int assigned)
{
    const int nation = plan.nation;
    if (assigned > 0) ai_clear_orders_for_target(nation, theatre, port);
    debug_log(bounded_text("%s. No Units In Range Of %s. Looking For Closer Area...", goal.label, ai_area_name(port)));
    const int prep = ai_find_prep_area(prep_nation, port, needed);
    if (prep < 1) {
        log_aborting(goal, port);
        commit(plan, port, false);
        if (goal.redeploy_without_prep) ai_assign_army(nation, theatre, port, needed, kInvaderGoal);
        return;
    }
    debug_log(bounded_text("%s. Good Prep Area For %s Is %s%s", goal.label, ai_area_name(port), ai_area_name(prep),
                           goal.good_prep_end));
    const int prep_theatre = goal.prep_for_owner ? ainfo[prep].nation : nation;
    const int got = ai_assign_corps_to_operation(nation, prep_theatre, prep, kPrepNeed, kInvaderGoal);
    commit(plan, prep, true);
    if (got < kPrepNeed) {
        log_aborting(goal, prep);
        commit(plan, prep, false);
        return;
    }
    const AiGoalTexts texts{goal.prep_label, "Moving Army To", "Port Defense", nullptr};
    ai_log_goal_move(texts, texts.moving, prep, kPrepNeed, got);
}

// The first of the nation's own corps in the port that can put a factor
// into the garrison does.
void reinforce_port_garrison(int nation, int port)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != port || u.nation != nation || unit_kind(unit) != UNIT_KIND_CORPS) continue;
        if (ai_reinforce_garrison(nation, port, unit) == 1) return;
    }
}

bool has_port(const AINFO& a) { return a.port != PORT_NONE; }

bool own_port_to_defend(int nation, int area)
{
    const AINFO& a = ainfo[area];
    if (a.nation != nation || a.controller != nation || !has_port(a) || a.city_controller != nation) return false;
    const bool ships = count_nation_fleets_in_area(nation, area) > 0 ||
                       area_pool_count(area, game_state.turn, FACTOR_HEAVY_SHIPS) > 0;
    return ships && (a.portblockade == 1 || ai_friendly_factors_in_range(nation, area) > 0);
}

void defend_own_port(AiLandPlan& plan, int port)
{
    const int nation = plan.nation;
    int needed = 0;
    const int held = sum_own_city_land_factors(nation, port) + sum_own_field_land_factors(nation, port);
    const int sea = find_enemy_troop_fleet_at_sea(nation);
    if (held < kHeldAgainstTroopFleet && count_major_enemies(nation) > 0 && ai_troop_fleet_near(nation, port, sea))
        needed = truncated_product(kHeldAgainstTroopFleet - held, plan.level_multiplier);
    const int reach = ai_friendly_factors_in_range(nation, port);
    if (reach > held && needed < reach - held) needed = truncated_product(reach - held, plan.level_multiplier);
    if (needed <= 0) return;
    const int assigned = ai_assign_corps_to_operation(nation, nation, port, needed, kInvaderGoal);
    ai_log_goal_move(AiGoalTexts{kOwnPortGoal.label, kOwnPortGoal.moving, "Port Defense", nullptr},
                     kOwnPortGoal.moving, port, needed, assigned);
    commit(plan, port, true);
    reinforce_port_garrison(nation, port);
    if (assigned < needed) prepare_beside_port(plan, kOwnPortGoal, port, nation, nation, needed, assigned);
}

bool minor_port_to_defend(const AiLandPlan& plan, int area)
{
    const int nation = plan.nation;
    const AINFO& a = ainfo[area];
    const int owner = a.nation;
    if (owner == nation || (controlling_power(owner) != nation && a.controller != nation)) return false;
    if (!has_port(a) || (a.city_controller != nation && a.city_controller != owner) || a.portblockade != 1) return false;
    const bool ships = count_nation_fleets_in_area(nation, area) > 0 || count_nation_fleets_in_area(owner, area) > 0 ||
                       port_ship_build_state(area) != 0;
    return ships && plan.committed_areas[area] == 0;
}

void defend_minor_port(AiLandPlan& plan, int port)
{
    const int nation = plan.nation;
    const int owner = ainfo[port].nation;
    const int city = sum_box_land_factors(port, AREALOC_CITY_FIRST);
    int needed = city < kMinorCityWeak ? 1 : 0;
    const int threat = sum_enemy_land_factors_in_area(nation, port) + ai_friendly_factors_in_range(nation, port);
    needed = std::max(needed, threat);
    // A city strong enough for the threat is left to itself.
    if (city > kMinorCityWeak && needed < city) return;
    const int sea = find_enemy_troop_fleet_at_sea(owner);
    if (city < kMinorCityWeak && ai_troop_fleet_near(owner, port, sea))
        needed = truncated_product(needed + kMinorTroopMargin, plan.level_multiplier);
    const int assigned = ai_assign_corps_to_operation(nation, owner, port, needed, kInvaderGoal);
    ai_log_goal_move(AiGoalTexts{kMinorPortGoal.label, kMinorPortGoal.moving, "Port Defense", nullptr},
                     kMinorPortGoal.moving, port, needed, assigned);
    if (assigned > 0) commit(plan, port, true);
    if (assigned > 0 && threat > 1) {
        set_battle_pending(port);
    }
    if (assigned < needed) prepare_beside_port(plan, kMinorPortGoal, port, owner, owner, needed, assigned);
}

}  // namespace

bool ai_troop_fleet_near(int nation, int port, int sea)
{
    if (!ainfo.used(port) || !ainfo.used(sea)) return false;
    path_clear();
    path_append(port);
    int length = 0;
    const int found = find_path(port, sea, PATH_NAVAL_TO_PORT, nation, -1, length);
    return found > 0 && found <= kTroopFleetNear;
}

void ai_defend_own_ports(AiLandPlan& plan)
{
    for (int area : ainfo.used_indices())
        if (own_port_to_defend(plan.nation, area)) defend_own_port(plan, area);
}

void ai_defend_minor_ports(AiLandPlan& plan)
{
    if (count_major_enemies(plan.nation) <= 0) return;
    for (int area : ainfo.used_indices())
        if (minor_port_to_defend(plan, area)) defend_minor_port(plan, area);
}

}  // namespace ardensk
