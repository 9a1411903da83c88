/*
 * Fills the editor's unit list and panel from the unit records, writes edited fields back, and
 * runs the commands that create, delete, place and date units. The editor keeps a table from list
 * line to unit number plus the picked line; edits and unit commands reach their record through
 * these two, so the table must be refilled whenever units come or go. Values are limited before
 * they are stored in the byte fields, and a stored edit marks the editor's caption. A unit's area
 * field holds either a map area, an off-map place or a date code, and the display, the date entry
 * and the reset must agree on that coding.
 */
#include "ui/editor/editor_units.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "rules/orders/editor_orders.h"
#include "rules/units/unit_counters.h"
#include "ui/editor/editor_nations.h"
#include "ui/map_action_mode_codes.h"

namespace ardensk {

const char* const kAttributeNames[kAttributeCount] = {"Normal", "Feudal", "Cossack", "Freikorps", "Insurrection"};

namespace {

// These numbers are positions in kAttributeNames and kTypeCodes; changing the order of one means
// changing all three.
constexpr int kAttributeFeudal = 1;
constexpr int kAttributeCossack = 2;
constexpr int kAttributeFreikorps = 3;
constexpr int kAttributeInsurrection = 4;
// It lies one past the last item, so it must not index kAttributeNames or kTypeCodes;
// editor_show_unit turns it into -1.
constexpr int kAttributeGuerrilla = 5;  // read back only: no item
constexpr int kHomeEntries = 10;
// The highest value a signed byte holds, since factors are stored as std::int8_t.
constexpr int kFactorLimit = 127;
constexpr std::size_t kNamePrefix = 3;

// Indexed by attribute. editor_store_attribute copies the entry into the unit's type code.
const char* const kTypeCodes[kAttributeCount] = {"0000000000000000", "1400000000000000", "1100000000000000",
                                                 "1200000000000000", "1500000000000000"};

// Resolves the picked line afresh on each call and gives null when no used unit is behind it. The
// store functions test for null before they write.
COUNTER* picked(const ScenarioEditor& editor)
{
    const int unit = editor_picked_unit(editor);
    return unit == -1 ? nullptr : &unit_info[unit];
}

// The attribute a unit shows: the last special type it has in the order
// feudal, Cossack, Freikorps, insurrection, guerrilla.
int attribute_of(int unit)
{
    int attribute = 0;
    const std::pair<int, int> tests[] = {{SPECIAL_FEUDAL, kAttributeFeudal},
                                         {SPECIAL_COSSACK, kAttributeCossack},
                                         {SPECIAL_FREIKORPS, kAttributeFreikorps},
                                         {SPECIAL_INSURRECTION, kAttributeInsurrection},
                                         {SPECIAL_GUERRILLA, kAttributeGuerrilla}};
    // There is no early exit, so a later match replaces an earlier one: a unit that is both feudal
    // and insurrection ends with 4.
    for (const auto& [type, index] : tests)
        if (unit_has_special_type(unit, type)) attribute = index;
    return attribute;
}

bool owned_by_major(const PROVINCE& p)
{
    // The used test comes first, so an owner number without a nation in use is never looked up.
    return nation_info.used(p.owner) && nation_info[p.owner].kind == NATION_KIND_MAJOR;
}

// Appends one name and one tick for each province owned by a major, so home_ticks[i] belongs to
// home_lines[i]. Both lists must be empty on entry.
void fill_home_provinces(int unit, EditorUnitView& view)
{
    const COUNTER& u = unit_info[unit];
    for (int p : province_info.used_indices()) {
        if (!owned_by_major(province_info[p])) continue;
        view.home_lines.emplace_back(province_info[p].name);
        const bool home = std::find(std::begin(u.home_provinces), std::end(u.home_provinces), p) !=
                          std::end(u.home_provinces);
        view.home_ticks.push_back(home ? 1 : 0);
    }
}

// Limits before narrowing, so the cast cannot wrap as long as the highest value is at most 127.
// With a highest value of 6, 9 becomes 6 and -2 becomes 0.
std::int8_t byte_value(int value, int highest) { return static_cast<std::int8_t>(std::clamp(value, 0, highest)); }

}  // namespace

// Clears the whole line table first, so entries after the nation's last unit read -1. Line i of
// the returned texts and unit_lines[i] stand for the same unit. A caller that wants a line picked
// must set it after this call.
std::vector<std::string> editor_fill_unit_list(ScenarioEditor& editor, int nation)
{
    std::vector<std::string> lines;
    editor.unit_lines.fill(-1);
    editor.unit_line = -1;
    for (int unit : unit_info.used_indices()) {
        if (unit_info[unit].nation != nation) continue;
        editor.unit_lines[lines.size()] = unit;
        lines.emplace_back(get_unit_display_name(unit));
    }
    return lines;
}

// Checks the line against the table's bounds and then the number against the store, because the
// table may still hold a unit that was freed after the last fill.
int editor_picked_unit(const ScenarioEditor& editor)
{
    if (editor.unit_line < 0 || editor.unit_line >= kEditorUnitLines) return -1;
    const int unit = editor.unit_lines[static_cast<std::size_t>(editor.unit_line)];
    return unit_info.used(unit) ? unit : -1;
}

int editor_line_of_unit(const ScenarioEditor& editor, int unit)
{
    for (int line = 0; line < kEditorUnitLines; ++line)
        if (editor.unit_lines[static_cast<std::size_t>(line)] == unit) return line;
    return -1;
}

std::string editor_location_text(int unit)
{
    if (!unit_info.used(unit)) return {};
    const int area = unit_info[unit].area;
    // An area number that is not in use still gets a text, such as "Area 57", instead of a lookup.
    if (area >= 0) return ainfo.used(area) ? ainfo[area].name : "Area " + std::to_string(area);
    // Date codes must be caught before the switch, where they would fall to the default and read
    // "Off Map".
    if (area < LOCATION_AVAILABLE_BASE) {
        // Undoes the coding of editor_date_entered: n = 29 gives month index 29 % 12 = 5, June,
        // and year 1805 + 29 / 12 = 1807.
        const int n = LOCATION_AVAILABLE_BASE - area;
        return std::string("Avail:") + kEditorMonthNames[n % 12] + "-" + std::to_string(kAvailabilityBaseYear + n / 12);
    }
    switch (area) {
    case LOCATION_UNPLACED: return "Ready To Be Placed";
    case LOCATION_ABOARD: return "Aboard A Fleet";
    case LOCATION_PIRACY: return "Privateering";
    case LOCATION_ANTI_PIRACY: return "Hunting Privateers";
    case LOCATION_FORCE_POOL: return "Ready To Be Bought";
    case LOCATION_OFF_MAP: return "Off Map";
    case LOCATION_OUT_OF_GAME: return "Out Of Game";
    case LOCATION_CAPTURED: return "Captured!";
    case LOCATION_EXILE: return "Exile!";
    default: return "Off Map";
    }
}

// Copies the record into a fresh view and writes nothing back. An unused unit gives the default
// view, with all three kind flags false.
EditorUnitView editor_show_unit(int unit)
{
    EditorUnitView view;
    if (!unit_info.used(unit)) return view;
    const COUNTER& u = unit_info[unit];
    const std::size_t name_length = std::strlen(u.name);
    // A name of three characters or fewer has nothing after the prefix and shows as empty, which
    // also keeps the pointer from passing the end of the text.
    view.name = name_length > kNamePrefix ? std::string(u.name + kNamePrefix) : "";
    view.location = editor_location_text(unit);
    view.leader = unit_kind(unit) == UNIT_KIND_LEADER;
    // At most one of the three flags is set: leader is decided first, then land, and naval only
    // when neither applies.
    view.land = !view.leader && u.land_flag != 0;
    view.naval = !view.leader && !view.land && u.naval_flag != 0;
    view.tr = u.tactical_rating;
    view.sr = u.strategic_rating;
    view.tmr = u.tmr;
    view.move = u.movement;
    for (int t = 0; t < 8; ++t) {
        view.current[static_cast<std::size_t>(t)] = u.factors[t][COUNTER::factor_current];
        view.maximum[static_cast<std::size_t>(t)] = u.factors[t][COUNTER::factor_maximum];
    }
    // Leaders and ships stop here with attribute 0, no home lines and the home list hidden.
    if (!view.land) return view;
    const int attribute = attribute_of(unit);
    view.attribute = attribute == kAttributeGuerrilla ? -1 : attribute;
    // This tests the raw attribute, not the one shown, so a guerrilla unit has its home list shown
    // although no attribute is picked.
    view.homes_shown = attribute != 0 && attribute != kAttributeFreikorps;
    fill_home_provinces(unit, view);
    return view;
}

// Limits both values, then settles a conflict by which edit changed. With current 9 and maximum 6,
// a changed current is stored and returned as 0, while a changed maximum stores 9 and 6 as they
// are. Without a picked unit or with a troop type outside 0..7, the typed current comes back
// unaltered and nothing is stored.
int editor_store_factor_pair(ScenarioEditor& editor, int troop_type, int current, int maximum, bool current_changed)
{
    COUNTER* u = picked(editor);
    if (u == nullptr || troop_type < 0 || troop_type >= 8) return current;
    maximum = std::clamp(maximum, 0, kFactorLimit);
    current = std::clamp(current, 0, kFactorLimit);
    // A current value typed above its maximum is taken back to 0; a lowered
    // maximum leaves the current value until the current edit changes.
    if (current_changed && current > maximum) current = 0;
    u->factors[troop_type][COUNTER::factor_current] = static_cast<std::int8_t>(current);
    u->factors[troop_type][COUNTER::factor_maximum] = static_cast<std::int8_t>(maximum);
    mark_editor_caption(editor);
    return current;
}

void editor_store_rating(ScenarioEditor& editor, int rating, int value)
{
    COUNTER* u = picked(editor);
    if (u == nullptr) return;
    switch (rating) {
    case RATING_TR: u->tactical_rating = byte_value(value, 6); break;
    case RATING_SR: u->strategic_rating = byte_value(value, 6); break;
    case RATING_TMR: u->tmr = byte_value(value, 10); break;
    case RATING_MOVE: u->movement = byte_value(value, 10); break;
    // An unknown rating stores nothing, so it leaves before the caption is marked.
    default: return;
    }
    mark_editor_caption(editor);
}

bool editor_store_attribute(ScenarioEditor& editor, int attribute)
{
    COUNTER* u = picked(editor);
    if (u == nullptr || attribute < 0 || attribute >= kAttributeCount) return false;
    set_text(u->type_code, kTypeCodes[attribute]);
    // Freikorps and Insurrection keep the home provinces already stored; the other three
    // attributes empty all entries to -1.
    if (attribute == 0 || attribute == kAttributeFeudal || attribute == kAttributeCossack)
        std::fill(std::begin(u->home_provinces), std::end(u->home_provinces), -1);
    mark_editor_caption(editor);
    return attribute != 0;
}

void editor_store_home_provinces(ScenarioEditor& editor, int attribute, const std::vector<std::string>& ticked)
{
    COUNTER* u = picked(editor);
    if (u == nullptr) return;
    // Leaving before the fill keeps the stored homes intact for Normal and Freikorps.
    if (attribute != kAttributeFeudal && attribute != kAttributeCossack && attribute != kAttributeInsurrection) return;
    // The old homes are cleared first, so the entries after the last one stored stay -1 when fewer
    // provinces are ticked than before.
    std::fill(std::begin(u->home_provinces), std::end(u->home_provinces), -1);
    int stored = 0;
    for (const std::string& name : ticked) {
        const int province = find_province(name.c_str());
        // A name that matches no province uses up no entry, and once ten are stored the remaining
        // names are passed over.
        if (province == -1 || stored == kHomeEntries) continue;
        u->home_provinces[stored++] = province;
    }
    mark_editor_caption(editor);
}

void editor_store_unit_name(ScenarioEditor& editor, const std::string& text)
{
    COUNTER* u = picked(editor);
    if (u == nullptr) return;
    // The zeroed extra character ends the text, since strncpy adds no terminator when it copies
    // three characters from a longer name.
    char prefix[kNamePrefix + 1] = {};
    std::strncpy(prefix, u->name, kNamePrefix);
    // The new name is built in a separate string before the record's own name is overwritten.
    set_text(u->name, (std::string(prefix) + text).c_str());
    mark_editor_caption(editor);
}

const char* const kEditorCreateCaptions[kEditorCreateItems] = {
    "Create Infantry Unit", "Create Cavalry Unit", "Create Heavy Fleet", "Create Light Fleet",
    "Create Transport Fleet", "Create Leader", "Create Depot"};

namespace {

struct FactoryCall {
    int class_kind;
    int factor_type;
    // Copied into the outcome after a successful create; set for the light fleet and the leader
    // only.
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

// The availability number of a typed "MMYYYY", or -1 when the text is not
// six digits with a month 01..12 in a year after the base month.
int availability_number(const std::string& text)
{
    if (text.size() != kDateDigits) return -1;
    // Digits alone pass, so the std::stoi calls below cannot throw on a sign, a blank or a letter.
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    const int month = std::stoi(text.substr(0, 2));
    const int year = std::stoi(text.substr(2));
    if (month < 1 || month > 12) return -1;
    const int n = (year - kAvailabilityBaseYear) * 12 + (month - 1);
    // January 1805 gives 0 and is refused: its code would equal LOCATION_AVAILABLE_BASE, which
    // neither the location text nor the reset reads as a date.
    return n > 0 ? n : -1;
}

}  // namespace

EditorUnitOutcome editor_create_unit(ScenarioEditor& editor, int item)
{
    EditorUnitOutcome outcome;
    const int nation = editor_picked_nation(editor);
    if (nation == -1 || item < 0 || item >= kEditorCreateItems) return outcome;
    const FactoryCall& call = kFactoryCalls[item];
    // Tested before the factory is called, so a refused depot leaves no record behind.
    if (item == CREATE_DEPOT && nation_info[nation].kind != NATION_KIND_MAJOR) {
        window_seam().beep();
        return outcome;
    }
    const int unit = new_unit_counter(nation, call.class_kind, call.factor_type);
    if (unit == -1) {
        if (item == CREATE_DEPOT) window_seam().beep();
        return outcome;
    }
    // The order matters: the fill enters the new unit in the line table and clears the picked
    // line, and only then can its line be found and picked.
    editor_fill_unit_list(editor, nation);
    editor.unit_line = editor_line_of_unit(editor, unit);
    outcome.list_changed = true;
    outcome.arrange_panel = call.arranges_panel;
    return outcome;
}

EditorUnitOutcome editor_delete_unit(ScenarioEditor& editor)
{
    EditorUnitOutcome outcome;
    // Read before the delete and the rebuild, after which the picked line no longer leads to this
    // unit.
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
    // Only the map's shared mode and selection change here. The unit keeps its off-map area, and
    // the caption is not marked.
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
    send_unit_in_editor(unit, location);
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
    if (unit_info[unit].area >= 0) send_unit_in_editor(unit, LOCATION_UNPLACED);
    // Written directly, because a date code is not a place to move to. A unit already off the map
    // gets here without a move, and a new date simply replaces an old one.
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
        // Units on the map or at an off-map place have an area at or above the base and carry no
        // date, so they are passed over.
        if (u.area >= LOCATION_AVAILABLE_BASE) continue;
        const int n = LOCATION_AVAILABLE_BASE - u.area;
        // Whole years are compared, not months. For a start year of 1807, n = 23 gives 1806 and is
        // reset, while n = 24 gives 1807 and keeps its date.
        if (kAvailabilityBaseYear + n / 12 >= start_year) continue;
        u.area = LOCATION_UNPLACED;
        ++reset;
    }
    return reset;
}

}  // namespace ardensk
