#include "ui/unit_actions.h"

#include <string>

#include "combat/battle_lists.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_finders.h"
#include "model/areas/box_queries.h"
#include "model/areas/force_pools.h"
#include "model/areas/sieges.h"
#include "model/context/developer_dice_switches.h"
#include "model/headlines/headline_log.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/session/systems_test_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/areas/area_control.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/siege_moves.h"
#include "rules/movement/carriers.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_marks.h"
#include "rules/nations/rules_library.h"
#include "rules/nations/special_units.h"
#include "rules/orders/map_action_checks.h"
#include "rules/questions/questions.h"
#include "rules/supply/depot_sea_access.h"
#include "rules/units/leaders.h"
#include "rules/units/unassign_leader.h"
#include "rules/units/unit_counters.h"
#include "rules/units/unit_factors.h"
#include "rules/units/unit_marks.h"
#include "rules/units/unplaced_units.h"
#include "ui/map_action_common.h"
#include "ui/map_clicks.h"
#include "ui/unit_pick_list.h"

namespace ardensk {

namespace {

constexpr int kErrorNotOwned = 24;
constexpr int kErrorEnemyFacing = 33;
constexpr int kErrorNotThisUnit = 46;
constexpr int kErrorNoUnit = 0;
constexpr int kErrorStillHasFactors = 23;
constexpr int kErrorEnemyInHomeProvince = 70;
constexpr int kErrorSpecialUnit = 71;
constexpr int kErrorAdmiral = 72;
constexpr int kErrorFleetNotInPort = 30;
constexpr int kErrorNotAFleet = 17;
constexpr int kErrorNotDecember = 95;
constexpr int kDecember = 11;
constexpr int kJanuary = 0;
constexpr int kCheckLoad = 11;
constexpr int kCheckUnload = 12;
constexpr int kCheckRemove = 8;
constexpr int kCheckAttachLeader = 10;
constexpr int kCheckTransfer = 14;
constexpr int kLabelPickLeader = 42;
constexpr int kTransferCandidates = 30;
constexpr int kCheckRemoveSpecial = 32;
constexpr int kLabelUnloadClick = 48;
constexpr int kLabelLanded = 47;
constexpr int kMaxInsurrectionAreas = 3;
constexpr int kInsurrectionRule = 6;
constexpr int kAmphibiousLandingEvent = 28;


bool special(int unit, int type) { return unit_has_special_type(unit, type) != 0; }

bool owned_by(int unit, int nation)
{
    const int holder = unit_info[unit].nation;
    return holder == nation || controlling_power(holder) == nation;
}

void redraw(MapClickWindow& window)
{
    window.redraw_map_overlays();
    window.refresh_map();
}

bool in_besieged_city_box(const COUNTER& u)
{
    if (!ainfo.valid_index(u.area)) return false;
    const int besiegers = besieger_city_box(u.area);
    return (u.slot == AREALOC_CITY_FIRST && besiegers == AREALOC_CITY_OPPOSING) ||
           (u.slot == AREALOC_CITY_OPPOSING && besiegers == AREALOC_CITY_FIRST);
}

// The error line that keeps the unit on the map in this phase; -1 none.
int removal_refusal(int unit, int current)
{
    const COUNTER& u = unit_info[unit];
    if (!owned_by(unit, current)) return kErrorNotOwned;
    if (in_besieged_city_box(u) && (ainfo[u.area].port == 0 || ainfo[u.area].portblockade != 0))
        return kErrorEnemyFacing;
    const int phase = current_phase_type();
    const bool feudal = special(unit, SPECIAL_FEUDAL);
    const bool insurrection = special(unit, SPECIAL_INSURRECTION);
    const bool irregular = special(unit, SPECIAL_COSSACK) || special(unit, SPECIAL_FREIKORPS);
    if (feudal && phase != PHASE_LAND_MOVE && phase != PHASE_SETUP) return kErrorNotThisUnit;
    if (phase == PHASE_ECONOMIC && !irregular) return kErrorNotThisUnit;
    if (phase == PHASE_LAND_MOVE && !feudal && !insurrection) return kErrorNotThisUnit;
    if (phase == PHASE_BUILDS && (feudal || insurrection || special(unit, SPECIAL_COSSACK) ||
                                  special(unit, SPECIAL_GUERRILLA)))
        return kErrorNotThisUnit;
    return -1;
}

bool has_garrison_factors(const COUNTER& u)
{
    return u.factors[FACTOR_INFANTRY][COUNTER::factor_current] > 0 || u.factors[FACTOR_MILITIA][COUNTER::factor_current] > 0;
}

void clear_garrison_factors(int unit)
{
    COUNTER& u = unit_info[unit];
    u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    u.factors[FACTOR_MILITIA][COUNTER::factor_current] = 0;
    mark_unit_changed(unit);
}

bool confirm(int nation, const std::string& question, const std::string& prompt)
{
    return ask_yes_no(nation, question, prompt) == ANSWER_YES;
}

// A feudal, insurrection or Freikorps unit stands down in land movement,
// its leader with it.
void stand_down(MapClickWindow& window, int unit, int current)
{
    const char* question = "Stand Down Feudal Unit. Unit Can Be Placed Next Month.";
    if (special(unit, SPECIAL_INSURRECTION)) question = "Stand Down Insurrection Unit.";
    if (special(unit, SPECIAL_FREIKORPS)) question = "Stand Down Freikorps Unit.";
    if (!confirm(current, question, "Proceed?")) return;
    const int leader = unit_info[unit].leader_link;
    if (unit_info.used(leader) && unit_kind(leader) == UNIT_KIND_LEADER) {
        if (!confirm(current, bounded_text("%s Will Also Be Removed!", get_unit_display_name(leader)), "Proceed?"))
            return;
        move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        unassign_leader(unit);
    }
    move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    clear_reach_highlight();
    redraw(window);
}

// A unit that still has factors: demobilised (a garrison in a builds
// phase) or handed back to the pool factor by factor (setup, or a newly
// controlled nation). False when it stays: declined, or neither applies.
bool give_up_factors(int unit, int current)
{
    COUNTER& u = unit_info[unit];
    const int phase = current_phase_type();
    const bool newly = nation_info.used(u.nation) && nation_info[u.nation].newly_controlled == 1;
    if (unit_kind(unit) == UNIT_KIND_GARRISON && phase == PHASE_BUILDS && !newly) {
        if (!confirm(current, bounded_text("Demobilize %s Garrison", get_unit_display_name(unit)), "Proceed?")) {
            // The garrison stays: its own refusal, never the answer as a line.
            show_error(kErrorStillHasFactors);
            return false;
        }
        clear_garrison_factors(unit);
        return true;
    }
    const bool plain = !special(unit, SPECIAL_FEUDAL) && !special(unit, SPECIAL_COSSACK) &&
                       !special(unit, SPECIAL_FREIKORPS) && !special(unit, SPECIAL_GUERRILLA);
    if ((phase == PHASE_SETUP || newly) && plain) {
        for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) {
            if (u.factors[type][COUNTER::factor_current] > 0) force_pool_add(u.nation, 0, type, u.factors[type][COUNTER::factor_current]);
            u.factors[type][COUNTER::factor_current] = 0;
        }
        return true;
    }
    show_error(kErrorStillHasFactors);
    return false;
}

// Where a removed unit goes, and what follows on the map.
void take_off_map(MapClickWindow& window, int unit, int check_kind)
{
    COUNTER& u = unit_info[unit];
    const int area = u.area;
    const bool leader = unit_kind(unit) == UNIT_KIND_LEADER;
    if (leader) detach_leader(unit);
    window.draw_area_units(area, 0);
    if (remove_from_area(area, u.slot, unit) == -1) {
        show_game_message(-1, "UNABLE TO REMOVE UNIT [remove_counter_to_pool].", false);
        return;
    }
    const bool newly = nation_info.used(u.nation) && nation_info[u.nation].newly_controlled == 1;
    const bool always_pool = special(unit, SPECIAL_GUERRILLA) || special(unit, SPECIAL_INSURRECTION) ||
                             special(unit, SPECIAL_FREIKORPS);
    int place = LOCATION_FORCE_POOL;
    if (check_kind == kCheckRemoveSpecial && game_state.month != kJanuary) {
        unassign_leader(unit);
    } else if (current_phase_type() == PHASE_SETUP || newly) {
        place = LOCATION_UNPLACED;
    } else if (leader) {
        u.area = LOCATION_FORCE_POOL;
        u.slot = LOCATION_FORCE_POOL;
        mark_unit_changed(unit);
        previous_unit_selected = unit;
        unit_selected = -1;
        return;
    } else {
        unassign_leader(unit);
    }
    if (always_pool) place = LOCATION_FORCE_POOL;
    u.area = place;
    u.slot = place;
    mark_unit_changed(unit);
    mark_area_changed(area);
    resolve_area_control(area);
    if (message_buffer[0] != 0) add_headline(message_buffer);
    unit_selected = -1;
    window.show_unit_panel(-1);
    map_action_mode = 0;
    if (unit_kind(unit) == UNIT_KIND_GARRISON) delete_unit_counter(unit);
    redraw(window);
}

// The nation's insurrection slot that holds the area; -1 none.
int insurrection_slot_of(const NATION& n, int area)
{
    for (int i = 0; i < kMaxInsurrectionAreas; ++i)
        if (n.insurrection_areas[i] == area) return i;
    return -1;
}

// Adds the area to the nation's insurrection areas, or removes it when it
// is one of them.
void switch_insurrection_area(int nation, int area)
{
    NATION& n = nation_info[nation];
    const int held = insurrection_slot_of(n, area);
    if (held != -1)
        n.insurrection_areas[held] = -1;
    else if (const int free_slot = insurrection_slot_of(n, -1); free_slot != -1)
        n.insurrection_areas[free_slot] = area;
    mark_nation_changed(nation);
}

}  // namespace

