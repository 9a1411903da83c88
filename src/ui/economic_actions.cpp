/*
 * Runs the map's economic orders on the selected area or unit. An action typically reads the
 * nation and the selection, leaves early with a beep or a numbered error, asks the player where a
 * choice is needed, and only then changes the game through a rules call and refreshes the window.
 * Depot placing and removal share one entry, placedepot_action, which branches on the selected
 * unit. The selection, the map action mode, the action arguments and the message buffer are shared
 * globals, so the order in which they are set and read matters.
 */
#include "ui/economic_actions.h"

#include <string>

#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/carried_depots.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/economy/trade.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/orders/economic_orders.h"
#include "rules/orders/map_action_checks.h"
#include "rules/questions/questions.h"
#include "rules/questions/question_codes.h"
#include "rules/supply/area_supply.h"
#include "rules/supply/depot_removal_check.h"
#include "rules/supply/supply_cost.h"
#include "ui/map_action_frame.h"
#include "ui/map_clicks.h"
#include "ui/money_view.h"
#include "ui/piracy_screen.h"
#include "ui/xfer_actions.h"

namespace ardensk {
namespace {

// The first five numbers go to show_error, the label numbers to label_line and the test event
// numbers to count_action_test_event, so a change here must agree with what those calls look up.
constexpr int kAlreadyTrading = 39;
constexpr int kNoDepotMoney = 54;
constexpr int kErrorNotControlled = 15;
constexpr int kTradeRefusedReason = 82;
constexpr int kDepotKept = 23;
constexpr int kLabelTradeAgreed = 62;
constexpr int kLabelTradeEnded = 65;
constexpr int kLabelDepotPlaced = 176;
constexpr int kLabelDepotRemoved = 177;
constexpr int kTestEventPlaceDepot = 0;
constexpr int kTestEventRemoveDepot = 1;

// Shared ending of a depot's placing and removal. The nation's supply is updated before the panels
// and the supply cost, and the map is redrawn last, once both passes are done.
void refresh_supply(int nation, MapClickWindow& window)
{
    update_nation_supply(nation);
    window.update_nation_panels();
    compute_supply_cost(nation);
    redraw_and_refresh(window);
}

// The warning a depot's removal gives; empty when nothing loses supply.
std::string depot_removal_warning(int depot)
{
    const int lost = supply_change_if_moved(depot);
    // The 255 case must be tested first: it also satisfies the next test and would otherwise be
    // reported as 255 depots. A result of 3 gives "3 Depots Will Be Out Of Valid Supply Chain!",
    // and 0 or less gives no warning.
    if (lost == 255) return "Some Units Will Be Without Supply!";
    if (lost >= 1) return bounded_text("%d Depots Will Be Out Of Valid Supply Chain!", lost);
    return "";
}

// Takes either a depot or a unit that carries one. The player may back out at one question at
// most: the garrison question when the depot holds infantry or militia, else the supply question
// when there is a warning.
void remove_depot_of(int nation, int unit, MapClickWindow& window)
{
    const int carried = get_carried_depot(unit);
    // Index 0 is a valid depot, hence the test against 0 and not for truth. The warning and the
    // garrison are read from the depot itself, while remove_depot is given the selected unit,
    // which may be the carrier.
    const int depot = carried >= 0 ? carried : unit;
    const std::string warning = depot_removal_warning(depot);
    const COUNTER& d = unit_info[depot];
    const bool garrisoned = d.factors[FACTOR_INFANTRY][COUNTER::factor_current] > 0 ||
                            d.factors[FACTOR_MILITIA][COUNTER::factor_current] > 0;
    bool disband = false;
    if (garrisoned) {
        // Without a supply warning the question still names what is lost.
        const int answer = ask_yes_no(nation, warning.empty() ? "Depot Holds Garrison Factors" : warning,
                                      "Disband Garrison and Remove Depot?");
        if (answer == ANSWER_NO) return show_error(kDepotKept);
        // Any answer but ANSWER_NO goes on to the removal, but the garrison is disbanded only on
        // ANSWER_YES.
        disband = answer == ANSWER_YES;
    } else if (!warning.empty() && ask_yes_no(nation, warning, "Remove Depot?") == ANSWER_NO) {
        // The depot stays, the selection and the action mode are kept, and supply and its cost are
        // still computed again before the redraw.
        update_nation_supply(nation);
        compute_supply_cost(nation);
        return redraw_and_refresh(window);
    }
    // d refers to the live unit record, so the area is copied before remove_depot can change it;
    // the status line below needs it.
    const int area = d.area;
    remove_depot(unit, disband);
    // Only a depot that was itself the selected unit is deselected. A carrier remains on the map
    // and stays selected.
    if (carried < 0) {
        previous_unit_selected = unit;
        unit_selected = -1;
    }
    map_action_mode = 0;
    refresh_supply(nation, window);
    show_status(bounded_text("%s %s %s", nation_name_of(nation), label_line(kLabelDepotRemoved),
                             ainfo.used(area) ? ainfo[area].name : ""));
    count_action_test_event(kTestEventRemoveDepot);
}

}  // namespace

// Works for the local nation, not the current one. The checks run from general to particular:
// valid numbers, the phase's rules, then the refusal for this port, and -1 means no objection in
// both rule checks.
void buildship_action(MapClickWindow& window)
{
    const int local = get_local_nation();
    const int area = selected_area_or_none();
    const int target = selected_area_nation();
    if (!nation_numbers(local, target) || area < 0) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionBuildShips, local, -1); reason != -1) return show_error(reason);
    if (const int refusal = ship_build_refusal(local, target, area); refusal != -1) return show_error(refusal);
    order_ship_builds(window, ship_builder(local, acting_current_nation(), target, area), area);
    // Runs after the window's ordering has returned and before the panels are refreshed, so they
    // are drawn with its effects in place.
    ship_builds_ordered(area, target, local);
    window.update_nation_panels();
    redraw_and_refresh(window);
}

