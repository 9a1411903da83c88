#include "ui/move_actions.h"

#include "combat/battle_creation.h"
#include "combat/battle_files.h"
#include "combat/battle_lists.h"
#include "combat/battle_record_leaders.h"
#include "combat/battle_setup.h"
#include "combat/battle_start.h"
#include "combat/battle_window_steps.h"
#include "combat/city_assault.h"
#include "combat/phase_battles.h"
#include "games/player_record.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/context/developer_dice_switches.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/session/pending_interactions.h"
#include "model/session/program_texts.h"
#include "model/session/sounds.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/loans.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/city_control.h"
#include "rules/diplomacy/cessions.h"
#include "rules/economy/nation_unit_searches.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/library_queries.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/provinces.h"
#include "rules/orders/map_action_checks.h"
#include "rules/phases/play_order.h"
#include "rules/questions/questions.h"
#include "rules/questions/question_codes.h"
#include "rules/supply/unit_supply.h"
#include "rules/units/unit_entry_rules.h"
#include "ui/map_action_common.h"
#include "ui/map_clicks.h"

namespace ardensk {

namespace {

constexpr int kErrorAccessToCapital = 1;
constexpr int kErrorEnemyFacing = 33;
constexpr int kErrorCityFull = 105;
constexpr int kErrorNotThisUnit = 46;
constexpr int kErrorNotEngaged = 29;
constexpr int kErrorNoBesiegers = 92;
constexpr int kErrorForaged = 74;
constexpr int kErrorAlreadyAssaulted = 91;
constexpr int kErrorNothingToAssault = 90;
constexpr int kCheckUndoMove = 9;
constexpr int kCheckIntoCity = 17;
constexpr int kCheckOutOfCity = 29;
constexpr int kCheckPortAttack = 18;
constexpr int kCheckAttack = 36;
constexpr int kCheckStackMove = 35;
constexpr int kLabelStackFormed = 122;
constexpr int kErrorNoBattle = 44;

constexpr int kErrorNoUnit = 0;
constexpr int kErrorSpecialUnit = 71;
constexpr int kGarrisonSurrendersOnBreach[] = {7, 12};
constexpr const char* kCouldNotLeaveCity = "ERROR - Could Not Move Unit Out Of City!";

bool in_city_box(const COUNTER& u) { return u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING; }

bool loaned_to_a_regular_nation(const COUNTER& u) { return u.lender != -1 && !is_fixed_special_nation(u.nation); }

void finish_with_redraw(MapClickWindow& window)
{
    window.redraw_map_overlays();
    window.refresh_map();
    map_action_mode = 0;
}

// The unit steps out of its city box into the field box its side takes.
void leave_city(MapClickWindow& window, COUNTER& u, int moved_slot)
{
    u.moved_slot = moved_slot;
    if (move_unit_step(unit_selected, u.area, moved_slot) != -1) {
        show_game_message(-1, kCouldNotLeaveCity, true);
        return;
    }
    finish_with_redraw(window);
}

bool enemy_faces_unit(const COUNTER& u, int box)
{
    if (enemy_faces_box(u.nation, u.area, box, 0)) return true;
    return loaned_to_a_regular_nation(u) && enemy_faces_box(u.lender, u.area, u.slot, 0);
}

// Moving in: into the city box that the unit's side takes, besieging a
// warring holder or taking an empty city of an enemy.
void enter_city(MapClickWindow& window, COUNTER& u, int current)
{
    const int area = Edit_Area;
    AINFO& a = ainfo[area];
    if (capital_closed_to(current, area)) return show_error(kErrorAccessToCapital);
    const int entry = check_area_entry_rules(unit_selected, u.area);
    if (entry == -4 || entry == -5) return show_error(kErrorEnemyFacing);
    if (entry == -3) return show_error(kErrorCityFull);
    if (entry == -6) return show_error(kErrorNotThisUnit);
    if (entry < 0) return;
    const bool own_city = a.controller == current ||
                          (!at_war(current, a.controller) && !at_war(current, controlling_power(a.nation)));
    if (enemy_faces_unit(u, own_city ? AREALOC_CITY_FIRST : AREALOC_CITY_OPPOSING)) return show_error(kErrorEnemyFacing);
    if (current_phase_type() == PHASE_LAND_COMBAT &&
        enemy_faces_unit(u, choose_area_loc(unit_selected, u.area, AREALOC_CITY_OPPOSING)))
        return show_error(kErrorEnemyFacing);
    if (show_check_failure(check_map_action(kCheckIntoCity, current, -1))) return;

    const int box = enemy_faces_box(u.nation, u.area, AREALOC_CITY_OPPOSING, 0) || at_war(current, a.nation)
                        ? AREALOC_CITY_OPPOSING
                        : AREALOC_CITY_FIRST;
    u.moved_slot = box;
    const int holder = a.city_controller;
    if (count_nation_units_in_box(current, u.area, u.slot) >= 2 && holder >= 0 && at_war(holder, current)) {
        move_units_between(current, u.area, u.slot, u.area, box);
        a.battle_pending = 1;
        a.siege = 1;
    } else if (const int hostile = find_hostile_city_unit_nation(area); hostile >= 0) {
        if (at_war(hostile, current)) {
            move_unit(unit_selected, area, box);
            mark_unit_changed(unit_selected);
            a.battle_pending = 1;
            a.siege = 1;
        }
    } else if (a.battle_pending == 0) {
        move_unit(unit_selected, area, box);
        mark_unit_changed(unit_selected);
        if (holder >= 0 && at_war(u.nation, holder)) {
            a.city_controller = is_major_power(u.nation) ? u.nation : controlling_power(u.nation);
            if (at_war(a.city_controller, a.controller)) destroy_ships_building(area);
            reset_capital_status(area);
        }
    }
    mark_area_changed(area);
    finish_with_redraw(window);
}

// The unit's move and its forage are taken back; a unit that foraged on
// its way in a stack keeps a movement point for it.
void undo_stack_member(MapClickWindow& window, int member)
{
    undo_unit_move(member);
    COUNTER& m = unit_info[member];
    if (m.forage_status == 1) m.movement_points = static_cast<std::int8_t>(m.movement_points + 1);
    set_land_unit_supply(member);
    unit_selected = -1;
    window.show_unit_panel(-1);
}

// The battle of the area's slot 0 becomes the assault on its city and is
// fought in the battle window; a won assault brings the attacker's city
// box units out into the field.
void fight_assault_battle(int area)
{
    reset_combat_state();
    mark_battle_areas(area);
    create_phase_battles(current_phase_type(), area);
    battle_slot = 0;
    BATTLE& b = battles[area][0];
    b.day = 1;
    b.round = 0;
    b.type = BATTLE_TYPE_GARRISON_ATTACK;
    const SeatLoan loan(defender_seat_lent_for_battle(area, 0) ? b.defender : -1);
    fight_prepared_battle(area, 0);
    if (b.winner != b.attacker || b.winner < 0) return;
    for (int i : unit_info.used_indices()) {
        COUNTER& u = unit_info[i];
        if (u.area != area) continue;
        if (u.slot == AREALOC_CITY_OPPOSING) {
            move_unit(i, area, AREALOC_FIELD_OPPOSING);
            mark_unit_changed(i);
        } else if (u.slot == AREALOC_CITY_FIRST) {
            move_unit(i, area, AREALOC_FIELD_FIRST);
            mark_unit_changed(i);
        }
    }
}

bool besiegers_engaged(int area, int field_first, int field_opposing)
{
    return (field_opposing > 0 && location_has_engaged_unit(area, AREALOC_FIELD_OPPOSING)) ||
           (field_first > 0 && location_has_engaged_unit(area, AREALOC_FIELD_FIRST));
}

// Whether the city of the area holds something the besieger may assault.
bool city_holds_enemy(int besieger, int area)
{
    const AINFO& a = ainfo[area];
    const int holder = is_major_power(a.city_controller) ? a.city_controller : controlling_power(a.city_controller);
    if (count_nation_units_in_box(holder, area, AREALOC_CITY_OPPOSING) != 0 ||
        count_nation_units_in_box(holder, area, AREALOC_CITY_FIRST) != 0)
        return true;
    const int garrison = find_nation_garrison_in_area(-1, area);
    if (unit_info.used(garrison)) return at_war(besieger, unit_info[garrison].nation);
    return unit_info.used(unit_selected) && sum_enemy_city_factors(unit_info[unit_selected].nation, area) >= 1;
}

}  // namespace

bool capital_closed_to(int current, int area)
{
    if (!ainfo.valid_index(area) || !nation_info.valid_index(current)) return false;
    const AINFO& a = ainfo[area];
    const int owner = a.nation;
    if (!is_major_power(owner) || owner == current || a.controller == current) return false;
    if (at_war(current, owner) || at_war(current, a.controller)) return false;
    const int access = nation_info[owner].access[current];
    if (access < 2 || access > 5) return false;
    return province_info.used(a.province) && province_info[a.province].capital_area == area;
}

void cancel_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    if (!nation_info.used(current)) return window_seam_beep();
    if (first_pending_interaction(current) != -1) return open_pending_interaction(current);
    const int target = ainfo.valid_index(Edit_Area) ? ainfo[Edit_Area].nation : -1;
    const int phase = current_phase_type();
    NATION& n = nation_info[current];
    if ((phase == PHASE_DIPLOMACY || phase == PHASE_DIPLOMACY_MULTI_DOW) && nation_info.used(target)) {
        if (n.peace_request[target] == 1 || n.peace_request[target] == 3) {
            if (ask_yes_no(current, "Undo ALL Peace Negotiations!", "Proceed And Undo ALL Peace Talks?") == ANSWER_YES) {
                for (int& request : n.peace_request)
                    if (request == 1 || request == 3) request = 0;
                mark_nation_changed(current);
                window.show_nation_panel(target);
            }
            return;
        }
        const int relation = relation_of(current, target);
        if (relation == RELATION_DOW_PENDING || relation == RELATION_DOW_PENDING_ALLY) {
            n.relation[target] = RELATION_NEUTRAL;
            nation_info[target].relation[current] = RELATION_NEUTRAL;
            n.pp_adjustment -= dow_pp_cost(target);
            mark_nation_changed(current);
            mark_nation_changed(target);
            show_status(bounded_text("Canceled Declaration Of War On %s", nation_info[target].name));
            window.show_nation_panel(target);
            return;
        }
    }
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
    if (show_check_failure(check_map_action(kCheckUndoMove, game_state.current_nation, -1))) return;
    COUNTER& u = unit_info[unit_selected];
    if (unit_kind(unit_selected) == UNIT_KIND_FLEET && current_phase_type() == PHASE_LAND_MOVE) return;
    window.set_map_cursor(MapCursor::normal);
    window.draw_area_units(u.area, 0);
    if (move_stack_formed) {
        for (int member : move_stack)
            if (unit_info.used(member)) undo_stack_member(window, member);
    } else {
        const int unit = unit_selected;
        undo_unit_move(unit);
        if (u.forage_status == 1) u.forage_status = 0;
        set_land_unit_supply(unit);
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
    refresh_city_controller(Edit_Area);
    const int current = game_state.current_nation;
    COUNTER& u = unit_info[unit_selected];
    const int kind = unit_kind(unit_selected);
    if (kind == UNIT_KIND_FLEET || kind == UNIT_KIND_GARRISON || kind == UNIT_KIND_DEPOT)
        return show_error(kErrorNotThisUnit);
    if (!in_city_box(u)) return enter_city(window, u, current);
    const int check = check_map_action(kCheckOutOfCity, current, -1);
    if (current_phase_type() != PHASE_LAND_COMBAT && show_check_failure(check)) return;
    if (u.nation == ainfo[Edit_Area].city_controller && enemy_faces_box(u.nation, Edit_Area, u.slot, 0))
        return show_error(kErrorEnemyFacing);
    const bool against_enemy = u.nation != current && at_war(current, u.nation);
    leave_city(window, u, against_enemy ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST);
}

void move_from_city_action(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    if (unit_kind(unit_selected) == UNIT_KIND_FLEET) return show_error(kErrorNotThisUnit);
    const int local = get_local_nation();
    if (show_check_failure(check_map_action(kCheckOutOfCity, local, -1))) return;
    COUNTER& u = unit_info[unit_selected];
    if (u.nation == ainfo[Edit_Area].city_controller && enemy_faces_box(u.nation, Edit_Area, u.slot, 0))
        return show_error(kErrorEnemyFacing);
    if (loaned_to_a_regular_nation(u) && enemy_faces_box(u.lender, Edit_Area, u.slot, 0))
        return show_error(kErrorEnemyFacing);
    const bool own = u.nation == game_state.current_nation || !at_war(local, u.nation);
    leave_city(window, u, own ? AREALOC_FIELD_FIRST : AREALOC_FIELD_OPPOSING);
}

void stack_move_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    const int current = game_state.current_nation;
    if (show_check_failure(check_map_action(kCheckStackMove, current, -1))) return;
    const COUNTER& u = unit_info[unit_selected];
    const int loaded_only = u.factors[FACTOR_TRANSPORTS][COUNTER::factor_maximum] == 0 ? 1 : 0;
    if (build_move_stack(current, u.area, u.slot, loaded_only) == 0) return window_seam_beep();
    int slowest = -1;
    stack_movement_left(slowest, 0);
    if (unit_info.used(slowest)) show_unit_reach(slowest);
    show_status(label_text(kLabelStackFormed));
    window.set_map_cursor(MapCursor::drag);
}

