// The computer's combat phase: the battles a computer-played nation attacks
// in are fought by the computer's battle resolution, weak sieges and
// garrison attacks passed; then guerrillas, leaders, empty units, and its
// corps out of cities that no longer hold an enemy.
#include <string>

#include "ai/economy/assign_leaders.h"
#include "ai/phase_entries.h"
#include "combat/battle_lists.h"
#include "combat/computer_battle.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/sieges.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/area_battle_flags.h"
#include "rules/movement/city_exits.h"
#include "rules/movement/unit_moves.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/guerrillas.h"
#include "rules/units/ai_garrison_creation.h"

namespace ardensk {

namespace {

// The city boxes and the field boxes their units go back to.
constexpr int kCityBoxes[][2] = {{AREALOC_CITY_OPPOSING, AREALOC_FIELD_OPPOSING},
                                 {AREALOC_CITY_FIRST, AREALOC_FIELD_FIRST}};

bool battle_of_kind(int type, int kind)
{
    if (kind == kAiCombatNaval)
        return type == BATTLE_TYPE_NAVAL || type == BATTLE_TYPE_INTERCEPTION || type == BATTLE_TYPE_PORT_ATTACK ||
               type == BATTLE_TYPE_FLEET_ENTRY;
    if (kind == kAiCombatLand)
        return type == BATTLE_TYPE_FIELD || type == BATTLE_TYPE_SIEGE || type == BATTLE_TYPE_GARRISON_ATTACK ||
               type == BATTLE_TYPE_TRIVIAL;
    return false;
}

int enemy_land_factors(int nation, int area)
{
    return sum_enemy_land_factors_in_area(nation, area) + sum_enemy_city_factors(nation, area);
}

// A siege the nation does not hold, in which it is weaker than the enemy,
// is not fought this phase.
void pass_weak_siege(int nation, int area)
{
    if (ainfo[area].siege == 0 || city_besieger(area) == nation) return;
    const int own = sum_own_field_land_factors(nation, area) + sum_own_city_land_factors(nation, area);
    if (own < enemy_land_factors(nation, area)) ainfo[area].battle_pending = 0;
}

std::string combat_line(int area, const BATTLE& b)
{
    return bounded_text("Combat->(AREA)[%d]%s (ATTACKER)[%d]%s (DEFENDER)[%d]%s", area, ainfo[area].name, b.attacker,
                        nation_name_of(b.attacker), b.defender, nation_name_of(b.defender));
}

void fight_area(int nation, int kind, int area)
{
    if (find_attacker_battle_slot(nation, area) != -1) pass_weak_siege(nation, area);
    const int slot = find_attacker_battle_slot(nation, area);
    if (ainfo[area].battle_pending == 0 || slot == -1) return;
    BATTLE& b = battles[area][slot];
    if (b.type == BATTLE_TYPE_GARRISON_ATTACK && kind == kAiCombatLand) {
        debug_log(combat_line(area, b) + " (PASSED)");
        ainfo[area].battle_pending = 0;
        return;
    }
    if (!battle_of_kind(b.type, kind)) return;
    debug_log(combat_line(area, b));
    if (b.type == BATTLE_TYPE_PORT_ATTACK) {
        if (b.attacker == -1) b.attacker = box_majority_nation(area, AREALOC_PORT);
        if (b.defender == -1) b.defender = box_majority_nation(area, AREALOC_BLOCKADE);
    }
    ai_resolve_battle(nation, area, slot);
    const int home = ainfo[area].nation;
    if (nation_info.valid_index(home) && !is_major_power(home) && nation_info[home].capital_area == area)
        ai_create_garrison(nation, area);
}

bool own_corps(int nation, int unit)
{
    const int owner = unit_info[unit].nation;
    return unit_is_kind(unit, UNIT_KIND_CORPS) && (owner == nation || controlling_power(owner) == nation);
}

// Corps in a city whose area holds no enemy any more stand in the field
// again, and the siege there is over.
void leave_cities_without_enemies(int nation)
{
    for (int area = 0; area < kAreaCount; ++area) {
        if (!ainfo.used(area) || enemy_land_factors(nation, area) > 0) continue;
        for (const int unit : unit_info.used_indices()) {
            const COUNTER& u = unit_info[unit];
            if (u.area != area || !own_corps(nation, unit)) continue;
            for (const auto& [city, field] : kCityBoxes) {
                if (u.slot != city) continue;
                (void)move_unit(unit, area, field);
                clear_siege_flag(area);
                break;
            }
        }
    }
}

}  // namespace

void ai_play_combat(int nation, int battle_kind, int area)
{
    if (!nation_info.valid_index(nation)) return;
    const bool land = battle_kind == kAiCombatLand;
    debug_log(land ? "[AI LAND COMBAT]" + std::string(45, '*') : "[AI NAVAL COMBAT]" + std::string(46, '*'));
    debug_log(bounded_text("Nation = %s", nation_info[nation].name));
    for (int i = 0; i < kAreaCount; ++i)
        if (ainfo.used(i) && (area == -1 || area == i)) fight_area(nation, battle_kind, i);
    guerrilla_check(nation);
    anti_guerrilla_check(nation);
    ai_assign_leaders(nation, 0);
    remove_empty_units();
    leave_cities_without_enemies(nation);
}

}  // namespace ardensk