void clear_leader_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    if (has_admiral_at_location(unit_selected)) return show_error(kErrorAdmiral);
    const bool led = unit_info[unit_selected].leader_link != -1;
    unassign_leader(unit_selected);
    // A refused detachment changes nothing: the unit is halted only when
    // its leader went.
    if (!led || unit_info[unit_selected].leader_link != -1) return;
    unit_info[unit_selected].move_flag = 1;
    mark_unit_changed(unit_selected);
    window.show_unit_panel(unit_selected);
}

void lend_unit_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    const int local = get_local_nation();
    if (!owned_by(unit_selected, local) || unit_info[unit_selected].lender != -1) return show_error(kErrorNotOwned);
    if (unit_kind(unit_selected) == UNIT_KIND_LEADER) {
        unit_selected = find_unit_commanded_by(unit_selected);
        if (!unit_info.used(unit_selected)) return show_error(kErrorNoUnit);
    }
    const int unit = unit_selected;
    COUNTER& u = unit_info[unit];
    if (unit_kind(unit) == UNIT_KIND_GARRISON || special(unit, SPECIAL_COSSACK) || special(unit, SPECIAL_FREIKORPS) ||
        special(unit, SPECIAL_GUERRILLA))
        return show_error(kErrorNoUnit);
    if (is_fixed_special_nation(u.nation)) return show_error(kErrorSpecialUnit);
    const int leader = unit_info.used(u.leader_link) && unit_kind(u.leader_link) == UNIT_KIND_LEADER ? u.leader_link : -1;
    const std::string question =
        leader != -1 ? bounded_text("%s And %s Will Be Loaned.", get_unit_display_name(unit), unit_info[leader].name)
                     : bounded_text("%s Will Be Loaned.", get_unit_display_name(unit));
    if (ask_yes_no(local, question, "Proceed?") == ANSWER_NO) return;
    mark_allied_nations(local);
    const int borrower = window.choose_nations("Select Ally...");
    if (!nation_info.used(borrower)) return;
    if (leader != -1) {
        unit_info[leader].lender = unit_info[leader].nation;
        unit_info[leader].nation = static_cast<std::int8_t>(borrower);
        mark_unit_changed(leader);
    }
    u.lender = u.nation;
    u.nation = static_cast<std::int8_t>(borrower);
    mark_unit_changed(unit);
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
    if (game_state.month != kDecember) return show_error(kErrorNotDecember);
    if (unit_control_state(current, unit_selected) < 1) return show_error(kErrorNotOwned);
    if (!special(unit_selected, SPECIAL_FEUDAL)) return show_error(kErrorNotThisUnit);
    const COUNTER& u = unit_info[unit_selected];
    const int province = u.home_provinces[0];
    if (find_province_area_with_enemy(u.nation, province) != -1) return show_error(kErrorEnemyInHomeProvince);
    const char* province_name = province_info.used(province) ? province_info[province].name : "";
    show_status(bounded_text("Select Area In %s Province To Raise %s Unit...", province_name,
                             get_unit_display_name(unit_selected)));
    map_action_mode = MAP_MODE_PLACE_SPECIAL;
    action_arg1 = unit_selected;
    action_arg2 = province;
}