void attack_port_test_action(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    if (show_check_failure(check_map_action(kCheckPortAttack, unit_info[unit_selected].nation, -1))) return;
    window.draw_area_units(Edit_Area, 0);
    map_action_mode = 0;
}

void attack_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    const int local = get_local_nation();
    const int area = Edit_Area;
    if (!ainfo.valid_index(area)) return show_error(kErrorNoUnit);
    if (sum_fleet_factor_type(current, area, FACTOR_HEAVY_SHIPS) < 1 &&
        sum_fleet_factor_type(current, area, FACTOR_LIGHT_SHIPS) < 1 &&
        sum_fleet_factor_type(current, area, FACTOR_TRANSPORTS) > 0)
        return show_error(kErrorSpecialUnit);
    if (!unit_info.used(unit_selected)) return show_game_message(local, "Select Stack To Attack From!", true);
    COUNTER& u = unit_info[unit_selected];
    const int holder = is_major_power(u.nation) ? u.nation : controlling_power(u.nation);
    if (build_move_stack(u.nation, area, u.slot, 1) == 0 || holder != current)
        return show_game_message(local, "You Do Not Control This Stack!", true);
    const int attacker = u.lender != -1 ? u.lender : u.nation;
    if (show_check_failure(check_map_action(kCheckAttack, attacker, -1))) return;
    AINFO& a = ainfo[area];
    if (a.port == 0) {
        map_action_mode = MAP_MODE_ATTACK;
        show_status("Select Stack To Attack...");
        return;
    }
    if (u.slot == AREALOC_PORT || !at_war(current, a.city_controller)) return window_seam_beep();
    int defender = find_enemy_nation_in_box(attacker, area, AREALOC_PORT);
    const int lent = find_unit_lent_by_enemy(attacker, area);
    if (defender == -1 && lent != -1) defender = unit_info[lent].lender;
    if (defender == -1) {
        // Nobody to attack in the port: said plainly rather than with an
        // unfilled question.
        show_status(bounded_text("Nothing To Attack In The Port Of %s", a.city_name));
        return;
    }
    const std::string question = bounded_text("You Are About To Attack The Port Of %s", a.city_name);
    if (ask_yes_no(current, question, "Proceed (No Undo)?") != ANSWER_YES) return show_status(question);
    return_units_lent_by_enemies(attacker, area);
    if (setup_port_attack_battle(area, attacker, defender) == 0)
        show_game_message(local, "Could Not Create Port Attack MSMAP!", true);
    window.redraw_map_overlays();
    window.refresh_map();
}