// The selected nation need not be the buyer: land_builds_buyer derives one from the local nation
// and the target, and a negative result ends the action with an error.
void buildland_action(MapClickWindow& window)
{
    const int local = get_local_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(local, target)) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionBuildLand, local, -1); reason != -1) return show_error(reason);
    const int buyer = land_builds_buyer(local, target);
    if (buyer < 0) return show_error(kErrorNotControlled);
    order_land_builds(window, buyer);
    land_builds_ordered(target);
    window.update_nation_panels();
}

// Tests everything that can refuse the proposal before the partner is asked, so that nobody has to
// answer a proposal the rules forbid.
void trade_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    int partner = -1;
    int partner_pp = 0;
    first_trade_partner(nation, partner, partner_pp);
    // A partner found here blocks the proposal whoever the target is, even when the target is that
    // same partner. The variable stays -1 when none is found.
    if (partner >= 0) return show_error(kAlreadyTrading);
    if (nation_info[target].us_trade != 1) return show_error(kTradeRefusedReason);
    if (const int reason = check_map_action(kMapActionTrade, nation, target); reason != -1) return show_error(reason);
    action_arg1 = nation;
    action_arg2 = target;
    // Emptied before the question so that text found after a refusal was written while it was
    // being asked and is not left over from an earlier message.
    message_buffer[0] = '\0';
    if (ask_player(nation, target, QUESTION_TRADE) == ANSWER_NO) {
        const std::string reason = message_buffer;
        if (!reason.empty()) show_game_message(nation, reason, true);
        show_status(reason);
        return;
    }
    // Reached only once the partner has not refused. A false result ends the action with no
    // agreement made.
    if (!break_no_trade_term(nation, last_no_trade_imposer(nation))) return;
    set_trade_agreement(nation, target, true);
    show_status(bounded_text("%s %s", nation_name_of(target), label_line(kLabelTradeAgreed)));
    window.update_nation_panels();
}

// Needs no consent: once the rules allow it, the agreement is cleared by the same call that
// trade_action uses to set it.
void stoptrade_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionStopTrade, nation, target); reason != -1)
        return show_error(reason);
    set_trade_agreement(nation, target, false);
    show_status(bounded_text("%s %s", nation_name_of(target), label_line(kLabelTradeEnded)));
    window.update_nation_panels();
}