void toggle_insurrection_area_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    const int area = Edit_Area;
    if (!nation_info.used(current) || !ainfo.valid_index(area)) return show_error(kErrorNoUnit);
    if (find_ready_insurrection_unit(current) != -1) {
        clear_insurrection_areas(current);
        mark_nation_changed(current);
        return show_game_message(get_local_nation(), "Insurrection Units Already On Map/Ready!", true);
    }
    if (count_insurrection_areas(current) >= kMaxInsurrectionAreas &&
        insurrection_slot_of(nation_info[current], area) == -1)
        return show_game_message(get_local_nation(), "Maximum Number Of Insurrection Areas (3) Already Set!", true);
    if (nation_special_rule(current, kInsurrectionRule) == 0 || ainfo[area].nation != current ||
        ainfo[area].controller != current)
        return show_game_message(get_local_nation(),
                                 "Selected Area Not Eligible OR\nYour Nation Has No Insurrection Units!", true);
    switch_insurrection_area(current, area);
    redraw(window);
}

void delete_counter_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    const int unit = unit_selected;
    const COUNTER& u = unit_info[unit];
    if (unit_kind(unit) == UNIT_KIND_DEPOT && !has_garrison_factors(u))
        return show_game_message(get_local_nation(),
                                 "You MUST Use \"Place/Remove Depot\" Button To Remove Depot!", true);
    if (has_admiral_at_location(unit)) return show_error(kErrorAdmiral);
    const int nation = u.nation;
    remove_counter_to_pool(window, unit);
    redraw(window);
    window.update_nation_panels();
    if (relation_of(nation, game_state.current_nation) == RELATION_FREE_STATE) window.show_free_state_panel(nation);
}

