/*
 * Gathers a nation's fleets to protect its coasts and ports, working from the shared AiNavalPlan.
 * Blocking invasions and watching transports only move fleets into a sea, while lifting a blockade
 * may go on to a battle that is resolved on the spot. The plan supplies the watched seas and the
 * strength totals, and the lifting step writes fresh threat figures back into it.
 */
#include "ai/naval/coastal_defence.h"

#include "ai/naval/fleet_gathering.h"
#include "combat/battle_record.h"
#include "combat/computer_battle.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_record.h"
#include "model/areas/port_blockades.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/truncated_product.h"
#include "rules/areas/area_battle_flags.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr int kCadizRival = kMorocco;
constexpr long double kLiftMargin = 1.25;

bool held_by(int nation, int holder) { return holder == nation || controlling_power(holder) == nation; }

bool blockaded_own_port(int nation, int area)
{
    const AINFO& a = ainfo[area];
    // It is the holder of the city that counts here, not the controller of the area.
    return a.port != 0 && a.portblockade != 0 && held_by(nation, a.city_controller);
}

void call_off_attack(int area)
{
    call_off_pending_battle(area);
    debug_log(bounded_text("Cannot Muster Enough Forces, Aborting Attack: %s", ainfo[area].name));
}

// The blockade may have ended while the fleets gathered; a battle without a
// defender is not fought.
void run_the_blockade(int nation, int area)
{
    const int blocker = port_blockader(area);
    if (blocker == -1) return;
    set_battle_pending(area);
    // The battle is set up in slot 0 of the area, the same slot that ai_resolve_battle is told to
    // fight, so the record must be filled before that call.
    BATTLE& b = battles[area][0];
    b.undecided = 1;
    b.type = BATTLE_TYPE_INTERCEPTION;
    b.attacker = nation;
    b.defender = blocker;
    ai_resolve_battle(nation, area, 0);
}

void lift_blockade(AiNavalPlan& plan, int area)
{
    const int nation = plan.nation;
    const int threat = enemy_naval_strength(nation, area);
    plan.threat[area] = threat;
    // The strength asked for is cut to a whole number, but the later test is not: a threat of 10
    // asks for 12, and 12 then falls short of 12.5, so 13 is needed. With a threat of 8 both
    // figures are 10.
    const int gathered = ai_gather_fleets(nation, area, truncated_product(threat, kLiftMargin), 1, 0, 0);
    if (gathered > 0) debug_log(bounded_text("Moving Fleets To Lift Blockade At %s", ainfo[area].name));
    // If the blockade has gone in the meantime a weak gathering is not called off;
    // run_the_blockade then finds no blockader and stops.
    if (ainfo[area].portblockade != 0 && ai_blockade_lift_falls_short(threat, gathered))
        call_off_attack(area);
    else
        run_the_blockade(nation, area);
}

}  // namespace

int ai_invasion_block_sea(const AiNavalPlan& plan, int area, bool weaker_sequence)
{
    const int nation = plan.nation;
    if (!ainfo.valid_index(area)) return -1;
    // With a friendly strength of 10 an enemy strength of 19 still allows a block and 20 does not.
    // Outside the weaker sequence neither this nor the exception for France applies.
    if (weaker_sequence && (plan.enemy_strength >= 2 * plan.friendly_strength || nation == MAJOR_FRANCE)) return -1;
    const int sea = plan.invasion_watch[area];
    if (sea == -1 || find_guard_sea_area(nation, area) >= 1) return -1;
    if (nation == MAJOR_SPAIN && area == kCadiz && at_war(nation, kCadizRival)) return -1;
    return sea;
}

void ai_block_invasions(AiNavalPlan& plan, bool weaker_sequence)
{
    for (int area = 0; area < kAreaCount; ++area) {
        const int sea = ai_invasion_block_sea(plan, area, weaker_sequence);
        // A strength of 1 is asked for, where lift_blockade asks for a margin over the threat:
        // being present in the sea is enough. The guard test runs anew for each area, after the
        // gatherings for earlier ones.
        if (sea != -1 && ai_gather_fleets(plan.nation, sea, 1, 0, 0, 0) > 0)
            debug_log(bounded_text("Moving Fleets To Block Invasion At %s", ainfo[area].name));
    }
}

void ai_watch_enemy_transports(AiNavalPlan& plan)
{
    const int sea = plan.amphibious_area;
    // The range is checked first because the sea is used as an index into the plan.
    if (sea < 0 || sea >= kAreaCount || plan.transports_only[sea] != 1) return;
    ai_gather_fleets(plan.nation, sea, 1, 0, 0, 0);
}

bool ai_blockade_lift_falls_short(int threat, int gathered)
{
    return static_cast<long double>(threat) * kLiftMargin > static_cast<long double>(gathered);
}

void ai_lift_blockades(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    for (int area = 0; area < kAreaCount; ++area) {
        if (!ainfo.used(area)) continue;
        if (blockaded_own_port(nation, area)) {
            // A blockader the nation is not at war with is left alone, and the area keeps its
            // earlier threat figure.
            if (!at_war(nation, port_blockader(area))) continue;
            lift_blockade(plan, area);
        }
        // After an attempted lift this replaces the figure lift_blockade stored, since fleets may
        // have moved or fought since.
        plan.threat[area] = enemy_naval_strength(nation, area);
    }
}

}  // namespace ardensk
