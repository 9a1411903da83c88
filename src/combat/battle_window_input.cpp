/*
 * Turns presses, double clicks and buttons of the battle window into changes of the battle record,
 * the combat state and the active layout's unit lists. The combat step decides what an input means
 * and which side it concerns. A press mostly just remembers a unit in combat_block.picked_unit,
 * and the double click then acts on that unit, so the press has to come first. When units change
 * lists, the factors or ratings that depend on them are worked out again before the call returns.
 */
#include "combat/battle_window_input.h"

#include <cstring>

#include "combat/battle_picks.h"
#include "combat/battle_record_leaders.h"
#include "combat/combat_round.h"
#include "combat/guard.h"
#include "combat/reinforcement.h"
#include "combat/reinforcement_join.h"
#include "combat/round_groups.h"
#include "combat/round_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/questions/questions.h"
#include "ui/map_clicks.h"
#include "ui/map_view.h"
#include "ui/unit_pick_list.h"

namespace ardensk {

namespace {

// Steps 5 and 6 are also leader steps, so a press there is tried as a leader pick before it counts
// as a loss pick.
bool loss_step(int step) { return step == 5 || step == 6 || step == 9 || step == 10; }

std::string main_list(int side) { return side == 0 ? "Aunits" : "Dunits"; }
std::string outflank_list(int side) { return side == 0 ? "AOunits" : "DOunits"; }
std::string leader_list(int side) { return side == 0 ? "Aleader" : "Dleader"; }

bool side_list(int side, const std::string& list) { return list == main_list(side) || list == outflank_list(side); }

// The side that picks leaders in a step: 0 in 0 and 5, 1 in 1 and 6.
int leader_step_side(int step)
{
    if (step == 0 || step == 5) return 0;
    if (step == 1 || step == 6) return 1;
    return -1;
}

std::string layout_name()
{
    // The length is bounded by the array, so a name that fills it without a terminating zero is
    // still read correctly.
    const SCREEN* s = screens.find(active_screen);
    return s == nullptr ? std::string() : std::string(s->name, strnlen(s->name, sizeof s->name));
}

// The unit a control holds on its list's current page, -1 none.
int unit_on_page(const SCREEN& s, int control)
{
    // The list's page number is kept on the control found under the list's name; page 0 is used if
    // there is none.
    const int first = screen_control_index(s.control_name[control]);
    return screen_unit_in(s, control, first == -1 ? 0 : s.control_layer[first]);
}

// The list's page turns when the press is on one of the layout's page buttons.
bool turn_list_page(int x, int y)
{
    const SCREEN* s = screens.find(active_screen);
    const int box = screen_scroll_box_at(active_screen, x, y);
    // A scroll box without a list name is not a page button, and the press goes on to the
    // controls.
    if (s == nullptr || box < 0 || s->scroll_list[box][0] == '\0') return false;
    screen_turn_page(std::string(s->scroll_list[box], strnlen(s->scroll_list[box], sizeof s->scroll_list[box])));
    return true;
}

void clear_selections()
{
    if (SCREEN* s = screens.find(active_screen)) {
        s->selection[0] = s->selection[1] = -1;
        s->label_clicked = 0;
    }
}

// The picked unit joins its side's outflanking group, or leaves it.
bool move_outflank_unit(BATTLE& b, int side, int unit)
{
    const std::string layout = layout_name();
    const std::string list = screen_find_unit_control(unit);
    bool moved = false;
    // The main group must keep at least one unit, and the outflanking group may reach 10: with 9
    // there the move is allowed, with 10 it is refused.
    if (list == main_list(side) && screen_count_units(main_list(side)) >= 2 &&
        screen_count_units(outflank_list(side)) <= 9) {
        screen_remove_unit(unit, layout, main_list(side));
        moved = screen_add_unit(unit, layout, outflank_list(side)) != -1;
        // The battle record is changed only once the layout has taken the unit; if it has no
        // place, the unit goes back to the main list and both stay in step.
        if (moved) b.outflank_units[side][unit] = get_unit_size_class(unit);
        else screen_add_unit(unit, layout, main_list(side));
    } else if (list == outflank_list(side)) {
        screen_remove_unit(unit, layout, outflank_list(side));
        screen_add_unit(unit, layout, main_list(side));
        b.outflank_units[side][unit] = -1;
        moved = true;
    }
    tally_battle_side_factors(b.area, b.slot);
    if (moved) compute_battle_modifiers(b.area, b.slot);
    return moved;
}

// A leader of the side's lists takes the command from the commander of
// the same seniority shown in the side's leader control.
bool swap_leaders(const BATTLE& b, int side, int unit)
{
    const std::string list = screen_find_unit_control(unit);
    if (!unit_is_kind(unit, UNIT_KIND_LEADER) || !side_list(side, list) || screen_count_units(list) < 2) return false;
    const int commander = get_battle_side_leader(b.area, b.slot, side);
    // Only equal seniority allows the swap, so a player cannot put a junior leader over a senior
    // one.
    if (!unit_info.used(commander) || commander == unit || unit_info[commander].seniority != unit_info[unit].seniority)
        return false;
    const std::string layout = layout_name();
    screen_remove_unit(unit, layout, list);
    // Both leaders leave their places before either is added, so each control is free for the one
    // coming in.
    screen_remove_unit(commander, layout, leader_list(side));
    screen_add_unit(unit, layout, leader_list(side));
    screen_add_unit(commander, layout, list);
    int penalty = 0;
    // The ratings are taken again for the new commander; the penalty handed back is not used here.
    get_side_ratings(b.area, b.slot, side, penalty);
    show_game_message(battle_side_nation(b, side), "Leaders Swapped", false);
    return true;
}

// A winning fleet that owes nothing switches its order to pursue.
bool toggle_naval_pursuit(const BATTLE& b, int unit)
{
    if (b.type != BATTLE_TYPE_NAVAL || !unit_is_kind(unit, UNIT_KIND_FLEET)) return false;
    const int side = battle_side_of_unit(b.area, b.slot, unit);
    // The attacker may switch in steps 0 and 5, the defender only in step 6, and each only as the
    // winner.
    const bool may = (side == 0 && (combat_step == 0 || combat_step == 5) && b.winner == b.attacker) ||
                     (side == 1 && combat_step == 6 && b.winner == b.defender);
    if (!may || combat_block.losses_owed[side] != 0 || combat_block.land_strength[1 - side] <= 0) return false;
    COUNTER& fleet = unit_info[unit];
    const bool pursuing = fleet.attack_chit == 1;
    // Switching off sets the order to 0, not to what it was before: an order of 3 becomes 1 and
    // then 0.
    fleet.attack_chit = pursuing ? 0 : 1;
    show_game_message(battle_side_nation(b, side), pursuing ? "Naval Pursuit Disabled" : "Naval Pursuit Enabled", false);
    return true;
}

// The second click on the picked unit, or a first click that picks one.
void loss_step_click(const BATTLE& b, const SCREEN& s, int control, int unit, int side)
{
    if (s.control_visible[control] == 0) return;
    // A second press on the same unit takes the loss, so this test must come before the pick is
    // stored again.
    if (unit != -1 && unit == combat_block.picked_unit) {
        take_casualty_pick(b.area, b.slot);
        return;
    }
    const int first = screen_control_index(s.control_name[control]);
    const int own_layer = first == -1 ? 0 : s.control_layer[first];
    // An empty place or a list of the other side leaves the earlier pick standing.
    if (screen_unit_in(s, control, own_layer) == -1 || !side_list(side, s.control_name[control])) return;
    combat_block.picked_unit = unit;
    screens[active_screen].selection[0] = control;
}

}  // namespace

BattleFieldRedraw battle_field_press(int area, int slot, int button, int x, int y)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr) return FIELD_UNCHANGED;
    // While the map is shown, a press with any button only returns to the battle and does nothing
    // else.
    if (combat_map_view == 1) {
        combat_map_view = 0;
        return FIELD_MAP_LEFT;
    }
    const int step = combat_step;
    const int acting = acting_side_of_step(step);
    if (button == 2) {
        if (loss_step(step)) undo_casualty_pick(area, slot, acting);
        else clear_selections();
        return FIELD_REDRAWN;
    }
    if (const int label = screen_label_at(active_screen, x, y); label != -1) {
        if (std::strncmp(screens[active_screen].label_name[label], "Title", sizeof screens[active_screen].label_name[label]) == 0) {
            combat_map_view = 1;
            return FIELD_MAP_SHOWN;
        }
    }
    // Page buttons are tried before the controls, so turning a page never changes the picked unit.
    if (turn_list_page(x, y)) return FIELD_REDRAWN;
    const SCREEN* s = screens.find(active_screen);
    const int control = screen_control_at(active_screen, x, y);
    if (s == nullptr || control < 0 || control >= kScreenElements) return FIELD_UNCHANGED;
    const int unit = unit_on_page(*s, control);
    const std::string list = s->control_name[control];
    if (step == 2 || step == 3) {
        // Step 2 is the attacker's and step 3 the defender's, hence step - 2 as the side. A press
        // outside that side's lists drops the pick, so a later double click moves nothing.
        combat_block.picked_unit = side_list(step - 2, list) ? unit : -1;
        return FIELD_UNCHANGED;
    }
    if (const int side = leader_step_side(step); side != -1) {
        if (side_list(side, list) && unit_is_kind(unit, UNIT_KIND_LEADER)) {
            combat_block.picked_unit = unit;
            return FIELD_REDRAWN;
        }
        // There is no return here: in steps 5 and 6 a press on something other than a leader goes
        // on to the loss picks below.
        if (!side_list(side, list)) combat_block.picked_unit = -1;
    }
    if (loss_step(step)) {
        loss_step_click(*b, *s, control, unit, acting);
        return FIELD_REDRAWN;
    }
    if (b->type == BATTLE_TYPE_NAVAL && unit != -1) {
        combat_block.picked_unit = unit;
        return FIELD_REDRAWN;
    }
    return FIELD_UNCHANGED;
}