void remove_counter_to_pool(MapClickWindow& window, int unit)
{
    if (!unit_info.used(unit)) return show_error(kErrorNoUnit);
    const int current = game_state.current_nation;
    mark_unit_changed(unit);
    if (const int refusal = removal_refusal(unit, current); refusal != -1) return show_error(refusal);
    const bool special_removal =
        special(unit, SPECIAL_FEUDAL) || special(unit, SPECIAL_INSURRECTION) || special(unit, SPECIAL_COSSACK);
    const int check_kind = special_removal ? kCheckRemoveSpecial : kCheckRemove;
    const int phase = current_phase_type();
    if (unit_kind(unit) == UNIT_KIND_DEPOT && phase == PHASE_BUILDS) {
        if (!has_garrison_factors(unit_info[unit])) return show_error(kErrorNotThisUnit);
        if (confirm(current, bounded_text("Demobilize %s Depot", get_unit_display_name(unit)), "Proceed?"))
            clear_garrison_factors(unit);
        return;
    }
    const int check = check_map_action(check_kind, current, current);
    if (check != -1 && check != kErrorStillHasFactors) return show_error(check);
    if (phase == PHASE_LAND_MOVE && (special(unit, SPECIAL_FEUDAL) || special(unit, SPECIAL_INSURRECTION) ||
                                     special(unit, SPECIAL_FREIKORPS)))
        return stand_down(window, unit, current);
    std::string question = bounded_text("Remove %s.", get_unit_display_name(unit));
    if (phase == PHASE_SETUP)
        question = "Remove Unit. (Unit Can Still Be Placed.)";
    else if (unit_kind(unit) == UNIT_KIND_LEADER)
        question = "After Removal, You Will Be Able To Place This Unit Next Month!";
    if (ask_yes_no(current, question, "Proceed With Removal?") == ANSWER_NO) return;
    if (check_kind == kCheckRemove && unit_has_no_strength(unit) == -1 && !give_up_factors(unit, current)) return;
    take_off_map(window, unit, check_kind);
}

