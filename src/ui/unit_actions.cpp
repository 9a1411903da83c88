/*
 * Carries out the player's unit orders on the map and shows what came of them. An action checks
 * its preconditions first, then either passes the order to the rules at once or arms a map mode
 * for a later click or list pick. Arming means setting map_action_mode together with action_arg1
 * and, for some modes, action_arg2. The globals unit_selected and Edit_Area are shared state that
 * several actions change themselves, so code that still needs a unit after an order or a dialog
 * keeps its own copy of the number.
 */
#include "ui/unit_actions.h"

#include <string>

#include "model/areas/area_finders.h"
#include "model/areas/area_scan.h"
#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_marks.h"
#include "rules/orders/fleet_orders.h"
#include "rules/orders/map_action_checks.h"
#include "rules/orders/unit_orders.h"
#include "rules/orders/unit_removal_orders.h"
#include "rules/units/leaders.h"
#include "rules/units/unit_marks.h"
#include "ui/map_action_common.h"
#include "ui/map_clicks.h"
#include "ui/unit_pick_list.h"

namespace ardensk {

namespace {

constexpr int kErrorNotOwned = 24;
constexpr int kErrorNotThisUnit = 46;
constexpr int kErrorNoUnit = 0;
constexpr int kErrorEnemyInHomeProvince = 70;
constexpr int kErrorSpecialUnit = 71;
// Also compared with the result of clear_unit_leader, so it must stay equal to the value that
// order returns for this refusal.
constexpr int kErrorAdmiral = 72;
constexpr int kErrorFleetNotInPort = 30;
constexpr int kErrorNotAFleet = 17;
constexpr int kErrorNotDecember = 95;
// Months count from 0, so the twelfth is 11.
constexpr int kDecember = 11;
// Selectors for check_map_action, numbered apart from the map modes: 11 here asks about loading,
// while mode 11 is the transfer of factors.
constexpr int kCheckLoad = 11;
constexpr int kCheckUnload = 12;
constexpr int kCheckAttachLeader = 10;
constexpr int kCheckTransfer = 14;
constexpr int kLabelPickLeader = 42;
constexpr int kTransferCandidates = 30;
constexpr int kLabelUnloadClick = 48;
constexpr int kLabelLanded = 47;

void redraw(MapClickWindow& window)
{
    window.redraw_map_overlays();
    window.refresh_map();
}

}  // namespace

void clear_leader_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    const int result = clear_unit_leader(unit_selected);
    if (result == kErrorAdmiral) return show_error(kErrorAdmiral);
    // Results other than these two leave the panel as it is and show no message.
    if (result == kOrderDone) window.show_unit_panel(unit_selected);
}

// Settles which unit is meant, asks the player twice (consent, then the ally) and only then gives
// the order. Leaving at either question lends nothing.
void lend_unit_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    const int local = get_local_nation();
    // A lender other than -1 means the unit is already on loan, and a borrowed unit cannot be lent
    // on.
    if (!area_scan::belongs_to(unit_info[unit_selected], local) || unit_info[unit_selected].lender != -1) return show_error(kErrorNotOwned);
    if (unit_kind(unit_selected) == UNIT_KIND_LEADER) {
        // The lookup overwrites the selection itself, so the checks, the question and the loan
        // below deal with the commanded unit and no longer with the leader.
        unit_selected = find_unit_commanded_by(unit_selected);
        if (!unit_info.used(unit_selected)) return show_error(kErrorNoUnit);
    }
    // The rest works on this copy, so the loan and its messages stay with one unit even if
    // unit_selected changes while a dialog is open.
    const int unit = unit_selected;
    const COUNTER& u = unit_info[unit];
    // Garrisons and irregulars are never lent.
    if (unit_kind(unit) == UNIT_KIND_GARRISON || unit_has_special_type(unit, SPECIAL_COSSACK) ||
        unit_has_special_type(unit, SPECIAL_FREIKORPS) || unit_has_special_type(unit, SPECIAL_GUERRILLA))
        return show_error(kErrorNoUnit);
    if (is_fixed_special_nation(u.nation)) return show_error(kErrorSpecialUnit);
    // Looked up before the loan and used in both messages; -1 means that no leader goes along,
    // which selects the singular wording.
    const int leader = leader_lent_with(unit);
    const std::string question =
        leader != -1 ? bounded_text("%s And %s Will Be Loaned.", get_unit_display_name(unit), unit_info[leader].name)
                     : bounded_text("%s Will Be Loaned.", get_unit_display_name(unit));
    if (ask_yes_no(local, question, "Proceed?") == ANSWER_NO) return;
    // The chooser receives only its title, not a list of nations, so the allies are marked before
    // it opens.
    mark_allied_nations(local);
    const int borrower = window.choose_nations("Select Ally...");
    // A cancelled choice has no test of its own: whatever number comes back goes to lend_unit, and
    // a result other than kOrderDone ends the action silently.
    if (lend_unit(unit, borrower) != kOrderDone) return;
    show_game_message(local,
                      leader != -1 ? bounded_text("%s With %s Have Been Loaned To %s", get_unit_display_name(unit),
                                                  unit_info[leader].name, nation_name_of(borrower))
                                   : bounded_text("%s Has Been Loaned To %s", get_unit_display_name(unit),
                                                  nation_name_of(borrower)),
                      false);
    window.show_unit_panel(unit);
    window.update_nation_panels();
}

