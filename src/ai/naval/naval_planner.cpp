/*
 * Runs one nation's naval phase from start to finish and leaves the moves themselves to the steps
 * it calls. Control enters at ai_play_naval_moves, which logs the land situation, sets the
 * coalition flag, assigns leaders and plays piracy before it asks whether the nation has fleets.
 * From there an AiNavalPlan made afresh for the call carries the data: the strength balance and
 * the per-area tables are written into it first, then the comparison of strengths picks the weaker
 * or the stronger sequence, whose steps work from that plan.
 */
#include "ai/naval/naval_planner.h"

#include <string>

#include "ai/naval/amphibious_options.h"
#include "ai/economy/assign_leaders.h"
#include "ai/knowledge/coalition_balance.h"
#include "ai/naval/coastal_defence.h"
#include "ai/naval/fleets_on_guard.h"
#include "ai/naval/fleet_bases.h"
#include "ai/naval/fleet_refits.h"
#include "ai/knowledge/land_force_ratios.h"
#include "ai/knowledge/nation_record.h"
#include "ai/naval/naval_blockades.h"
#include "ai/naval/naval_closing_steps.h"
#include "ai/naval/naval_plan.h"
#include "ai/naval/naval_redeploy.h"
#include "ai/naval/naval_stations_and_attacks.h"
#include "ai/naval/naval_tables.h"
#include "ai/naval/piracy.h"
#include "ai/naval/supply_fleets.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_plan_fields.h"

