// The last steps of the computer's land moves: its corps take up siege
// positions, depots and forage are seen to, the forces still aboard
// carriers starve, supply is paid and the map is cleaned up and redrawn.
#include "ai/economy/assign_leaders.h"
#include "ai/land/depots.h"
#include "ai/land/land_closing_steps.h"
#include "ai/land/supply_and_forage.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/reach_table.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_host.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/movement/carriers.h"
#include "rules/movement/unit_moves.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/units/unit_entry_rules.h"

namespace ardensk {

namespace {

bool of_the_nation(int nation, const COUNTER& u)
{
    return u.nation == nation || controlling_power(u.nation) == nation;
}

// An area where only an enemy city garrison stands against the nation: no
// enemy in the field, no enemy corps, but enemy factors in the city.
bool lone_enemy_garrison(int nation, int area)
{
    return sum_enemy_land_factors_in_area(nation, area) == 0 && count_enemy_corps_in_area(nation, area) == 0 &&
           sum_enemy_city_factors(nation, area) > 0 && enemy_city_box(nation, area) != -1;
}

void besiege(int unit, int area, int nation)
{
    const int box = enemy_city_box(nation, area) == AREALOC_CITY_FIRST ? AREALOC_CITY_OPPOSING : AREALOC_CITY_FIRST;
    COUNTER& u = unit_info[unit];
    u.moved_slot = box;
    if (u.slot != box) move_unit(unit, area, box);
    mark_unit_changed(unit);
    ainfo[area].battle_pending = 1;
    ainfo[area].siege = 1;
    mark_area_changed(area);
}

}  // namespace

void ai_take_siege_positions(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int area = 0; area < kAreaCount; ++area) {
        if (!ainfo.used(area)) continue;
        for (int unit = 0; unit < kUnitCount; ++unit) {
            if (!unit_info.used(unit) || unit_info[unit].area != area) continue;
            if (unit_kind(unit) != UNIT_KIND_CORPS || !of_the_nation(nation, unit_info[unit])) continue;
            if (check_area_entry_rules(unit, area) > 0 && lone_enemy_garrison(nation, area))
                besiege(unit, area, nation);
        }
    }
}

void ai_starve_carried_forces(int nation)
{
    // Each release empties a carrier, so the count of units bounds the loop.
    for (int released = 0; released < kUnitCount; ++released) {
        const int carrier = release_cargo_of_unplaced_carriers(nation);
        if (carrier == -1) return;
        release_carrier_cargo(nation, carrier, 1);
        add_headline(bounded_text("Forces Starved On %s", get_unit_display_name(carrier)));
        mark_unit_changed(carrier);
    }
}

void ai_land_closing_upkeep(int nation)
{
    if (!nation_info.used(nation)) return;
    ai_take_siege_positions(nation);
    if (ai_place_forward_depots(nation) > 0)
        debug_log(bounded_text("%s Is Setup For Sea Supply", nation_info[nation].name));
    ai_manage_depots(nation);
    ai_forage(nation);
    ai_starve_carried_forces(nation);
    ai_execute_supply(nation);
    mark_contested_areas(nation);
    ai_assign_leaders(nation, 0);
    remove_empty_units();
    clear_reach_highlight();
    clear_move_stack();
    move_stack_formed = 0;
    game_host().redraw_map();
}

}  // namespace ardensk