void set_leader_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    fix_leader_links(current);
    if (!selection_has_unit()) return;
    COUNTER& u = unit_info[unit_selected];
    if (unit_info.used(u.leader_link) && unit_kind(u.leader_link) != UNIT_KIND_LEADER) u.leader_link = -1;
    if (show_check_failure(check_map_action(kCheckAttachLeader, current, -1))) return;
    show_status(label_text(kLabelPickLeader));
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
    if (ainfo[u.area].siege == 1 && in_besieged_city_box(u))
        return show_game_message(get_local_nation(), "You CANNOT Transfer Factors Under Siege!", true);
    map_action_mode = MAP_MODE_TRANSFER;
    action_arg1 = unit_selected;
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
    if (fleet.slot != AREALOC_PORT || !ainfo.valid_index(fleet.area) || ainfo[fleet.area].port == 0)
        return show_error(kErrorFleetNotInPort);
    reset_unit_pick_list();
    clear_unit_marks();
    mark_loadable_units(current, fleet.area);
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
    if (!unit_info.used(passenger)) return window_seam_beep();
    if (fleet.slot == AREALOC_PORT && ainfo.valid_index(fleet.area) && ainfo[fleet.area].port != 0) {
        Edit_Area = fleet.area;
        return unload_selected_fleet(window);
    }
    window.outline_landing_areas(passenger, fleet.area);
    show_status(label_text(kLabelUnloadClick));
    map_action_mode = MAP_MODE_UNLOAD;
    action_arg1 = unit_selected;
    action_arg2 = Edit_Area;
}

void unload_selected_fleet(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    const int fleet = unit_selected;
    const int area = Edit_Area;
    const int current = game_state.current_nation;
    const int nation = unit_info[fleet].nation;
    const int box = enemy_faces_box(nation, area, AREALOC_FIELD_OPPOSING, 0) ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST;
    int keep_moves = 1;
    if (update_siege_on_entry(fleet, area) == 1) {
        if (ask_yes_no(current, "Must Lift Siege", bounded_text("Lift Siege On %s (CANNOT Undo)?", ainfo[area].city_name)) !=
            ANSWER_YES)
            return;
        keep_moves = 0;
        lift_siege_for_battle(area);
        clear_battle(area, 0);
        ainfo[area].battle_pending = 1;
    }
    if (current_phase_type() == PHASE_LAND_MOVE) {
        if (const int depot = find_unprotected_enemy_depot(current, area); unit_info.used(depot)) {
            const int owner = unit_info[depot].nation;
            const int depot_area = unit_info[depot].area;
            if (ainfo.valid_index(depot_area) && ainfo[depot_area].port != 0 && check_depot_sea_access(owner, depot_area) != -1)
                unload_or_remove_depots(owner);
            const std::string depot_name = get_unit_display_name(depot);
            move_unit(depot, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
            mark_unit_changed(depot);
            const std::string question = bounded_text(
                "Unprotected %s Depot!\nYES - Destroy Depot, Gaining Supply, Preventing Sieges.\n NO - Destroy Depot "
                "Without Foraging, Allowing Sieges.\n",
                nation_name_of(owner));
            if (ask_yes_no(current, question, "Destroy Depot And Supply Unit?") == ANSWER_YES) {
                const int first = unit_info[fleet].cargo[0];
                if (unit_info.used(first)) unit_info[first].supply_state = 4;
            }
            add_headline(bounded_text("%s %s Was Destroyed By %s", nation_name_of(owner), depot_name.c_str(),
                                      nation_name_of(current)));
        }
    }
    if (unload_units(fleet, area, box, keep_moves) == -1) return;
    if (systems_test_switch_on()) count_systems_test_event(kAmphibiousLandingEvent);
    mark_area_changed(area);
    mark_unit_changed(fleet);
    show_status(label_text(kLabelLanded));
    map_action_mode = MAP_MODE_SELECT;
    action_arg1 = -1;
    action_arg2 = -1;
    redraw(window);
}

}  // namespace ardensk