void unit_levy_action(MapClickWindow& /*window*/)
{
    if (!selection_has_unit()) return;
    const int current = game_state.current_nation;
    // The month is tested before ownership and type, so in other months a foreign or unsuitable
    // unit also gets the December error.
    if (game_state.month != kDecember) return show_error(kErrorNotDecember);
    if (unit_control_state(current, unit_selected) < 1) return show_error(kErrorNotOwned);
    if (unit_has_special_type(unit_selected, SPECIAL_FEUDAL) == 0) return show_error(kErrorNotThisUnit);
    const COUNTER& u = unit_info[unit_selected];
    const int province = u.home_provinces[0];
    // One area reported here, that is a result other than -1, blocks the levy in the whole
    // province.
    if (find_province_area_with_enemy(u.nation, province) != -1) return show_error(kErrorEnemyInHomeProvince);
    // A province number not in use gives an empty name in the prompt instead of a read outside the
    // table.
    const char* province_name = province_info.used(province) ? province_info[province].name : "";
    show_status(bounded_text("Select Area In %s Province To Raise %s Unit...", province_name,
                             get_unit_display_name(unit_selected)));
    // Nothing is raised yet: the mode waits for the click on an area, with the unit in the first
    // argument and the province that limits the choice in the second.
    map_action_mode = MAP_MODE_PLACE_SPECIAL;
    action_arg1 = unit_selected;
    action_arg2 = province;
}

void toggle_insurrection_area_action(MapClickWindow& window)
{
    // The order itself decides between adding and removing, so kOrderDone covers both and only
    // needs the map redrawn. Refusals with a wording of their own follow, and an unlisted result
    // becomes error 0.
    switch (pick_insurrection_area(game_state.current_nation, Edit_Area)) {
    case kOrderDone: return redraw(window);
    case kInsurrectionUnitsReady:
        return show_game_message(get_local_nation(), "Insurrection Units Already On Map/Ready!", true);
    case kInsurrectionAreasFull:
        return show_game_message(get_local_nation(), "Maximum Number Of Insurrection Areas (3) Already Set!", true);
    case kInsurrectionAreaNotEligible:
        return show_game_message(get_local_nation(),
                                 "Selected Area Not Eligible OR\nYour Nation Has No Insurrection Units!", true);
    default: return show_error(kErrorNoUnit);
    }
}

void delete_counter_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    const int unit = unit_selected;
    const COUNTER& u = unit_info[unit];
    // Only a depot without garrison factors is sent to the other button; one that holds factors
    // can be removed here.
    if (unit_kind(unit) == UNIT_KIND_DEPOT && !unit_has_garrison_factors(unit))
        return show_game_message(get_local_nation(),
                                 "You MUST Use \"Place/Remove Depot\" Button To Remove Depot!", true);
    if (has_admiral_at_location(unit)) return show_error(kErrorAdmiral);
    // Copied before the removal because u refers to the live record, which the order may change;
    // the free state test below needs the nation the unit had.
    const int nation = u.nation;
    remove_counter_to_pool(window, unit);
    redraw(window);
    window.update_nation_panels();
    if (relation_of(nation, game_state.current_nation) == RELATION_FREE_STATE) window.show_free_state_panel(nation);
}

void remove_counter_to_pool(MapClickWindow& window, int unit)
{
    // Read before the order for the same reason: afterwards the record need not name the old area,
    // yet that is the one to redraw. A unit number not in use gives -1.
    const int area = unit_info.used(unit) ? unit_info[unit].area : -1;
    const int result = remove_unit_to_pool(unit, game_state.current_nation, Edit_Area);
    switch (result) {
    case kOrderDone:
    case kOrderUnchanged: return;
    // The unit stays selected here; only the reach highlight is dropped.
    case kUnitStoodDown:
        clear_reach_highlight();
        return redraw(window);
    case kUnitNotInItsBox:
        window.draw_area_units(area, 0);
        return show_game_message(-1, "UNABLE TO REMOVE UNIT [remove_counter_to_pool].", false);
    // The selection is cleared, but the number is kept in previous_unit_selected. Unlike the case
    // of a unit taken off the map, the mode and the panel are left alone.
    case kLeaderWentToPool:
        window.draw_area_units(area, 0);
        previous_unit_selected = unit;
        unit_selected = -1;
        return;
    case kUnitTakenOffMap:
        window.draw_area_units(area, 0);
        // Cleared before the panel is shown, since the name line of an empty panel is worked out
        // from unit_selected.
        unit_selected = -1;
        window.show_unit_panel(-1);
        map_action_mode = 0;
        return redraw(window);
    // Results not handled above are error numbers and go to the player unchanged.
    default: return show_error(result);
    }
}