namespace ardensk {

namespace {
constexpr int kStrategyCoalitionAhead = 4;  ///< Great Britain's plan that lets it count on the coalition

void log_header(int nation)
{
    const std::string banner(63, '*');
    debug_log("");
    debug_log(banner);
    debug_log("[AI NAVAL MOVE]");
    debug_log(bounded_text("Naval Move Nation = %s (%s/%d)", nation_info[nation].name, month_name(game_state.month),
                           game_state.year));
    debug_log(banner);
}

// Corps strengths as one nation sees them. The two enemy figures serve as divisors, so
// land_position does not return either of them as zero.
struct LandPosition {
    int friendly = 0;
    int enemy = 0;
    int in_territory = 0;
};

int enemy_factors_on_borders(int nation)
{
    int sum = 0;
    for (int area = 0; area < kAreaCount; ++area)
        if (ainfo.used(area) && province_borders_nation(ainfo[area].province, nation) != 0)
            sum += sum_enemy_land_factors_in_area(nation, area);
    return sum;
}

LandPosition land_position(int nation)
{
    LandPosition p;
    int borders = -1;  // counted once, added for every warring major
    for (int major = 0; major < kMajorPowerCount; ++major) {
        const int relation = relation_of(nation, major);
        if (major == nation || relation == RELATION_ALLIED) p.friendly += sum_forces(major, kForceCorps);
        if (relation != RELATION_WAR) continue;
        if (borders == -1) borders = enemy_factors_on_borders(nation);
        p.enemy += sum_forces(major, kForceCorps);
        p.in_territory += enemy_strength_in_nation(major, nation) + borders;
    }
    // With no enemy, the floor of 1 keeps the divisions in log_land_situation valid, and the ratio
    // then shows the friendly total itself: 40 factors against none reads as 40:1.
    if (p.enemy == 0) p.enemy = 1;
    if (p.in_territory == 0) p.in_territory = 1;
    return p;
}

// Scales the divisor and drops the fraction: 30 against 10 with m at 1.5 gives 30 / 15 = 2. y must
// not be zero, which the floors in land_position ensure.
int scaled_quotient(int x, int y, float m)
{
    return static_cast<int>(static_cast<long double>(x) / (static_cast<long double>(y) * static_cast<long double>(m)));
}

bool capitals_unthreatened(int nation)
{
    const bool safe = ai_friendly_factors_in_range(nation, nation_info[nation].capital_area) == 0;
    if (nation != MAJOR_RUSSIA) return safe;
    return safe && ai_friendly_factors_in_range(nation, kStPetersburg) == 0;
}

// The land situation only feeds two lines of the log.
void log_land_situation(int nation)
{
    const LandPosition p = land_position(nation);
    int s = p.friendly / p.enemy;
    int o = p.friendly / p.in_territory;
    if (nation == MAJOR_FRANCE) {
        const float m = ai_first_seat_multiplier();
        s = scaled_quotient(p.friendly, p.enemy, m);
        o = scaled_quotient(p.friendly, p.in_territory, m);
    }
    // The order of these two corrections matters. With 30 friendly, 20 enemy and 40 in the
    // territory, s is 1 and o is 0; an unthreatened capital lifts o to 1 and s stays at 1,
    // otherwise s drops to 0 as well and both lines read < 1:1.
    if (o < 1 && capitals_unthreatened(nation)) o = 1;
    if (o < 1 && s < 2) s = 0;
    debug_log(s >= 1 ? bounded_text("Strategic Situation > %d:1", s) : std::string("Strategic Situation < 1:1"));
    debug_log(o >= 1 ? bounded_text("Operational Situation > %d:1", o) : std::string("Operational Situation < 1:1"));
}

// France itself, and a nation not at war with France, gets 0. Great Britain keeps a positive
// result only while its grand strategy is kStrategyCoalitionAhead. The value is passed on at every
// call, zero included.
void set_coalition_flag(int nation)
{
    int superior = nation != MAJOR_FRANCE && at_war(nation, MAJOR_FRANCE) ? ai_coalition_outweighs_france(nation) : 0;
    if (nation == MAJOR_GREAT_BRITAIN && superior > 0 &&
        ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy != kStrategyCoalitionAhead)
        superior = 0;
    set_coalition_superior(nation, superior);
}

// The strategy read is Great Britain's even when the nation is one it controls.
bool britain_deploys(int nation)
{
    const bool british = nation == MAJOR_GREAT_BRITAIN || controlling_power(nation) == MAJOR_GREAT_BRITAIN;
    const int strategy = ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy;
    return british && (strategy == 2 || strategy == kStrategyCoalitionAhead);
}

void ship_corps(int nation)
{
    ai_naval_redeploy(nation);
    if (britain_deploys(nation)) ai_naval_deploy(nation);
}

// The steps run in turn on the same plan and the same map, so each finds fleets and corps where
// the earlier ones left them. Moving a line changes which step has first call on them.
void play_weaker_navy(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    ai_block_invasions(plan, true);
    ai_watch_enemy_transports(plan);
    ai_amphibious_options_w1(nation);
    ai_amphibious_options_w2(nation);
    ai_amphibious_options_w3(nation);
    ai_play_supply_fleets(plan);
    ai_lift_blockades(plan);
    ship_corps(nation);
    ai_send_transports_to_london(plan);
    ai_redeploy_to_fleet_bases(plan);
}

void play_stronger_navy(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    ai_fleets_on_guard(nation);
    ai_block_channel_and_denmark(plan);
    ai_redeploy_fleets_for_refit(plan, false);
    ai_british_attacks_at_sea(plan);
    ai_blockade_enemy_ports(plan);
    ai_block_invasions(plan, false);
    ai_attack_convoys_and_fleets_at_sea(plan);
    ai_lift_blockades(plan);
    ai_amphibious_options_s1(nation);
    ai_amphibious_raids(nation);
    ai_amphibious_options_s2(nation);
    ai_amphibious_options_s3(nation);
    ai_amphibious_options_s4(nation);
    ai_amphibious_options_s5(nation);
    ai_play_supply_fleets(plan);
    ai_answer_naval_requests(plan);
    ship_corps(nation);
    ai_send_transports_to_london(plan);
    ai_redeploy_to_fleet_bases(plan);
    ai_fill_amphibious_and_shipbuilding_ports(plan);
    ai_redeploy_fleets_for_refit(plan, true);
}

}  // namespace

void ai_play_naval_moves(int nation)
{
    if (!nation_info.used(nation)) return;
    log_header(nation);
    log_land_situation(nation);
    set_coalition_flag(nation);
    ai_assign_leaders(nation, 1);
    // Read before piracy is played, so whatever ai_play_piracy does cannot change the test below.
    const int own = sum_forces(nation, kForceFleets);
    ai_play_piracy(nation);
    if (own <= 0) {
        debug_log("No Naval Forces Available, Aborting");
        return;
    }
    AiNavalPlan plan;
    plan.nation = nation;
    // Both calls must come before the branch: the first writes the strengths to be compared, the
    // second fills the tables the steps read and restores the fleets' movement.
    ai_naval_strength_balance(plan);
    ai_fill_naval_tables(plan);
    if (plan.at_least_as_strong())
        play_stronger_navy(plan);
    else
        play_weaker_navy(plan);
    ai_naval_closing_steps(plan);
}

}  // namespace ardensk
