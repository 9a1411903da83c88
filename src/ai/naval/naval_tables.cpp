#include "ai/naval/naval_tables.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/box_queries.h"
#include "model/areas/port_blockades.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_rule_queries.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/naval_searches.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

// The other nation stands in the relation toward the nation, or the nation
// toward it, directly or through the other's controlling power.
bool tied_by(int nation, int other, int code)
{
    if (relation_of(nation, other) == code || relation_of(other, nation) == code) return true;
    const int holder = controlling_power(other);
    if (holder == -1) return false;
    return relation_of(nation, holder) == code || relation_of(holder, nation) == code;
}

// A major fighting the port's minor that the nation is not at war with has
// the port to itself: the nation leaves it alone.
bool another_major_fights_for(int nation, int minor)
{
    for (int major = 0; major < kMajorPowerCount; ++major) {
        if (major == nation || !at_war_either_way(major, minor)) continue;
        if (!at_war_either_way(nation, major)) return true;
    }
    return false;
}

// In the first year Great Britain spares the waters of Denmark and Russia
// those of Sweden, while that minor's own fleet is the enemy there.
bool spared_first_year_waters(int nation, int area)
{
    if (game_state.year != k1805) return false;
    int minor = -1;
    if (nation == MAJOR_GREAT_BRITAIN) minor = kDenmark;
    if (nation == MAJOR_RUSSIA) minor = kSweden;
    return minor != -1 && at_war(nation, minor) && ainfo[area].nation == minor &&
           find_enemy_fleet_at_sea(nation, area) == minor;
}

// The threat of a port counts only while its city's holder is at war with
// the nation and no other major has the port's minor to fight.
bool port_counts(int nation, int area)
{
    const AINFO& a = ainfo[area];
    if (!at_war_either_way(a.city_controller, nation)) return false;
    return is_major_power(a.nation) || !another_major_fights_for(nation, a.nation);
}

void fill_area(AiNavalPlan& plan, int area)
{
    const int nation = plan.nation;
    const int heavy = sum_enemy_factor_type_unless_blockaded(nation, area, FACTOR_HEAVY_SHIPS);
    const int light = sum_enemy_factor_type_unless_blockaded(nation, area, FACTOR_LIGHT_SHIPS);
    const int transports = sum_enemy_factor_type_unless_blockaded(nation, area, FACTOR_TRANSPORTS);
    int& threat = plan.threat[area];
    threat = enemy_naval_strength(nation, area);
    if (spared_first_year_waters(nation, area)) {
        threat = 0;
        return;
    }
    const AINFO& a = ainfo[area];
    if (a.port != 0) {
        if (!port_counts(nation, area)) {
            threat = 0;
            return;
        }
        plan.enemy_port[area] = 1;
        if (find_nation_garrison_in_area(-1, area) != -1 && a.harbor_defense > 0) plan.port_guns[area] = a.harbor_defense;
    }
    if (heavy == 0 && light == 0 && transports > 0) plan.transports_only[area] = 1;
    if (a.is_sea == 1 && area == plan.amphibious_area) plan.amphibious_threat[area] = 1;
    if (threat > 0)
        debug_log(bounded_text("<Area:%s Factors:%d Port:%d Guns:%d>", a.name, threat, plan.enemy_port[area],
                               plan.port_guns[area]));
}

}  // namespace

void ai_naval_strength_balance(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    const char* name = nation_info[nation].name;
    int friendly = sum_forces(nation, kForceFleets);
    int enemy = 0;
    for (int other = 0; other < kNationCount; ++other) {
        if (other == nation || !nation_info.used(other)) continue;
        const int strength = sum_forces(other, kForceFleets);
        if (tied_by(nation, other, RELATION_ALLIED)) friendly += strength;
        if (controlling_power(other) == nation) friendly += strength;
        if (tied_by(nation, other, RELATION_WAR)) enemy += strength;
    }
    plan.friendly_strength = friendly;
    plan.enemy_strength = enemy;
    if (friendly > 0) debug_log(bounded_text("%s Total Friendly Naval Strength = %d", name, friendly));
    if (enemy > 0) debug_log(bounded_text("%s Total Enemy Naval Strength = %d", name, enemy));
}

void ai_fill_naval_tables(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    for (int area = 0; area < kAreaCount; ++area) {
        plan.invasion_watch[area] = -1;
        if (!ainfo.used(area)) continue;
        const AINFO& a = ainfo[area];
        if (a.nation == nation || a.controller == nation)
            plan.invasion_watch[area] = find_sea_link_to_enemy_neighbour(nation, area);
    }
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area < 0 || unit_kind(unit) != UNIT_KIND_FLEET) continue;
        if (u.nation != nation && controlling_power(u.nation) != nation) continue;
        restore_unit_movement(unit);
    }
    plan.amphibious_area = find_enemy_troop_fleet_at_sea(nation);
    for (int area = 0; area < kAreaCount; ++area)
        if (ainfo.used(area)) fill_area(plan, area);
}

}  // namespace ardensk