void add_mission_action(MapClickWindow& window, bool piracy)
{
    const int nation = acting_current_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionMission, nation, -1); reason != -1) return show_error(reason);
    const int unit = selected_unit_or_none();
    const COUNTER& fleet = unit_info[unit];
    // The fleet must still have its full allowance: with a movement of 7 and 5 points left it has
    // moved and is turned away.
    if (fleet.movement_points != fleet.movement) {
        show_game_message(get_local_nation(),
                          "Unit CANNOT Move AND Be Added To Piracy/Anti-Piracy Missions In The Same Phase!", true);
        return;
    }
    if (ainfo.find(fleet.area) == nullptr) return refuse_with_beep();
    if (const int refusal = mission_refusal(unit); refusal != -1) return show_error(refusal);
    // Uses the fleet's area while the record still names it, since sending the fleet off may
    // change that record.
    window.draw_area_units(fleet.area, 0);
    if (!send_fleet_on_mission(unit, piracy)) {
        show_message_box(piracy ? "UNABLE TO REMOVE UNIT [add_piracy]" : "UNABLE TO REMOVE UNIT [add_anti_piracy]");
        return;
    }
    // The fleet has left the map, so it must not stay selected or keep its reach highlighted; it
    // is remembered only as the previous unit.
    map_action_mode = 0;
    previous_unit_selected = unit;
    unit_selected = -1;
    clear_reach_highlight();
    window.redraw_map_overlays();
    window.set_map_cursor(MapCursor::normal);
    window.show_unit_panel(-1);
    window.refresh_map();
    // The mission list opens only when no other list screen is showing. Its second argument is 0
    // for piracy and 1 for anti-piracy, the reverse of the flag.
    if (map_list_screen == 0) {
        map_list_screen = piracy ? kListScreenPiracy : kListScreenAntipiracy;
        screen_select(piracy ? "Piracy" : "Antipiracy");
        fill_piracy_screen(nation, piracy ? 0 : 1);
        window.frame_screen_controls();
        window.refresh_map();
    }
}

void placedepot_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    const int unit = selected_unit_or_none();
    // A held unit that is a depot or carries one turns the action into a removal. Any other
    // selection falls through to placing; the unit number is tested before it is used as an index.
    if (unit >= 0 && is_held_by(unit_info[unit].nation, nation) &&
        (unit_kind(unit) == UNIT_KIND_DEPOT || get_carried_depot(unit) >= 0))
        return remove_depot_of(nation, unit, window);
    const int area = selected_area_or_none();
    if (area < 0) return refuse_with_beep();
    const bool setup = current_phase_type() == PHASE_SETUP;
    if (!setup && nation_info[nation].money < kDepotPrice) return show_error(kNoDepotMoney);
    // During setup in 1812 a depot may go into a Spanish area without a valid supply chain;
    // elsewhere a negative supply status refuses it.
    const bool spanish_exception = setup && game_state.year == 1812 && ainfo[area].nation == MAJOR_SPAIN;
    if (get_area_supply_status(nation, area) < 0 && !spanish_exception) {
        show_game_message(get_local_nation(), bounded_text("%s Is Not In A Valid Supply Chain!", ainfo[area].name),
                          true);
        return;
    }
    if (const int refusal = place_bought_depot(nation, area, setup, unit); refusal != kOrderDone) return show_error(refusal);
    count_action_test_event(kTestEventPlaceDepot);
    show_status(bounded_text("%s %s %s", nation_name_of(nation), label_line(kLabelDepotPlaced), ainfo[area].name));
    refresh_supply(nation, window);
}

void givemoney_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionGiveMoney, nation, target); reason != -1)
        return show_error(reason);
    // A major power is refused even when the rules check passes, so only other nations can receive
    // a gift.
    if (is_major_power(target)) return refuse_with_beep();
    action_arg1 = target;
    const int amount = window.ask_money(MONEY_USE_GIFT, nation, target);
    // Zero or a negative amount ends the action with no money moved.
    if (amount <= 0) return;
    give_money(nation, target, amount);
    window.update_nation_panels();
}

void exeguerrilla_handler(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    if (nation == -1) return refuse_with_beep();
    // Success is kOrderDone here, not the -1 of check_map_action; any other value is shown as an
    // error and the map is not redrawn.
    if (const int refusal = order_guerrilla_checks(nation); refusal != kOrderDone) return show_error(refusal);
    redraw_and_refresh(window);
}

void addpiracy_action(MapClickWindow& window) { add_mission_action(window, true); }

void addantipiracy_action(MapClickWindow& window) { add_mission_action(window, false); }

}  // namespace ardensk
