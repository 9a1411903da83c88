/*
 * Turns the game state into the dialog's texts, and edited texts and mouse actions back into state
 * changes. Activation first deals with the log file, then fills a view that is a copy, which later
 * changes to the state do not reach. The unit actions and the list choice work through the shared
 * unit_selected, while the area line and the city controller box work through Edit_Area. Typed
 * numbers are checked before any of them is stored.
 */
#include "ui/developer_dialog.h"

#include <charconv>
#include <optional>
#include <span>
#include <string_view>

#include "model/headlines/debug_log.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/memory_status.h"
#include "platform/paths.h"
#include "platform/text_lines.h"
#include "platform/whole_file.h"
#include "platform/window_seam.h"
#include "rules/orders/developer_commands.h"
#include "rules/units/factor_operations.h"

namespace ardensk {

namespace {

// The label-text lines naming the boxes of an area, by box 0..5.
constexpr int kBoxTextLines[6] = {84, 86, 85, 87, 88, 89};

// The whole text as a whole number; none when it is anything else.
std::optional<int> whole_number(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so asking it to reach the end refuses
    // "12a" and "12 ". A number too large for an int comes back as an error and gives none as
    // well.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string area_line(int area)
{
    if (area < 0) return kNothingSelectedLine;
    if (!ainfo.used(area)) return kNothingSelectedLine;
    return bounded_text("Selected Area :%s Edit_Area :%d", ainfo[area].name, area);
}

bool selected_unit_valid() { return unit_selected >= 0 && unit_selected < kUnitCount; }

// While the optional log file is there, it stands in for the run's own log:
// its lines replace the log at each activation. A file that cannot be read
// whole leaves the log as it is.
void load_developer_log_file()
{
    const std::optional<WholeFile> file = read_whole_file(resolve_game_path(kDeveloperLogFile), kLargestTextFileBytes);
    if (!file || !file->complete() || file->too_large()) return;
    const std::span<const std::byte> bytes = file->bytes();
    const std::vector<std::string> lines =
        split_text_lines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // The new lines are already split at this point, so the old log is dropped only when its
    // replacement is ready.
    clear_debug_log();
    for (const std::string& line : lines) debug_log(line);
}

}  // namespace

std::string developer_unit_line(int unit)
{
    // Only the range is checked, not whether the record is in use, so an unused record still gives
    // a line with whatever name it holds.
    if (unit < 0 || unit >= kUnitCount) return kNothingSelectedLine;
    return bounded_text("Selected Unit :%s unit_selected :%d", unit_info[unit].name, unit);
}

std::string developer_box_text(int box)
{
    if (box < 0 || box >= static_cast<int>(std::size(kBoxTextLines))) return "";
    return label_text(kBoxTextLines[box]);
}

DeveloperDialogView activate_developer_dialog()
{
    load_developer_log_file();
    DeveloperDialogView view;
    const MemoryStatus memory = memory_status();
    view.memory_line = "Total Memory = " + std::to_string(memory.total) +
                       "  Free Memory = " + std::to_string(memory.available);
    view.phase_text = std::to_string(game_state.phase);
    view.nation_text = std::to_string(game_state.current_nation);
    // Without a used area the controller text stays empty, and area_selected tells that case
    // apart.
    view.area_selected = ainfo.used(Edit_Area);
    if (view.area_selected) view.city_controller_text = std::to_string(ainfo[Edit_Area].city_controller);
    view.area_line = area_line(Edit_Area);
    view.unit_line = developer_unit_line(unit_selected);
    view.record_size_lines = {
        bounded_text("AINFO SIZE - %d", static_cast<int>(sizeof(AINFO))),
        bounded_text("NATION SIZE - %d", static_cast<int>(sizeof(NATION))),
        bounded_text("COUNTER SIZE - %d", static_cast<int>(sizeof(COUNTER))),
        bounded_text("MINICODE SIZE - %d", static_cast<int>(sizeof(MINICODE))),
        bounded_text("INTEGER SIZE - %d", static_cast<int>(sizeof(std::int32_t))),
    };
    // Unused records get an item too, so an item's position equals its unit number.
    // choose_developer_unit depends on this when it takes the item as the unit.
    view.unit_items.reserve(kUnitCount);
    for (int unit = 0; unit < kUnitCount; ++unit)
        view.unit_items.push_back(bounded_text("%d>%s", unit, unit_info[unit].name));
    return view;
}

bool apply_developer_phase_and_nation(const std::string& phase_text, const std::string& nation_text)
{
    // Malformed or empty text is no error here: "abc" selects phase 0. The same reading gives
    // nation 0, which must still pass the check for a used record.
    const int phase = whole_number(phase_text).value_or(0);
    const int nation = whole_number(nation_text).value_or(0);
    // The phase indexes the ten phase records and the nation its record:
    // a number outside them would point the game at no record.
    if (phase < 0 || phase >= kPhaseCount) {
        show_message_box(bounded_text("Phase %d Is Not 0 To 9.", phase), true);
        return false;
    }
    if (!nation_info.used(nation)) {
        show_message_box(bounded_text("Nation %d Is Not A Nation Of The Game.", nation), true);
        return false;
    }
    // Both values are stored only after both checks, so a good phase beside a bad nation changes
    // neither. The range 0 to 9 also makes the narrowing to eight bits lossless.
    game_state.phase = static_cast<std::int8_t>(phase);
    game_state.current_nation = nation;
    return true;
}

bool change_developer_city_controller(const std::string& text)
{
    if (!ainfo.used(Edit_Area)) return true;
    const std::optional<int> value = whole_number(text);
    if (!value) {
        show_message_box("'" + text + "' is not a valid integer value", true);
        return false;
    }
    // -1 has no record, so it is let through ahead of the table check; any other number must name
    // a used nation.
    if (*value != -1 && !nation_info.used(*value)) {
        show_message_box(bounded_text("Nation %d Is Not A Nation Of The Game.", *value), true);
        return false;
    }
    ainfo[Edit_Area].city_controller = *value;
    return true;
}

bool developer_unit_left_press()
{
    if (!selected_unit_valid()) return false;
    const COUNTER& u = unit_info[unit_selected];
    clear_debug_log();
    debug_log(std::string("UNIT: ") + get_unit_display_name(unit_selected));
    // The unit's area may be no area of the map, for example while it waits in a force pool, and
    // the name is then left empty.
    debug_log(std::string("AREA: ") + (ainfo.used(u.area) ? ainfo[u.area].name : ""));
    // The box is named only for an area number of 0 or more. A box outside 0 to 5 gives an empty
    // name too, leaving just the prefix.
    debug_log("LOC : " + (u.area >= 0 ? developer_box_text(u.slot) : std::string()));
    return true;
}

bool developer_unit_right_press()
{
    if (!selected_unit_valid()) return false;
    zero_current_factors(unit_selected);
    return true;
}

bool developer_unit_double_click()
{
    if (!selected_unit_valid()) return false;
    // The answer is that of the disbanding itself, so a valid selection alone does not make it
    // true.
    return developer_disband_unit(unit_selected);
}

std::string choose_developer_unit(int item)
{
    // An item outside the list, such as -1, keeps the present selection and gives its line again.
    if (item < 0 || item >= kUnitCount) return developer_unit_line(unit_selected);
    unit_selected = item;
    return developer_unit_line(item);
}

}  // namespace ardensk