bool battle_field_double_click(int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    const int p = combat_block.picked_unit;
    if (b == nullptr || !unit_info.used(p)) return false;
    if (combat_step == 2 || combat_step == 3) return move_outflank_unit(*b, combat_step - 2, p);
    // A refused swap falls through, so in steps 0, 5 and 6 the same double click can still switch
    // a fleet's pursuit.
    if (const int side = leader_step_side(combat_step); side != -1 && swap_leaders(*b, side, p)) return true;
    return toggle_naval_pursuit(*b, p);
}

std::string press_guard_button(int area, int slot, int commitment, int& side)
{
    // The side is set before the guard is committed, so the caller has it whatever text comes
    // back.
    side = (combat_step == 0 || combat_step == 5 || combat_step == 11) ? 0 : 1;
    return commit_guard(area, slot, side, commitment);
}

std::vector<int> press_reinforcement_button(int area, int slot)
{
    std::vector<int> offered;
    const BATTLE* b = find_battle_const(area, slot);
    const int side = combat_step == 5 ? 0 : combat_step == 6 ? 1 : -1;
    if (b == nullptr || side == -1 || b->type != BATTLE_TYPE_FIELD) return offered;
    const int nation = battle_side_nation(*b, side);
    // Losses must be settled first because the step below makes the pending casualties final,
    // after which they can no longer be undone.
    if (combat_block.losses_owed[side] != 0) {
        show_game_message(nation,
                          "Please Resolve All Casualties Before Selecting Reinforcments.This Will Eliminate Casualty "
                          "UNDO!",
                          true);
        return offered;
    }
    apply_pending_casualties(area, slot, side);
    // The roll is made once: the state goes from 0 to 1, and later presses only fill the list
    // again.
    if (combat_block.reinforcement_state[side] == 0) {
        roll_reinforcement(area, slot, side);
        combat_block.reinforcement_state[side] = 1;
    }
    reset_unit_pick_list();
    if (!fill_unit_pick_menu(MAP_MODE_REINFORCE)) {
        show_game_message(nation, "No Reinforcements Available!", true);
        return offered;
    }
    for (int item = 0; item < unit_pick_count(); ++item) offered.push_back(picked_units[item]);
    return offered;
}

