/*
 * Carries out the player's map orders on the selected unit and area: cancelling, undoing moves,
 * entering and leaving cities, forming stacks and attacking. The actions test the selection and
 * the rule checks, leave the change itself to the order functions, and then show the outcome
 * through the window, a message or the status line. They share unit_selected, Edit_Area and
 * map_action_mode with the map's click handling; a mode left set makes the next left click
 * complete the order, so finished orders put it back to 0.
 */
#include "ui/move_actions.h"

#include "combat/battle_files.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/reach_table.h"
#include "model/areas/box_queries.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/economy/nation_unit_searches.h"
#include "rules/movement/move_stacks.h"
#include "rules/orders/battle_orders.h"
#include "rules/orders/city_orders.h"
#include "rules/orders/map_action_checks.h"
#include "rules/orders/move_orders.h"
#include "rules/orders/order_outcomes.h"
#include "rules/orders/withdrawal_orders.h"
#include "ui/map_action_common.h"
#include "ui/map_clicks.h"

namespace ardensk {

namespace {

// Numbers passed to label_text and show_error.
constexpr int kLabelStackFormed = 122;
constexpr int kErrorNoBattle = 44;
constexpr int kErrorNoUnit = 0;
constexpr int kErrorSpecialUnit = 71;
constexpr const char* kCouldNotLeaveCity = "ERROR - Could Not Move Unit Out Of City!";

void finish_with_redraw(MapClickWindow& window)
{
    window.redraw_map_overlays();
    window.refresh_map();
    map_action_mode = 0;
}

// What a city order's result shows: the redraw of a change, its error line,
// or the message of a step out of the city that failed.
void show_city_order_result(MapClickWindow& window, int result)
{
    if (result == kOrderDone) return finish_with_redraw(window);
    if (result == kOrderCityExitFailed) return show_game_message(-1, kCouldNotLeaveCity, true);
    // Results from 0 up are error numbers, 0 included (kErrorNoUnit). Any other negative result
    // shows nothing.
    if (result >= 0) show_error(result);
}

}  // namespace

// Cancels one thing per call, in a fixed order: a pending interaction is opened first, then in a
// diplomacy phase peace talks with the selected area's nation are offered for undoing, then a
// declaration of war still pending on it is withdrawn. Only when none of these applies is the
// selection dropped; the earlier cases return and leave it as it was.
void cancel_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    if (!nation_info.used(current)) return window_seam_beep();
    if (first_pending_interaction(current) != -1) return open_pending_interaction(current);
    const int target = ainfo.valid_index(Edit_Area) ? ainfo[Edit_Area].nation : -1;
    const int phase = current_phase_type();
    const NATION& n = nation_info[current];
    if ((phase == PHASE_DIPLOMACY || phase == PHASE_DIPLOMACY_MULTI_DOW) && nation_info.used(target)) {
        if (n.peace_request[target] == 1 || n.peace_request[target] == 3) {
            // The question is about all talks, since withdraw_peace_talks is given only the
            // current nation, not the target. After a no, the function still returns, so the
            // selection stays.
            if (ask_yes_no(current, "Undo ALL Peace Negotiations!", "Proceed And Undo ALL Peace Talks?") == ANSWER_YES) {
                withdraw_peace_talks(current);
                window.show_nation_panel(target);
            }
            return;
        }
        const int relation = relation_of(current, target);
        if (relation == RELATION_DOW_PENDING || relation == RELATION_DOW_PENDING_ALLY) {
            cancel_declaration_of_war(current, target);
            show_status(bounded_text("Canceled Declaration Of War On %s", nation_info[target].name));
            window.show_nation_panel(target);
            return;
        }
    }
    // The old selection is saved before it is cleared; in the other order the previous values
    // would become -1 as well.
    previous_edit_area = Edit_Area;
    Edit_Area = -1;
    previous_unit_selected = unit_selected;
    unit_selected = -1;
    map_action_mode = 0;
    window.redraw_map_overlays();
    window.refresh_map();
    show_status("Action Canceled!");
}

void undo_move_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    if (show_check_failure(check_map_action(kMapActionUndoMove, game_state.current_nation, -1))) return;
    const COUNTER& u = unit_info[unit_selected];
    // During the land move phase a fleet's move is not undone, and the call ends without a
    // message.
    if (unit_kind(unit_selected) == UNIT_KIND_FLEET && current_phase_type() == PHASE_LAND_MOVE) return;
    window.set_map_cursor(MapCursor::normal);
    // u refers to the live unit record, so its area is read here, before take_back_move can change
    // it.
    window.draw_area_units(u.area, 0);
    if (move_stack_formed) {
        // A formed stack is taken back as a whole, member by member, skipping numbers no longer in
        // use, and the unit panel is emptied.
        for (int member : move_stack) {
            if (!unit_info.used(member)) continue;
            take_back_move(member, true);
            unit_selected = -1;
            window.show_unit_panel(-1);
        }
    } else {
        const int unit = unit_selected;
        take_back_move(unit, false);
        // The panel goes on showing the single unit with its move undone, although the selection
        // is cleared next.
        window.show_unit_panel(unit);
        unit_selected = -1;
    }
    map_action_mode = 0;
    clear_reach_highlight();
    show_status("");
    window.redraw_map_overlays();
    window.refresh_map();
}

void move_to_city_action(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    show_city_order_result(window, move_city_box(game_state.current_nation, unit_selected, Edit_Area));
}

void move_from_city_action(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    show_city_order_result(window,
                           move_out_of_city(get_local_nation(), game_state.current_nation, unit_selected, Edit_Area));
}

