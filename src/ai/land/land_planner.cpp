/*
 * Runs one nation's computer-played land phase from start to end. ai_land_move_planner first frees
 * the units from old operations, carries out landings, measures the balance of forces and sets
 * garrisons, then works through the goals from the defence of capitals to the offensives and
 * closing steps. A single AiLandPlan, made anew for each call, passes through all goals and
 * carries the ratios and the areas already committed. The order of the goals is therefore their
 * priority, since a goal that respects committed areas leaves alone what an earlier one has
 * claimed.
 */
#include "ai/land/land_planner.h"

#include <string>

#include "ai/land/capital_goals.h"
#include "ai/land/depots.h"
#include "ai/land/feudal_check.h"
#include "ai/land/home_goals.h"
#include "ai/land/ineffective_corps.h"
#include "ai/land/invader_goals.h"
#include "ai/naval/landings.h"
#include "ai/land/land_closing_steps.h"
#include "ai/knowledge/land_force_ratios.h"
#include "ai/knowledge/land_plan.h"
#include "ai/land/offensive_goals.h"
#include "ai/land/planning_checks.h"
#include "ai/land/request_goals.h"
#include "ai/moves/unit_orders.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/geography.h"
#include "model/areas/siege_contacts.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/city_exits.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"
#include "rules/units/ai_garrison_creation.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

void log_header(int nation)
{
    const std::string banner(63, '*');
    debug_log("");
    debug_log(banner);
    debug_log("[AI LAND MOVE]");
    debug_log(bounded_text("Land Move Nation = %s (%s/%d)", nation_info[nation].name, month_name(game_state.month),
                           game_state.year));
    debug_log(banner);
}

// Units of a nation under this nation's control are prepared along with its own.
bool of_the_nation(int nation, const COUNTER& u)
{
    return u.nation == nation || controlling_power(u.nation) == nation;
}

bool keeps_its_operation(int unit)
{
    return unit_has_special_type(unit, SPECIAL_COSSACK) != 0 || unit_has_special_type(unit, SPECIAL_FREIKORPS) != 0 ||
           unit_has_special_type(unit, SPECIAL_GUERRILLA) != 0;
}

// Every corps starts the phase free of last phase's operation (the special
// units keep theirs), and what sits in a city no enemy threatens steps out
// into the field.
void prepare_units(int nation)
{
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit)) continue;
        const COUNTER& u = unit_info[unit];
        // A negative area is no place on the map, so such units are passed over before their area
        // is used in the enemy sums below.
        if (u.area < 0 || !of_the_nation(nation, u)) continue;
        const int kind = unit_kind(unit);
        if (kind == UNIT_KIND_CORPS && !keeps_its_operation(unit)) clear_unit_operation(unit);
        const bool in_city = u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING;
        // Garrisons are meant to stay in their city; any other kind of unit found in either city
        // slot may be brought out.
        if (kind == UNIT_KIND_GARRISON || !in_city) continue;
        // Both sums must be 0: an enemy in the city or in the field of the same area keeps the
        // unit inside.
        if (sum_enemy_city_factors(nation, u.area) == 0 && sum_enemy_land_factors_in_area(nation, u.area) == 0)
            bring_out_of_city(unit);
    }
}

// Names the relations under which the first garrison pass may act: the area's nation is either an
// enemy or held in one of three forms of dependence.
bool war_or_held(int relation)
{
    return relation == RELATION_WAR || relation == RELATION_CONQUERED || relation == RELATION_FREE_STATE ||
           relation == RELATION_DEPENDANT;
}

// Capitals and ports with the nation's fleets or ships building keep a
// garrison of the nation's corps there; so do an enemy major's province
// capitals and its cities on the nation's borders.
void garrison_passes(int nation)
{
    for (int area = 0; area < kAreaCount; ++area) {
        if (!ainfo.used(area)) continue;
        const AINFO& a = ainfo[area];
        // A port counts when the nation has a fleet there or when its ship-building state is not
        // 0; an area without a port does not qualify this way.
        const bool port_kept = a.port != 0 && (count_nation_fleets_in_area(nation, area) > 0 ||
                                               port_ship_build_state(area) != 0);
        if ((is_capital_area(area) != 0 || port_kept) && war_or_held(relation_of(nation, a.nation)) &&
            count_friendly_mobile_corps(nation, area) > 0)
            ai_create_garrison(nation, area);
    }
    for (int area = 0; area < kAreaCount; ++area) {
        if (!ainfo.used(area)) continue;
        const AINFO& a = ainfo[area];
        const int owner = a.nation;
        // The corps are counted again here, after the first pass has made its garrisons, so this
        // pass works from what is left.
        if (!at_war(nation, owner) || nation_kind_of(owner) != NATION_KIND_MAJOR ||
            count_friendly_mobile_corps(nation, area) <= 0)
            continue;
        const bool province_capital =
            province_info.valid_index(a.province) && province_info[a.province].capital_area == area;
        if (province_capital) ai_create_garrison(nation, area);
        // Province capitals are excluded because the line above has already served them, which
        // limits this pass to one garrison call for each area. The name "None" marks an area
        // without a city.
        const bool border_city = std::string(a.city_name) != "None" && !province_capital &&
                                 area_borders_home_nation(area, nation) == 1;
        if (border_city) ai_create_garrison(nation, area);
    }
}

}  // namespace

void ai_land_move_planner(int nation)
{
    if (!nation_info.used(nation)) return;
    AiLandPlan plan;
    plan.nation = nation;
    const char* name = nation_info[nation].name;
    log_header(nation);
    clear_all_contact_flags();
    // Must come before the goals, because clearing operations later would wipe out the assignments
    // they make.
    prepare_units(nation);
    ai_stop_trade_with_enemies(nation);

    const int corps = count_corps_on_land(nation);
    debug_log(bounded_text("%s Corps On Map = %d", name, corps));
    const int own_factors = sum_forces(nation, kForceCorps);
    debug_log(bounded_text("%s Factors On Map = %d", name, own_factors));
    // Landings come before the test for corps, so a nation with no corps on land still carries
    // them out before its phase ends.
    ai_execute_landings(nation);
    if (corps <= 0) {
        debug_log("No Corps On Map, Aborting");
        return;
    }

    // Fills in the ratios that the later steps test, using the corps factors counted before the
    // landings; no goal may run ahead of it.
    ai_land_force_ratios(plan, own_factors);
    if (nation == MAJOR_TURKEY) ai_feudal_check(nation);
    ai_manage_depots(nation);
    // Garrisons are set before any goal assigns corps, so the goals plan with the corps as they
    // stand afterwards.
    garrison_passes(nation);
    show_status(bounded_text("%s Playing Land Moves... Defensive Maneuvers", name));

    ai_capital_goals(plan);
    ai_allied_capital_goals(plan);
    // The corps too weak to fight fall back here; their orders are carried
    // out before the home front is judged.
    ai_retreat_ineffective_corps(nation);
    ai_execute_unit_orders(nation);
    // The home provinces come after the capitals and before the attacks, so the defence has first
    // call on the corps.
    ai_home_province_goals(plan);
    ai_invader_goals(plan);
    ai_offensive_goals(plan);
    ai_request_goals(plan);
    // Comes last because it works with whatever the goals have left unmoved, and ends the phase
    // with the upkeep of the map.
    ai_land_closing_steps(plan);
}

}  // namespace ardensk