void next_battle_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    int slot = 0;
    const int area = first_area_with_attack(current, slot);
    if (!ainfo.valid_index(area) || slot < 0 || slot > 1) return show_error(kErrorNoBattle);
    Edit_Area = area;
    battle_slot = slot;
    // A battle of e-mail play whose result is awaited is finished first.
    const int awaited = get_awaited_battle_area();
    if (ainfo.valid_index(awaited))
        return show_game_message(get_local_nation(), bounded_text("Please Finish BATTLE Of %s", ainfo[awaited].name),
                                 true);
    combat_block.resumed = 0;
    start_battle(current, area, slot);
    window.redraw_map_overlays();
    window.refresh_map();
}

void assault_city_action(MapClickWindow& window)
{
    const int area = Edit_Area;
    if (!ainfo.valid_index(area)) return;
    const int current = game_state.current_nation;
    int besieger = box_majority_nation(area, AREALOC_FIELD_OPPOSING);
    if (besieger == -1) besieger = box_majority_nation(area, AREALOC_FIELD_FIRST);
    if (besieger == -1 || (!is_major_power(besieger) && controlling_power(besieger) != current)) return;
    if (!city_holds_enemy(besieger, area)) return show_error(kErrorNothingToAssault);

    const int field_opposing = count_nation_units_in_box(besieger, area, AREALOC_FIELD_OPPOSING);
    const int field_first = count_nation_units_in_box(besieger, area, AREALOC_FIELD_FIRST);
    const bool engaged = besiegers_engaged(area, field_first, field_opposing);
    if (engaged) {
        // Engaged besiegers go up to the walls before anything else is judged.
        if (field_opposing > 0 && !location_has_foraged_unit(area, AREALOC_FIELD_OPPOSING))
            move_units_between(-1, area, AREALOC_FIELD_OPPOSING, area, AREALOC_CITY_OPPOSING);
        if (field_first > 0 && !location_has_foraged_unit(area, AREALOC_FIELD_FIRST))
            move_units_between(-1, area, AREALOC_FIELD_FIRST, area, AREALOC_CITY_FIRST);
    }
    AINFO& a = ainfo[area];
    if (!engaged) return show_error(kErrorNotEngaged);
    if (field_opposing == 0 && field_first == 0) return show_error(kErrorNoBesiegers);
    if (location_has_foraged_unit(area, AREALOC_FIELD_OPPOSING) || location_has_foraged_unit(area, AREALOC_FIELD_FIRST))
        return show_error(kErrorForaged);
    if (a.siege_battle_done) return show_error(kErrorAlreadyAssaulted);
    if (!enemy_faces_box(besieger, area, AREALOC_CITY_OPPOSING, 0) && !enemy_faces_box(besieger, area, AREALOC_CITY_FIRST, 0) &&
        sum_enemy_city_factors(current, area) == 0)
        return show_error(kErrorNothingToAssault);

    a.siege_battle_done = 1;
    mark_area_changed(area);
    if (current_phase_type() == PHASE_LAND_COMBAT) {
        int result = assault_city(current, area);
        if (developer_switches_active() && developer_dice_switches().auto_breach) result = ASSAULT_BREACHED;
        if (result != ASSAULT_BREACHED) {
            a.battle_pending = 0;
            a.siege = 1;
            clear_battle(area, 0);
        } else {
            const int orders = get_garrison_orders(area);
            if (orders == kGarrisonSurrendersOnBreach[0] || orders == kGarrisonSurrendersOnBreach[1])
                area_surrenders(area, current);
            else
                fight_assault_battle(area);
        }
    }
    window.redraw_map_overlays();
    window.refresh_map();
}

}  // namespace ardensk
