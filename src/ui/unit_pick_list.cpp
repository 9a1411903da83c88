/*
 * Keeps one shared list of unit numbers in game_context, turns its entries into text and carries
 * out a pick. The fill functions append without clearing, so reset_unit_pick_list has to run
 * before a fresh list is built. Captions, rows and picks go through one lookup that checks the
 * unit again, because the list holds bare numbers and the unit behind one may have left play. A
 * pick is dispatched on map_action_mode: the chosen branch calls the rules, updates the selection,
 * mode and pending arguments, and returns an outcome that tells the caller what to redraw.
 */
#include "ui/unit_pick_list.h"

#include "combat/battle_window_input.h"
#include "model/areas/area_boxes.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/session/program_texts.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/movement/move_stacks.h"
#include "rules/orders/unit_orders.h"
#include "ui/garrison_actions.h"
#include "ui/interaction_removals.h"
#include "ui/map_action_mode_codes.h"
#include "ui/map_view.h"
#include "ui/unit_supply_line.h"
#include "ui/xfer_actions.h"

namespace ardensk {

namespace {

// Line numbers for label_text: the words joined_names puts between two unit names.
constexpr int kLoadedLabel = 46;
constexpr int kAttachedLabel = 44;

// Returned by reference, so list_unit and reset_unit_pick_list change the count held in
// game_context itself.
int& filled_items() { return game_context.area_panel.picked_count; }

// The free unit slot a garrison about to be created will take: not in use
// yet, it is offered under its mark 2.
bool garrison_to_be_created(int unit) { return unit_info.valid_index(unit) && unit_marks[unit] == 2; }

// The unit behind an item, -1 for an empty item or one out of range.
int picked(int item)
{
    // The bound is the list's capacity, not the filled count; an item past the count reads as
    // empty because the reset wrote -1 there.
    if (item < 0 || item >= kUnitPickItems) return -1;
    const int unit = picked_units[item];
    return unit_info.used(unit) || garrison_to_be_created(unit) ? unit : -1;
}

// A full list drops further units silently. The fill functions judge by the growth of the count,
// so a fill into an already full list reports that nothing was listed.
void list_unit(int unit)
{
    int& count = filled_items();
    if (count >= kUnitPickItems) return;
    picked_units[count++] = unit;
}

// Gives the state by which fill_stack_pick_menu decides: 1 and 3 are listed, others are not. With
// kPickLeaders the nation plays no part: a leader is marked and accepted whoever owns it.
int stack_pick_state(int nation, int unit, int filter)
{
    if (filter == kPickLeaders) {
        if (unit_kind(unit) != UNIT_KIND_LEADER) return -1;
        unit_marks[unit] = 1;
        return 1;
    }
    // In mode 11 action_arg1 is the unit giving factors, so units that cannot take from it are
    // dropped before control is looked at. The test belongs to kPickOwnUnits alone; kPickAnyUnits
    // skips it.
    if (filter == kPickOwnUnits && map_action_mode == 11 && !unit_may_take_factors_from(unit, action_arg1)) return -1;
    return unit_control_state(nation, unit);
}

// Current strength comes before the maximum: 3 of 10 infantry factors read "3/10 Inf".
std::string troop_line(const COUNTER& u, int type, const char* suffix)
{
    return bounded_text("%d/%d %s", u.factors[type][COUNTER::factor_current], u.factors[type][COUNTER::factor_maximum], suffix);
}

// A leader gets its three ratings and returns early. Other kinds get a line for each factor type
// with a maximum above or below zero, so a type worn down to nothing still shows, as in "0/5 Cav".
std::vector<std::string> detail_lines(int unit)
{
    const COUNTER& u = unit_info[unit];
    std::vector<std::string> lines;
    const int kind = unit_kind(unit);
    if (kind == UNIT_KIND_LEADER) {
        lines.push_back(bounded_text("STRATEGIC: %d", u.strategic_rating));
        lines.push_back(bounded_text("TACTICAL: %d", u.tactical_rating));
        lines.push_back(bounded_text("TMR: %d", u.tmr));
        return lines;
    }
    struct Troop {
        int type;
        const char* suffix;
    };
    static const Troop kLand[] = {{FACTOR_GUARD, "Gd"}, {FACTOR_INFANTRY, "Inf"}, {FACTOR_MILITIA, "Mil"},
                                  {FACTOR_CAVALRY, "Cav"}, {FACTOR_ARTILLERY, "Art"}};
    static const Troop kShips[] = {{FACTOR_HEAVY_SHIPS, "Hvy"}, {FACTOR_LIGHT_SHIPS, "Lt"}, {FACTOR_TRANSPORTS, "Trn"}};
    if (kind == UNIT_KIND_FLEET) {
        for (const Troop& t : kShips)
            if (u.factors[t.type][COUNTER::factor_maximum] != 0) lines.push_back(troop_line(u, t.type, t.suffix));
    } else {
        for (const Troop& t : kLand)
            if (u.factors[t.type][COUNTER::factor_maximum] != 0) lines.push_back(troop_line(u, t.type, t.suffix));
    }
    return lines;
}

UnitPickOutcome redraw_with_panel(int unit)
{
    UnitPickOutcome outcome;
    outcome.unit_panel = unit;
    outcome.redraw = true;
    return outcome;
}

// Selecting the picked unit: it goes on top of its box, and a unit that
// may still move in this move phase is ready to be dragged.
UnitPickOutcome select_picked(int unit)
{
    const COUNTER& u = unit_info[unit];
    // Looked up before anything changes, so a unit not found in the box named by its own area and
    // slot leaves the selection as it was.
    const int index = box_index_of_unit(u.area, u.slot, unit);
    if (index == -1) return {};
    // Saved before it is overwritten, as mode 19 in on_unit_list_pick later takes
    // previous_unit_selected as the unit giving factors.
    previous_unit_selected = unit_selected;
    unit_selected = unit;
    // loc_top holds a position within the box, not a unit number.
    ainfo[u.area].loc_top[u.slot] = index;
    UnitPickOutcome outcome = redraw_with_panel(unit);
    const int phase = current_phase_type();
    const bool land_move = phase == PHASE_LAND_MOVE && u.movement_points != 0 && u.land_flag;
    const bool naval_move = phase == PHASE_NAVAL_MOVE && u.movement_points != 0 && u.naval_flag;
    if (land_move || naval_move) {
        if (land_move) play_move_sound(unit);
        map_action_mode = 4;
        outcome.drag_cursor = true;
        show_unit_reach(unit);
        // Works on unit_selected, so the selection above must already be made.
        if (land_move) show_unit_supply_status();
        outcome.area_units = Edit_Area;
    }
    // Stands last so that it replaces the 4 set above; the drag cursor and the reach already shown
    // are kept.
    if (admin_move_mode) map_action_mode = 2;
    return outcome;
}

// "<first> <label line> <second>" with the two units' display names; the
// names are copied one by one, as each comes from the same buffer.
std::string joined_names(int first, int label_line, int second)
{
    const std::string first_name = get_unit_display_name(first);
    const std::string second_name = get_unit_display_name(second);
    return first_name + " " + label_text(label_line) + " " + second_name;
}

// Factors go from the unit of action_arg1 into the picked unit; a source
// garrison left without strength leaves the map.
UnitPickOutcome transfer_to_picked(MapClickWindow& window, int unit)
{
    const int source = action_arg1;
    // The selection moves before the check, so a refused transfer leaves the picked unit selected.
    // The early return keeps the mode and action_arg1, which lets another unit be picked.
    unit_selected = unit;
    if (const int refusal = open_factor_transfer(source, unit); refusal != kOrderDone) {
        show_error(refusal);
        return {};
    }
    transfer_unit_factors_to_unit(window, game_state.current_nation, source, unit);
    show_mode_status(map_action_mode);
    // Has to follow the transfer, which is what can leave the source without strength.
    remove_emptied_garrison(source);
    action_arg1 = -1;
    action_arg2 = -1;
    UnitPickOutcome outcome;
    outcome.unit_panel = unit;
    outcome.redraw = true;
    return outcome;
}

// The picked unit is the cargo and action_arg1 the carrier. A refusal shows the error and returns
// with the mode and arguments still pending.
UnitPickOutcome load_onto_fleet(int unit)
{
    const int fleet = action_arg1;
    if (!unit_info.used(fleet)) {
        // No fleet waits for the unit: nothing to load onto.
        window_seam().beep();
        map_action_mode = 0;
        return {};
    }
    unit_selected = unit;
    if (const int result = load_unit_onto_fleet(unit, fleet); result != kOrderDone) {
        show_error(result, true);
        return {};
    }
    show_status(joined_names(unit, kLoadedLabel, fleet));
    // After loading, the fleet and not its new cargo is selected, in the same mode 4 that
    // select_picked uses for a unit ready to move. Clearing the arguments ends the pending load.
    map_action_mode = 4;
    unit_selected = fleet;
    action_arg1 = action_arg2 = -1;
    UnitPickOutcome outcome;
    outcome.redraw = true;
    return outcome;
}

// The roles are the reverse of a factor transfer's: action_arg1 is the unit that receives, and the
// picked unit is the leader joining it.
UnitPickOutcome attach_picked_leader(int leader)
{
    const int unit = action_arg1;
    unit_selected = leader;
    if (const int refusal = attach_leader_to_unit(unit, leader); refusal != kOrderDone) {
        show_error(refusal, true);
        return {};
    }
    show_status(joined_names(leader, kAttachedLabel, unit));
    // Mode 0 stands unless the test below finds a corps in land movement or a fleet in naval
    // movement; then mode 4 lets the unit be dragged at once with its new leader.
    map_action_mode = 0;
    UnitPickOutcome outcome;
    const COUNTER& c = unit_info[unit];
    const int phase = current_phase_type();
    const int kind = unit_kind(unit);
    if (c.movement != 0 && ((phase == PHASE_LAND_MOVE && kind == UNIT_KIND_CORPS) ||
                            (phase == PHASE_NAVAL_MOVE && kind == UNIT_KIND_FLEET))) {
        show_unit_reach(unit);
        map_action_mode = 4;
        outcome.drag_cursor = true;
    }
    // The selection returns from the leader to the unit it joined, and the leader is remembered as
    // the previous one.
    previous_unit_selected = leader;
    unit_selected = unit;
    action_arg1 = action_arg2 = -1;
    outcome.unit_panel = unit;
    outcome.refresh = true;
    return outcome;
}

// A corps, fleet or leader given up for the interaction being answered:
// the selected unit, not the picked one, removed as a click on the map
// removes it.
UnitPickOutcome remove_selected_for_interaction(int mode)
{
    if (!unit_qualifies_for_removal(unit_selected, mode)) {
        window_seam().beep();
        return {};
    }
    UnitPickOutcome outcome;
    // The removal is the left operand so that it runs in mode 15 too; in that mode the unit goes
    // but no redraw is requested.
    outcome.redraw = remove_unit_for_interaction(unit_selected, mode) && mode != 15;
    return outcome;
}

// A unit the battle window's reinforcement button offered joins the side
// of the loss step (a refusal beeps). The battle window redraws its own
// step; nothing on the map changes.
UnitPickOutcome join_picked_reinforcement(int unit)
{
    if (join_battle_reinforcement(Edit_Area, battle_slot, unit)) unit_selected = unit;
    return {};
}

}  // namespace

void reset_unit_pick_list()
{
    // Each slot is cleared, not just the count, because picked() reads a slot without comparing it
    // with the count.
    for (int& unit : picked_units) unit = -1;
    filled_items() = 0;
}

int unit_pick_count() { return filled_items(); }

bool fill_stack_pick_menu(int nation, int area, int box, int filter)
{
    // Remembered so that the result tells whether this call added anything, even when earlier
    // calls had already filled items.
    const int before = filled_items();
    if (area == kCargoArea) {
        // For cargo, `box` is the carrier's unit number and not a box index; nation and filter are
        // not consulted.
        if (!unit_info.used(box)) return false;
        for (int entry = 0; entry < kCargoEntries; ++entry) {
            const int unit = unit_info[box].cargo[entry];
            if (!unit_info.used(unit)) continue;
            // unit_pick_row draws the counter only for mark 1, so cargo has to be marked here.
            unit_marks[unit] = 1;
            list_unit(unit);
        }
        return filled_items() > before;
    }
    // Both indexes are checked before loc_units is read with them.
    if (!ainfo.used(area) || box < 0 || box >= AREALOC_BOX_COUNT) return false;
    for (int entry = 0; entry < AREALOC_BOX_CAPACITY; ++entry) {
        const int unit = ainfo[area].loc_units[box][entry];
        if (!unit_info.used(unit)) continue;
        const int state = stack_pick_state(nation, unit, filter);
        if (state == 1 || state == 3) list_unit(unit);
    }
    return filled_items() > before;
}

// Works from marks set beforehand and appends to the list. The mode changes only when something
// was added, so a failed call leaves the pending action alone.
bool fill_unit_pick_menu(int mode)
{
    const int before = filled_items();
    for (int unit = 0; unit < kUnitCount; ++unit)
        if ((unit_info.used(unit) && unit_marks[unit] == 1) || garrison_to_be_created(unit)) list_unit(unit);
    if (filled_items() == before) return false;
    map_action_mode = mode;
    return true;
}

std::string unit_pick_caption(int item)
{
    const int unit = picked(item);
    if (unit == -1) return "";
    // picked() lets a mark 2 slot through although it is not in use, so the mark is tested before
    // a name is asked for.
    if (unit_marks[unit] == 2) return "Build Garrison";
    // Padding stops at 25 characters: a name of 10 gets 15 blanks, and one of 25 or more stays as
    // it is.
    std::string caption = get_unit_display_name(unit);
    while (caption.size() <= 24) caption += ' ';
    return caption;
}

UnitPickRow unit_pick_row(int item)
{
    UnitPickRow row;
    row.unit = picked(item);
    if (row.unit == -1) return row;
    // A garrison not yet created has no name or factors to show, so the row ends here with its
    // unit number set and no counter.
    if (unit_marks[row.unit] == 2) {
        row.text = kCreateGarrisonText;
        return row;
    }
    row.counter = unit_marks[row.unit] == 1;
    const COUNTER& u = unit_info[row.unit];
    row.text = get_unit_display_name(row.unit);
    // Adding 64 turns the seniority number into a letter: 1 gives 'A', 3 gives 'C'.
    if (unit_kind(row.unit) == UNIT_KIND_LEADER)
        row.text += bounded_text(" (SEN: %c)", static_cast<char>(u.seniority + 64));
    else if (unit_info.used(u.leader_link))
    {
        const std::string leader_name = get_unit_display_name(u.leader_link);
        row.text += " (" + leader_name + ")";
    }
    row.details = detail_lines(row.unit);
    return row;
}

// The mode decides whether the picked unit is a target, cargo, a leader or simply the new
// selection. Modes without a case do nothing and return the default outcome.
UnitPickOutcome on_unit_list_pick(MapClickWindow& window, int item)
{
    const int unit = picked(item);
    if (unit == -1) return {};
    // Only the garrison command offers a garrison still to be created.
    if (!unit_info.used(unit) && map_action_mode != 19) return {};
    switch (map_action_mode) {
    case 19:
        // transfer_to_picked reads its source from action_arg1, so the unit selected earlier is
        // put there first.
        if (unit_kind(unit) == UNIT_KIND_DEPOT) {
            // Factors go from the unit selected before into the depot.
            action_arg1 = previous_unit_selected;
            return transfer_to_picked(window, unit);
        }
        // The garrison command receives only the window, so the mode and the selection are put
        // back before it is called.
        map_action_mode = 0;
        unit_selected = previous_unit_selected;
        {
            // The garrison command goes on as without a depot.
            add_or_create_garrison(window);
            UnitPickOutcome outcome;
            // Read after the command, so the panel follows whatever unit it left selected.
            outcome.unit_panel = unit_selected;
            outcome.redraw = true;
            return outcome;
        }
    case MAP_MODE_REINFORCE: return join_picked_reinforcement(unit);
    case 8:
    case 9:
    case 15: return remove_selected_for_interaction(map_action_mode);
    case 11: return transfer_to_picked(window, unit);
    case 5: return load_onto_fleet(unit);
    case 7: return attach_picked_leader(unit);
    case 0:
    case 13: return select_picked(unit);
    default: return {};
    }
}

}  // namespace ardensk