void stack_move_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    const int current = game_state.current_nation;
    if (show_check_failure(check_map_action(kMapActionStackMove, current, -1))) return;
    const COUNTER& u = unit_info[unit_selected];
    // 1 when the selected unit's transport maximum is 0, otherwise 0: a maximum of 5 gives 0.
    const int loaded_only = u.factors[FACTOR_TRANSPORTS][COUNTER::factor_maximum] == 0 ? 1 : 0;
    if (build_move_stack(current, u.area, u.slot, loaded_only, unit_selected) == 0) return window_seam_beep();
    // The slowest member limits the stack, so its reach is the one shown. The start value of -1
    // means no reach is shown if no member is reported.
    int slowest = -1;
    stack_movement_left(slowest, 0);
    if (unit_info.used(slowest)) show_unit_reach(slowest);
    show_status(label_text(kLabelStackFormed));
    window.set_map_cursor(MapCursor::drag);
}

// Runs the port attack check only: when it passes, the area's units are drawn again and the
// waiting mode ends, but no attack order is given.
void attack_port_test_action(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    if (show_check_failure(check_map_action(kMapActionAttackPort, unit_info[unit_selected].nation, -1))) return;
    window.draw_area_units(Edit_Area, 0);
    map_action_mode = 0;
}

// Attacks in one of two ways. In an area without a port it only sets the mode, and the next left
// click picks the target. With a port it finds the defender, asks for confirmation and creates the
// attack at once.
void attack_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    const int local = get_local_nation();
    const int area = Edit_Area;
    if (!ainfo.valid_index(area)) return show_error(kErrorNoUnit);
    // Transports without warships cannot attack: 0 heavy, 0 light and 3 transport factors stop
    // here, while an area with no ships of the nation passes.
    if (sum_fleet_factor_type(current, area, FACTOR_HEAVY_SHIPS) < 1 &&
        sum_fleet_factor_type(current, area, FACTOR_LIGHT_SHIPS) < 1 &&
        sum_fleet_factor_type(current, area, FACTOR_TRANSPORTS) > 0)
        return show_error(kErrorSpecialUnit);
    if (!unit_info.used(unit_selected)) return show_game_message(local, "Select Stack To Attack From!", true);
    const COUNTER& u = unit_info[unit_selected];
    // A minor nation's stack counts as held by its controlling power, so that power may attack
    // with it.
    const int holder = is_major_power(u.nation) ? u.nation : controlling_power(u.nation);
    if (build_move_stack(u.nation, area, u.slot, 1, unit_selected) == 0 || holder != current)
        return show_game_message(local, "You Do Not Control This Stack!", true);
    // A lent unit attacks in the name of its lender, the nation that is checked and passed to
    // attack_port.
    const int attacker = u.lender != -1 ? u.lender : u.nation;
    if (show_check_failure(check_map_action(kMapActionAttack, attacker, -1))) return;
    const AINFO& a = ainfo[area];
    if (a.port == 0) {
        map_action_mode = MAP_MODE_ATTACK;
        show_status("Select Stack To Attack...");
        return;
    }
    if (u.slot == AREALOC_PORT || !at_war(current, a.city_controller)) return window_seam_beep();
    const int defender = port_attack_defender(attacker, area);
    if (defender == -1) {
        // Nobody to attack in the port: said plainly rather than with an
        // unfilled question.
        show_status(bounded_text("Nothing To Attack In The Port Of %s", a.city_name));
        return;
    }
    const std::string question = bounded_text("You Are About To Attack The Port Of %s", a.city_name);
    if (ask_yes_no(current, question, "Proceed (No Undo)?") != ANSWER_YES) return show_status(question);
    const bool created = attack_port(attacker, defender, area, unit_selected) == kOrderDone;
    // The map selects the defender's lead fleet in port, the one attacked.
    unit_selected = created ? find_nation_unit_at(defender, area, AREALOC_PORT) : -1;
    // When the attack was not created the selection is already -1, and the redraw below still
    // runs.
    if (!created) show_game_message(local, "Could Not Create Port Attack MSMAP!", true);
    window.redraw_map_overlays();
    window.refresh_map();
}

void next_battle_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    int slot = 0;
    // The search also reports through slot which of the area's two battles it found; anything but
    // 0 or 1 is treated as no battle.
    const int area = first_area_with_attack(current, slot);
    if (!ainfo.valid_index(area) || slot < 0 || slot > 1) return show_error(kErrorNoBattle);
    // The selection moves to the battle found even when an awaited battle then stops it from being
    // started.
    Edit_Area = area;
    battle_slot = slot;
    // A battle of e-mail play whose result is awaited is finished first.
    const int awaited = get_awaited_battle_area();
    if (ainfo.valid_index(awaited))
        return show_game_message(get_local_nation(), bounded_text("Please Finish BATTLE Of %s", ainfo[awaited].name),
                                 true);
    start_pending_battle(current, area, slot);
    window.redraw_map_overlays();
    window.refresh_map();
}

void assault_city_action(MapClickWindow& window)
{
    if (!ainfo.valid_index(Edit_Area)) return;
    const int result = assault_besieged_city(game_state.current_nation, Edit_Area, unit_selected);
    // A result of 0 or more is shown as an error and kOrderDone redraws the map; any other
    // negative result ends without a message.
    if (result >= 0) return show_error(result);
    if (result != kOrderDone) return;
    window.redraw_map_overlays();
    window.refresh_map();
}

}  // namespace ardensk
