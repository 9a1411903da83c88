/*
 * Picks the enemy ports that a nation's navy should close and sends fleets to them. Each pass
 * walks the areas in index order: takes_part screens a port, then blockade weighs the strength at
 * hand against ai_blockade_need before it calls for ships. The plan is only read here, and its
 * threat table has to be filled beforehand, since an area without a threat is skipped. A
 * successful gathering leaves its mark on the port itself, not in the plan.
 */
#include "ai/naval/naval_blockades.h"

#include "ai/naval/fleet_gathering.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_naval_reach.h"
#include "rules/areas/area_battle_flags.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr int kFirstBritishMinorPort = 92;  ///< two ports only Great Britain blockades, in the second pass
constexpr int kSecondBritishMinorPort = 93;

bool britains_minor_port(int area) { return area == kFirstBritishMinorPort || area == kSecondBritishMinorPort; }

bool held_by(int nation, int holder) { return holder == nation || controlling_power(holder) == nation; }

int enemy_heavy_ships(int nation, int area)
{
    int heavy = 0;
    area_scan::each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (unit_kind(unit) != UNIT_KIND_FLEET) return;
        // A lent fleet is judged by its lender and the broader war test; the relations of its own
        // nation are not looked at.
        const bool enemy = area_scan::lent(u) ? area_scan::broad_war(nation, u.lender) : at_war(nation, u.nation);
        if (enemy) heavy += area_scan::current_factor(u, FACTOR_HEAVY_SHIPS);
    });
    return heavy;
}

// Turkey and Russia leave each other's ports alone while the other side is
// the stronger in the Black Sea.
bool black_sea_restraint(const AiNavalPlan& plan, int area)
{
    const int owner = ainfo[area].nation;
    const int russians_near = sum_fleets_near_area_572(MAJOR_RUSSIA, 1);
    // Turkey weighs the Russian fleets against its whole friendly strength, while Russia weighs
    // its own against the whole enemy strength. On a tie neither side holds back.
    if (plan.nation == MAJOR_TURKEY && at_war(MAJOR_TURKEY, MAJOR_RUSSIA) && held_by(MAJOR_RUSSIA, owner))
        return russians_near > plan.friendly_strength;
    if (plan.nation == MAJOR_RUSSIA && at_war(MAJOR_RUSSIA, MAJOR_TURKEY) && held_by(MAJOR_TURKEY, owner))
        return plan.enemy_strength > russians_near;
    return false;
}

bool takes_part(const AiNavalPlan& plan, int area, bool second_pass)
{
    const int nation = plan.nation;
    const AINFO& a = ainfo[area];
    if (plan.threat[area] <= 0 || a.port == 0) return false;
    const bool major_port = nation_kind_of(a.nation) == NATION_KIND_MAJOR;
    const bool british = nation == MAJOR_GREAT_BRITAIN;
    if (!second_pass && (!major_port || (british && britains_minor_port(area)))) return false;
    // A major power's port can pass both screens, so one that fell short in the first pass is
    // tried again at the second pass's need.
    if (second_pass) {
        if (britains_minor_port(area) && !british) return false;
        if (!major_port && !britains_minor_port(area)) return false;
        if (!major_port && (!at_war(nation, controlling_power(a.nation)) ||
                            strength_in_nation_territory(nation, a.nation) != 0 ||
                            count_enemy_corps_in_area(nation, area) <= 0))
            return false;
    }
    if (black_sea_restraint(plan, area)) return false;
    // The holder of the city decides here, not the area's nation, so a port already in the
    // nation's hands is left out.
    return !held_by(nation, a.city_controller);
}

void blockade(const AiNavalPlan& plan, int area, bool second_pass)
{
    const int nation = plan.nation;
    const char* name = nation_info[nation].name;
    // Both terms count as the nation's own strength, despite the word enemy in the first call's
    // name.
    int available = ai_enemy_naval_reach(nation, area) + blockade_box_naval_strength(nation, area);
    const int need = ai_blockade_need(nation, area, second_pass);
    if (available >= need) {
        const int gathered = ai_gather_fleets(nation, area, need, 0, 0, 0);
        // A port is not marked blockaded by a gathering that sent no ship.
        if (gathered >= need && gathered > 0) {
            debug_log(bounded_text("%s Blockading %s (%d:%d)", name, ainfo[area].name, gathered, need));
            set_port_blockaded(area);
        }
        // The gathered strength replaces the estimate, so a gathering that falls short also
        // reaches the log line below.
        available = gathered;
    }
    if (available < need) debug_log(bounded_text("Insufficient %s Forces To Blockade %s", name, ainfo[area].name));
}

}  // namespace

int ai_blockade_need(int nation, int area, bool second_pass)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return 0;
    // Seven enemy heavy ships make 14, which becomes 17 for a nation other than Great Britain and
    // 15 for Great Britain in the first pass of 1805.
    const int need = 2 * enemy_heavy_ships(nation, area);
    if (nation != MAJOR_GREAT_BRITAIN) return truncated_product(need, 1.25);
    const bool first_year = game_state.year == k1805;
    if (second_pass) return first_year ? need : truncated_product(need, 1.1);
    if (first_year) return truncated_product(need, 1.1);
    // Each factor is truncated on its own: 14 becomes 16, and 19 at a French port with corps,
    // where a single factor of 1.44 would give 20.
    const int scaled = truncated_product(need, 1.2);
    const bool french_port_with_corps =
        ainfo[area].nation == MAJOR_FRANCE && count_enemy_corps_in_area(nation, area) > 0;
    return french_port_with_corps ? truncated_product(scaled, 1.2) : scaled;
}

void ai_blockade_enemy_ports(AiNavalPlan& plan)
{
    // The first pass ends before the second starts, so Great Britain looks at 92 and 93 only after
    // the major powers' ports.
    for (bool second_pass : {false, true})
        for (int area = 0; area < kAreaCount; ++area)
            if (ainfo.used(area) && takes_part(plan, area, second_pass)) blockade(plan, area, second_pass);
}

}  // namespace ardensk