void set_leader_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    // Runs ahead of the selection test, so the nation's links are put in order even when no unit
    // is selected.
    fix_leader_links(current);
    if (!selection_has_unit()) return;
    COUNTER& u = unit_info[unit_selected];
    // A link to a record that is in use but is no leader is dropped before the check runs, so it
    // cannot pass for an attached leader.
    if (unit_info.used(u.leader_link) && unit_kind(u.leader_link) != UNIT_KIND_LEADER) u.leader_link = -1;
    if (show_check_failure(check_map_action(kCheckAttachLeader, current, -1))) return;
    show_status(label_text(kLabelPickLeader));
    // The mode is armed before the list is filled and stays armed when the stack has no leader to
    // offer.
    map_action_mode = MAP_MODE_ATTACH_LEADER;
    action_arg1 = unit_selected;
    reset_unit_pick_list();
    if (fill_stack_pick_menu(current, u.area, u.slot, kPickLeaders)) window.pop_up_unit_pick();
}

void unit_to_unit_action(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    const int current = game_state.current_nation;
    if (show_check_failure(check_map_action(kCheckTransfer, current, -1))) return;
    const COUNTER& u = unit_info[unit_selected];
    // The besiegers' box answers for any city with own factors in it, so
    // only a city whose siege flag is up holds its units back.
    if (ainfo[u.area].siege == 1 && unit_in_besieged_city_box(unit_selected))
        return show_game_message(get_local_nation(), "You CANNOT Transfer Factors Under Siege!", true);
    map_action_mode = MAP_MODE_TRANSFER;
    action_arg1 = unit_selected;
    // Marks left by an earlier action would otherwise still count as candidates for this one.
    clear_unit_marks();
    mark_transferable_units(current, Edit_Area, 0, kTransferCandidates);
    reset_unit_pick_list();
    if (fill_stack_pick_menu(current, u.area, u.slot, 0)) window.pop_up_unit_pick();
}

void load_unit_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    const int current = game_state.current_nation;
    if (show_check_failure(check_map_action(kCheckLoad, current, -1))) return;
    const COUNTER& fleet = unit_info[unit_selected];
    if (unit_kind(unit_selected) != UNIT_KIND_FLEET) return show_error(kErrorNotAFleet);
    map_action_mode = MAP_MODE_LOAD;
    action_arg1 = unit_selected;
    // Being in port takes both the port box and an area that has a port. The index test stands
    // before the lookup, so a fleet without a valid area never reaches the table.
    if (fleet.slot != AREALOC_PORT || !ainfo.valid_index(fleet.area) || ainfo[fleet.area].port == 0)
        return show_error(kErrorFleetNotInPort);
    reset_unit_pick_list();
    clear_unit_marks();
    mark_loadable_units(current, fleet.area);
    // The list pops up only if it was filled. If either step fails there is nothing to pick, so
    // the mode armed above is taken back and the player hears a beep.
    if (!fill_unit_pick_menu(MAP_MODE_LOAD) || !window.pop_up_unit_pick()) {
        map_action_mode = MAP_MODE_SELECT;
        window_seam_beep();
    }
}

void unload_unit_action(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    const int current = game_state.current_nation;
    if (show_check_failure(check_map_action(kCheckUnload, current, -1))) return;
    if (unit_kind(unit_selected) != UNIT_KIND_FLEET) return show_error(kErrorNotAFleet);
    const COUNTER& fleet = unit_info[unit_selected];
    const int passenger = get_first_passenger(unit_selected);
    // A fleet with nobody aboard only beeps; no mode is armed.
    if (!unit_info.used(passenger)) return window_seam_beep();
    if (fleet.slot == AREALOC_PORT && ainfo.valid_index(fleet.area) && ainfo[fleet.area].port != 0) {
        // The landing takes its target from Edit_Area, so the fleet's own area has to become the
        // selected one before the call.
        Edit_Area = fleet.area;
        return unload_selected_fleet(window);
    }
    // Away from a port the player must click a coast. The outline is drawn for the first passenger
    // only, whatever else is aboard.
    window.outline_landing_areas(passenger, fleet.area);
    show_status(label_text(kLabelUnloadClick));
    map_action_mode = MAP_MODE_UNLOAD;
    action_arg1 = unit_selected;
    action_arg2 = Edit_Area;
}

// Takes fleet and target from the selection, not from the action arguments, so both must be set
// before the call.
void unload_selected_fleet(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    // A refused landing returns before the reset below, so an armed unload mode and its arguments
    // remain as they were.
    if (land_fleet_passengers(unit_selected, Edit_Area, game_state.current_nation) != kOrderDone) return;
    show_status(label_text(kLabelLanded));
    map_action_mode = MAP_MODE_SELECT;
    action_arg1 = -1;
    action_arg2 = -1;
    redraw(window);
}

}  // namespace ardensk
