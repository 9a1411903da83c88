#include "ui/map_pointer.h"

#include <algorithm>

#include "model/areas/reach_table.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/headline_log.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/game_clock.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/queries/forces_due_texts.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/movement/move_stacks.h"
#include "rules/orders/move_orders.h"
#include "rules/orders/order_outcomes.h"
#include "rules/orders/placement_orders.h"
#include "ui/map_clicks.h"
#include "ui/piracy_screen.h"
#include "ui/unit_pick_list.h"

namespace ardensk {

namespace {

constexpr int kPickUpMode = 2;

// The unit is the current nation's or one of its free states'.
bool own(const COUNTER& u)
{
    const int current = game_state.current_nation;
    return u.nation == current || relation_of(u.nation, current) == RELATION_FREE_STATE;
}

bool may_force_march(int unit, const COUNTER& u)
{
    if (current_phase_type() != PHASE_LAND_MOVE || u.area != Edit_Area || !own(u) || admin_move_mode) return false;
    if (u.start_area == -2 || !u.land_flag || u.forage_status != 0) return false;
    for (int special : {SPECIAL_GUERRILLA, SPECIAL_COSSACK, SPECIAL_FREIKORPS})
        if (unit_has_special_type(unit, special) == 1) return false;
    return unit_kind(unit) == UNIT_KIND_CORPS && is_cavalry_corps(unit) == 0;
}

void offer_forced_march(int unit, MapDoubleClick& outcome)
{
    if (ask_yes_no(game_state.current_nation, "Forced March Will Add 1 To Your Move AND 1 To Forage Die Rolls.",
                   "Proceed?") != ANSWER_YES)
        return;
    force_march(unit);
    show_unit_reach(unit);
    outcome.unit_panel = unit;
    outcome.reach = true;
    outcome.redraw = true;
}

bool may_replace(int unit, const COUNTER& u)
{
    if (map_action_mode != kPickUpMode || !own(u)) return false;
    const int kind = unit_kind(unit);
    if (kind == UNIT_KIND_GARRISON || kind == UNIT_KIND_DEPOT) return false;
    const int phase = current_phase_type();
    return phase == PHASE_SETUP || editor_mode ||
           (phase == PHASE_BUILDS && nation_info.used(u.nation) && nation_info[u.nation].newly_controlled == 1);
}

// Puts a picked-up unit down in the selected area; a refusal is told on
// the status line.
void replace_unit(int unit, MapDoubleClick& outcome)
{
    const int result = put_picked_unit_down(unit, Edit_Area, picked_stack_slot);
    if (result >= 0) return show_error(result, true);
    if (result != kOrderDone) return;
    unit_selected = -1;
    map_action_mode = 0;
    outcome.redraw = true;
    outcome.area_panel = true;
}

// The question that takes a fleet off its mission, by where it is and
// where it was at the start of the turn; empty when it is on no mission.
const char* mission_question(const COUNTER& f)
{
    // A start below -1 other than the mission's own cannot be gone back to:
    // that fleet leaves as one on the mission since before.
    const bool since_before = f.start_area < -1;
    if (f.area == kAreaPiracy) return since_before ? "Leave Piracy Mission." : "Undo Piracy Mission Assignment.";
    if (f.area == kAreaAntipiracy)
        return since_before ? "Leave Anti-Piracy Mission." : "Undo Anti-Piracy Mission Assignment.";
    return "";
}

// A fleet given up its piracy or anti-piracy mission: one on it since
// before this turn sails to a random port of the current nation, one sent
// this turn goes back where it came from. The screen is filled again.
void leave_mission(int fleet)
{
    const char* question = mission_question(unit_info[fleet]);
    if (question[0] == '\0') return;
    const int current = game_state.current_nation;
    if (ask_yes_no(current, question, "Proceed?") != ANSWER_YES) return;
    const int mission = unit_info[fleet].area;
    const int result = leave_fleet_mission(current, fleet);
    if (result >= 0) return show_error(result, true);
    const int kind = mission == kAreaPiracy ? 0 : 1;
    screen_select(kind == 0 ? "Piracy" : "Antipiracy");
    fill_piracy_screen(current, kind);
}

bool mission_screen_open()
{
    return map_list_screen == kListScreenPiracy ||
           (map_list_screen == kListScreenAntipiracy && current_phase_type() == PHASE_NAVAL_MOVE);
}

// The special unit's stand-down question; empty for a unit that cannot
// stand down.
const char* stand_down_question(int unit)
{
    if (unit_has_special_type(unit, SPECIAL_FEUDAL) == 1)
        return "Stand Down Feudal Unit. Unit Can Be Placed Next Month.";
    if (unit_has_special_type(unit, SPECIAL_INSURRECTION) == 1) return "Stand Down Insurrection Unit.";
    if (unit_has_special_type(unit, SPECIAL_FREIKORPS) == 1) return "Stand Down Freikorps Unit.";
    return "";
}

bool may_stand_down(int unit, const COUNTER& u)
{
    return current_phase_type() == PHASE_LAND_MOVE && u.area == Edit_Area && own(u) && u.land_flag &&
           stand_down_question(unit)[0] != '\0';
}

// A feudal, insurrection or Freikorps unit leaves the map for the force
// pool, with its leader when the player agrees to lose it too.
void stand_down(int unit, MapDoubleClick& outcome)
{
    const int current = game_state.current_nation;
    if (ask_yes_no(current, stand_down_question(unit), "Proceed?") != ANSWER_YES) return;
    const int leader = unit_info[unit].leader_link;
    if (unit_info.used(leader)) {
        const std::string name = get_unit_display_name(leader);
        if (ask_yes_no(current, bounded_text("%s Will Also Be Removed!", name.c_str()), "Proceed?") != ANSWER_YES)
            return;
    }
    stand_down_special_unit(unit);
    clear_reach_highlight();
    outcome.redraw = true;
}

// Adding factors to an own unit in the setup and builds phases runs the
// unit organisation action that fits its kind.
void add_factors(int unit, const COUNTER& u, MapDoubleClick& outcome)
{
    const int phase = current_phase_type();
    map_action_mode = 0;
    const int kind = unit_kind(unit);
    if (kind == UNIT_KIND_FLEET) {
        const int owner = ainfo.valid_index(Edit_Area) ? ainfo[Edit_Area].nation : -1;
        outcome.action = phase == PHASE_SETUP || naval_reinforcements_due(owner) > 0 ? "addtounit" : "addtofleet";
    } else if (kind == UNIT_KIND_CORPS || kind == UNIT_KIND_DEPOT) {
        outcome.action = "addtounit";
    } else if (kind == UNIT_KIND_GARRISON) {
        outcome.action = "addtogarrison";
    }
    if (u.nation != game_state.current_nation) outcome.free_state_panel = u.nation;
    if (kind == UNIT_KIND_FLEET || kind == UNIT_KIND_CORPS || kind == UNIT_KIND_DEPOT) outcome.forces_due = u.nation;
    mark_unit_and_its_nation(unit);
}

}  // namespace

MapPoint overview_press(int x, int y, int frame_width, int frame_height, int image_width, int image_height,
                        const OverviewScale& scale)
{
    int left = std::max(0, x - frame_width / 2);
    int top = std::max(0, y - frame_height / 2);
    if (left + frame_width > image_width) left = image_width - frame_width - 1;
    if (top + frame_height > image_height + scale.view_height) top = image_height + scale.view_height - frame_height;
    map_scroll_x = left * scale.x_ratio;
    map_scroll_y = top * scale.y_ratio;
    return {left, top};
}

int toggle_political_shading()
{
    const int value = get_option_value("Political Shading");
    if (value == -1) return -1;
    const int next = value == 1 ? 0 : 1;
    set_option_value("Political Shading", next, 1, 0);
    return next;
}

MapDoubleClick map_double_click()
{
    MapDoubleClick outcome;
    const int unit = unit_selected;
    if (editor_mode && unit == -1) {
        outcome.open_editor = true;
        return outcome;
    }
    if (mission_screen_open()) {
        const int fleet = screens.valid_index(active_screen) ? screens[active_screen].unit_at_cursor : -1;
        if (unit_info.used(fleet)) leave_mission(fleet);
        return outcome;
    }
    // Every step below works on the selected unit: without one the double
    // click centres the map where it was made.
    if (!unit_info.used(unit)) {
        outcome.centre_map = true;
        return outcome;
    }
    const COUNTER& u = unit_info[unit];
    if (may_stand_down(unit, u)) {
        stand_down(unit, outcome);
        return outcome;
    }
    if (may_force_march(unit, u)) offer_forced_march(unit, outcome);
    const int phase = current_phase_type();
    if ((phase == PHASE_NAVAL_MOVE || phase == PHASE_LAND_MOVE) && own(u) && carries_units(unit) == 1) {
        reset_unit_pick_list();
        outcome.pick_popup = fill_stack_pick_menu(game_state.current_nation, kCargoArea, unit, kPickAnyUnits);
        return outcome;
    }
    if (may_replace(unit, u) && ainfo.used(Edit_Area) && Edit_Area != previous_edit_area) {
        replace_unit(unit, outcome);
        return outcome;
    }
    if (map_action_mode == kPickUpMode) map_action_mode = 0;
    if (own(u) && (phase == PHASE_SETUP || phase == PHASE_BUILDS)) add_factors(unit, u, outcome);
    return outcome;
}

void show_forces_due(int nation) { show_status(forces_due_text(nation)); }

void redraw_selection_stacks(MapClickWindow& window)
{
    if (unit_selected == previous_unit_selected) return;
    window.draw_area_units(Edit_Area, 1);
    const int previous = previous_unit_selected;
    if (!unit_info.used(previous)) return;
    const int area = unit_info[previous].area;
    if (ainfo.valid_index(area) && area != Edit_Area) window.draw_area_units(area, 1);
}

}  // namespace ardensk
