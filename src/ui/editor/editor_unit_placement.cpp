/*
 * Carries out the editor's unit commands by changing the shared unit records and the editor's line
 * state, and hands back flags for what the window must refresh. Commands on an existing unit first
 * resolve the picked line to a record and do nothing without one. Creating and deleting rebuild
 * the unit list, which clears the picked line, so they set the line again afterwards. Dates live
 * in a unit's area field as LOCATION_AVAILABLE_BASE minus a month count, which the date entry
 * writes and the reset reads back.
 */
#include "ui/editor/editor_unit_placement.h"

#include <cctype>

#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/unit_counters.h"
#include "ui/editor/editor_nation_grid.h"
#include "ui/editor/editor_unit_panel.h"
#include "ui/map_action_mode_codes.h"

namespace ardensk {

const char* const kEditorCreateCaptions[kEditorCreateItems] = {
    "Create Infantry Unit", "Create Cavalry Unit", "Create Heavy Fleet", "Create Light Fleet",
    "Create Transport Fleet", "Create Leader", "Create Depot"};

namespace {

struct FactoryCall {
    int class_kind;
    int factor_type;
    bool arranges_panel;
};

// The unit factory's class kind and factor type for each create item; a
// transport fleet is a fleet whose class holds transports only.
constexpr FactoryCall kFactoryCalls[kEditorCreateItems] = {
    {UNIT_KIND_CORPS, FACTOR_INFANTRY, false},     {UNIT_KIND_CORPS, FACTOR_CAVALRY, false},
    {UNIT_KIND_FLEET, FACTOR_HEAVY_SHIPS, false},  {UNIT_KIND_FLEET, FACTOR_LIGHT_SHIPS, true},
    {UNIT_KIND_FLEET, FACTOR_TRANSPORTS, false},   {UNIT_KIND_LEADER, FACTOR_HEAVY_SHIPS, true},
    {UNIT_KIND_DEPOT, FACTOR_CAVALRY, false}};

constexpr std::size_t kDateDigits = 6;

// Sends the unit (a leader by the leaders' move) to an area or a place off
// the map, box and place alike.
void send_unit(int unit, int location)
{
    if (unit_kind(unit) == UNIT_KIND_LEADER)
        move_leader(unit, location, location);
    else
        move_unit(unit, location, location);
}

// The availability number of a typed "MMYYYY", or -1 when the text is not
// six digits with a month 01..12 in a year after the base month.
int availability_number(const std::string& text)
{
    if (text.size() != kDateDigits) return -1;
    // Testing each character first keeps signs and blanks out, so std::stoi below cannot throw on
    // this text.
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    const int month = std::stoi(text.substr(0, 2));
    const int year = std::stoi(text.substr(2));
    if (month < 1 || month > 12) return -1;
    // Counts months from January 1805: "061807" gives (1807 - 1805) * 12 + 5 = 29.
    const int n = (year - kAvailabilityBaseYear) * 12 + (month - 1);
    // Zero, January 1805 itself, is refused because its code would equal LOCATION_AVAILABLE_BASE,
    // and the reset takes only areas below that value as dates.
    return n > 0 ? n : -1;
}

}  // namespace

EditorUnitOutcome editor_create_unit(ScenarioEditor& editor, int item)
{
    EditorUnitOutcome outcome;
    const int nation = editor_picked_nation(editor);
    if (nation == -1 || item < 0 || item >= kEditorCreateItems) return outcome;
    const FactoryCall& call = kFactoryCalls[item];
    if (item == CREATE_DEPOT && nation_info[nation].kind != NATION_KIND_MAJOR) {
        window_seam().beep();
        return outcome;
    }
    const int unit = new_unit_counter(nation, call.class_kind, call.factor_type);
    if (unit == -1) {
        if (item == CREATE_DEPOT) window_seam().beep();
        return outcome;
    }
    // Filling the list sets the picked line to -1, so the new unit's line is looked up only after
    // the rebuild.
    editor_fill_unit_list(editor, nation);
    editor.unit_line = editor_line_of_unit(editor, unit);
    outcome.list_changed = true;
    outcome.arrange_panel = call.arranges_panel;
    return outcome;
}

EditorUnitOutcome editor_delete_unit(ScenarioEditor& editor)
{
    EditorUnitOutcome outcome;
    // Unit and nation are both read before the delete, since the rebuild drops the picked line.
    const int unit = editor_picked_unit(editor);
    const int nation = editor_picked_nation(editor);
    if (unit == -1 || nation == -1) return outcome;
    delete_unit_counter(unit);
    editor_fill_unit_list(editor, nation);
    editor.unit_line = editor.unit_lines[0] == -1 ? -1 : 0;
    outcome.list_changed = true;
    return outcome;
}

EditorUnitOutcome editor_place_on_map(ScenarioEditor& editor)
{
    EditorUnitOutcome outcome;
    const int unit = editor_picked_unit(editor);
    if (unit == -1) return outcome;
    if (unit_info[unit].area >= 0) {
        show_game_message(-1, "Unit Already On Map! Try Relocating From Map.", true);
        return outcome;
    }
    // The unit's area is not changed here: only the map mode and the selected unit are set, and
    // the placing itself is left to the map.
    map_action_mode = MAP_MODE_PLACE_BUILDS;
    unit_selected = unit;
    outcome.hide_editor = true;
    return outcome;
}

EditorUnitOutcome editor_place_off_map(ScenarioEditor& editor, int location)
{
    EditorUnitOutcome outcome;
    const int unit = editor_picked_unit(editor);
    if (unit == -1) return outcome;
    send_unit(unit, location);
    mark_editor_caption(editor);
    outcome.show_unit = true;
    return outcome;
}

std::optional<std::string> editor_date_entered(ScenarioEditor& editor, const std::string& text)
{
    const int unit = editor_picked_unit(editor);
    if (unit == -1) return std::nullopt;
    const int n = availability_number(text);
    if (n == -1) {
        show_game_message(-1, "Type The Date As Month And Year, For Example 061807 For June 1807.", true);
        return std::nullopt;
    }
    // A code below -1000 is no place in an area's box lists: the unit
    // leaves the map before it takes one.
    if (unit_info[unit].area >= 0) send_unit(unit, LOCATION_UNPLACED);
    // The date code goes straight into the record, without a move. For n = 29 the area becomes
    // LOCATION_AVAILABLE_BASE - 29, and the slot is emptied with it.
    unit_info[unit].area = LOCATION_AVAILABLE_BASE - n;
    unit_info[unit].slot = -1;
    mark_editor_caption(editor);
    return editor_location_text(unit);
}

int editor_offer_availability_reset(int start_year)
{
    if (ask_yes_no(-1, "Reset ALL Unit Availability Dates.\nThis Action CANNOT Be Reversed.\n", "Proceed?") != ANSWER_YES)
        return 0;
    int reset = 0;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.area >= LOCATION_AVAILABLE_BASE) continue;
        const int n = LOCATION_AVAILABLE_BASE - u.area;
        // Only whole years count: with a start year of 1807, n = 23 (December 1806) is reset,
        // while n = 24 (January 1807) stays.
        if (kAvailabilityBaseYear + n / 12 >= start_year) continue;
        u.area = LOCATION_UNPLACED;
        ++reset;
    }
    return reset;
}

}  // namespace ardensk
