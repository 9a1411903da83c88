// Left clicks that complete an order of the map: unloading the selected
// fleet (mode 6), ceding a province for a pending interaction (mode 10)
// and attacking a stack at sea (mode 18).
#include <cstdio>

#include "model/areas/area_finders.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/loans.h"
#include "model/units/move_stack_table.h"
#include "platform/window_seam.h"
#include "rules/orders/battle_orders.h"
#include "rules/orders/state_orders.h"
#include "rules/units/unit_entry_rules.h"
#include "ui/map_click_modes.h"
#include "ui/map_clicks.h"
#include "ui/unit_actions.h"

namespace ardensk {

namespace {

// Given to show_error in both refusals of an attack: the clicked box holds an enemy the attacker
// is not at war with, or there is no enemy and no neutral carrier qualifies either.
constexpr int kNotAtWarError = 35;
constexpr int kAttackStartedLabel = 123;

void naval_battle_failed() { show_game_message(get_local_nation(), "Could Not Create Naval Battle MSMAP!", true); }

}  // namespace

// In this mode action_arg2 holds the area the fleet unloads from; the landing must be in that area
// or in one bordering it.
void click_mode_unload(MapClickWindow& window, int area)
{
    const int fleet = unit_selected;
    const int from = action_arg2;
    const bool known = unit_info.used(fleet) && ainfo.valid_index(from);
    // The tests stop at the first that holds, so !known has to stay first: it keeps the later ones
    // from indexing the tables with a bad fleet or area. A fleet in the blockade box of an area
    // with a port may land only in that same area, not in a neighbour. The first passenger alone
    // is tested for entry.
    const bool refused =
        !known || ainfo[area].is_sea || (area != from && border_type(from, area) == -1) ||
        (unit_info[fleet].slot == AREALOC_BLOCKADE && ainfo[from].port != 0 && area != from) ||
        unit_may_enter_area(get_first_passenger(fleet), area) == -1;
    if (refused) {
        show_game_message(get_local_nation(), "Unit CANNOT Unload Here!", true);
        map_action_mode = MAP_MODE_SELECT;
        return;
    }
    // After a landing the mode is 0 with the fleet still selected, and the
    // click goes on as a selection; a declined landing keeps mode 6.
    Edit_Area = area;
    unload_selected_fleet(window);
    if (map_action_mode == MAP_MODE_SELECT) {
        click_mode_select(window, area);
        return;
    }
    click_common_tail(window, area);
}

// The refusals by beep or by message leave map_action_mode as it was, so the next click can name
// another province.
void click_mode_cede(MapClickWindow& window, int area)
{
    const int current = game_state.current_nation;
    const int province = ainfo[area].province;
    if (!province_info.used(province)) {
        window_seam().beep();
        return;
    }
    if (const char* refusal = interaction_cession_refusal(current, province)) {
        show_game_message(current, refusal, true);
        return;
    }
    if (!cede_province_for_interaction(current, action_arg2, province)) return;
    window.redraw_map_overlays();
    window.refresh_map();
    window.update_nation_panels();
    click_common_tail(window, area);
}

void click_mode_attack(MapClickWindow& window, int area)
{
    // A click beside the counters is no order: the area is shown and the attack mode stays in
    // force for the next click.
    const int box = box_at_point(area, click_map_x, click_map_y);
    if (box == -1) {
        click_common_tail(window, area);
        return;
    }
    // The attacking stack is the one chosen before the order.
    const int chosen = previous_unit_selected;
    if (!unit_info.used(chosen)) {
        window_seam().beep();
        map_action_mode = MAP_MODE_SELECT;
        return;
    }
    // The attacker is worked out from the majority in the chosen unit's box, apart from the
    // current nation used further down.
    const int attacker = box_majority_nation(unit_info[chosen].area, unit_info[chosen].slot);
    if (attacker == -1) return;
    const int slot = unit_info[chosen].slot;
    // Set before the checks below, so that a refusal, a No or a failed battle also ends the attack
    // mode and the attack has to be ordered again.
    map_action_mode = MAP_MODE_SELECT;
    const int current = game_state.current_nation;
    const int defender = box_majority_nation(area, box);
    int enemy = find_enemy_nation_in_box(attacker, area, box);
    const int hostile = find_hostile_unit_in_area(current, area);
    if (enemy != -1 && !at_war_either_way(attacker, enemy)) {
        show_error(kNotAtWarError, true);
        return;
    }
    // With no enemy in the clicked box, a hostile unit in the area can still supply one through
    // its lender. If that is -1 too, the neutral carrier case below decides.
    if (enemy == -1 && unit_info.used(hostile)) enemy = unit_info[hostile].lender;
    if (enemy != -1) {
        char text[120];
        if (std::snprintf(text, sizeof text, "Attacking All %s Ships", nation_name_of(enemy)) < 0) text[0] = '\0';
        if (ask_yes_no(current, text, "Proceed?") == ANSWER_NO) return;
        if (!start_naval_attack(current, enemy, area, slot)) {
            naval_battle_failed();
            return;
        }
        move_stack_formed = 0;
        clear_reach_highlight();
        show_status(label_text(kAttackStartedLabel));
        window.redraw_map_overlays();
        window.refresh_map();
        return;
    }
    // A neutral fleet carrying an enemy's forces: war on the carrier first.
    const int cargo = find_enemy_cargo_nation(defender, current, area);
    // Both are needed: a unit lent by a non-enemy and a nation whose forces are the cargo. If
    // either is missing, the click is refused like an attack without war.
    if (find_unit_lent_by_non_enemy(current, area) == -1 || cargo == -1) {
        show_error(kNotAtWarError, true);
        return;
    }
    char text[300];
    // With carrier A, cargo of B and attacker C the text reads "Neutral A Is Carrying B Forces",
    // then "C Auto-DOW On A. C -3 PP". It is a notice, not a question: the attack follows without
    // a way to decline.
    if (std::snprintf(text, sizeof text, "Neutral %s Is Carrying %s Forces\n%s Auto-DOW On %s. %s -3 PP",
                      nation_name_of(defender), nation_name_of(cargo), nation_name_of(attacker), nation_name_of(defender),
                      nation_name_of(attacker)) < 0)
        text[0] = '\0';
    show_game_message(get_local_nation(), text, true);
    const bool made = attack_neutral_carrier(attacker, defender, current, area);
    window.update_nation_panels();
    if (!made) naval_battle_failed();
}

}  // namespace ardensk