bool join_battle_reinforcement(int area, int slot, int unit)
{
    BATTLE* b = find_battle(area, slot);
    const int side = combat_step == 5 ? 0 : combat_step == 6 ? 1 : -1;
    // Only a unit marked 1 may join, which keeps out a unit that is merely in use.
    if (b == nullptr || side == -1 || !unit_info.used(unit) || unit_marks[static_cast<std::size_t>(unit)] != 1) {
        window_seam().beep();
        return false;
    }
    // The room left is counted from the main list alone; units in the outflanking group do not
    // reduce it.
    int room = kBattleListRoom - screen_count_units(main_list(side));
    if (!bring_reinforcement(*b, area, slot, side, unit, AREALOC_FIELD_OPPOSING, layout_name(), room)) {
        window_seam().beep();
        return false;
    }
    int penalty = 0;
    get_side_ratings(area, slot, 0, penalty);
    get_side_ratings(area, slot, 1, penalty);
    b->corps_count[0] = count_battle_side_corps(area, slot, 1);
    b->corps_count[1] = count_battle_side_corps(area, slot, 0);
    // The factors are tallied before the modifiers, the same order as in move_outflank_unit.
    tally_battle_side_factors(area, slot);
    compute_battle_modifiers(area, slot);
    return true;
}

}  // namespace ardensk
