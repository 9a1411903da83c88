/*
 * Manages the editor's scenario slots: it lists them and creates, loads, saves and deletes the
 * scenario file behind each. A list line plus first_slot is an index into game_def.database_files,
 * where an empty name means a free slot. Loading fills the global db_header and game state, header
 * edits change db_header in memory, and saving writes the store back to the slot's file. New and
 * Delete also rewrite the game definition file, since they change which slots have a file.
 * loaded_slot remembers where the scenario in memory belongs, and Save asks before writing it over
 * a different slot.
 */
#include "ui/editor/editor_slots.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "games/scenario_loading.h"
#include "model/queries/calendar.h"
#include "model/session/game_messages.h"
#include "model/session/program_texts.h"
#include "model/store/database_catalogue.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/table_project_file.h"
#include "model/util/file_utils.h"
#include "platform/paths.h"
#include "platform/window_seam.h"
#include "rules/units/unit_resets.h"

namespace ardensk {

const char* const kEditorMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

namespace {

constexpr const char* kUnreadableSlotLine = "(Unreadable)";
constexpr const char* kNewScenarioName = "New Scenario";
constexpr const char* kNewScenarioDescription = "New Scenario Description";
constexpr const char* kNewScenarioYear = "1805";
// The three digits of the slot's number and ".ged" end a map's value.
constexpr std::size_t kNumberAndExtension = 7;
constexpr int kFirstResetYear = k1806;
constexpr int kLastResetYear = k1815;

// The whole number a text begins with (its leading digits); 0 for none.
int leading_number(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

// Callers test this before slot_file, which indexes the array without a check of its own.
bool slot_in_range(int slot) { return slot >= 0 && slot < kSlotCount; }

const char* slot_file(int slot) { return game_def.database_files[slot]; }

std::string free_slot_line(int slot) { return slot < kFirstUserSlot ? kReservedSlotLine : kEmptySlotLine; }

// Goes by the text of the line, not by the file name, so each operation that fills or empties a
// slot must also update its line.
bool line_is_free(const ScenarioEditor& editor, int line)
{
    const std::string& text = editor.slot_lines[static_cast<std::size_t>(line)];
    return text == kEmptySlotLine || text == kReservedSlotLine;
}

bool line_in_list(const ScenarioEditor& editor, int line)
{
    return line >= 0 && line < static_cast<int>(editor.slot_lines.size());
}

// Returns nothing, so callers can show the message and leave in one statement with the comma
// operator: return refuse(...), outcome.
void refuse(const char* text) { show_game_message(-1, text, true); }

// Writes the game definition file so that the scenario list knows the slot.
void save_game_definition()
{
    char name[kGdfNameSize] = {};
    // Unless a definition file is found nothing is written, and the caller is not told.
    if (find_gdf_file(name, sizeof name) != 1) return;
    save_gdf((std::string(".\\Data\\") + name).c_str());
}

EditorHeaderView header_view()
{
    EditorHeaderView view;
    view.name = db_header.scenario_name;
    view.description = db_header.description;
    view.start_year = db_header.start_year;
    // A month name that is not recognised shows as item 0, the first month.
    const int month = month_index(db_header.start_month);
    view.start_month = month < 0 ? 0 : month;
    return view;
}

}  // namespace

// The "[*]" stands for unsaved changes: edits add it, and a load or a successful save sets the
// caption to the plain name again.
void mark_editor_caption(ScenarioEditor& editor) { editor.caption = std::string(db_header.scenario_name) + "[*]"; }

ScenarioEditor make_scenario_editor(bool dev)
{
    ScenarioEditor editor;
    // Must be set before the list is filled, because the fill starts at this slot. In dev mode the
    // reserved slots are listed too.
    editor.first_slot = dev ? 0 : kFirstUserSlot;
    editor.maps = read_map_list();
    editor_fill_slot_list(editor);
    return editor;
}

void editor_fill_slot_list(ScenarioEditor& editor)
{
    editor.slot_lines.clear();
    // Every pass adds exactly one line, also for free and unreadable slots. editor_slot_of_line
    // depends on this.
    for (int slot = editor.first_slot; slot < kSlotCount; ++slot) {
        if (slot_file(slot)[0] == '\0') {
            editor.slot_lines.push_back(free_slot_line(slot));
            continue;
        }
        GED_HEADER header{};
        const std::string path = database_game_path(slot_file(slot));
        const bool read = !path.empty() && read_database_header(path.c_str(), header) == 1;
        // Done before the name is used as a C string, since the header's texts come straight from
        // a file.
        if (read) header.terminate_texts();
        editor.slot_lines.push_back(read ? header.scenario_name : kUnreadableSlotLine);
    }
}

int editor_slot_of_line(const ScenarioEditor& editor, int line)
{
    return line_in_list(editor, line) ? line + editor.first_slot : -1;
}

std::vector<EditorMap> read_map_list()
{
    std::vector<std::string> lines;
    std::vector<EditorMap> maps;
    if (!read_text_lines(kMapListFile, lines)) return maps;
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        // Lines without '=' or with nothing before it are skipped. The split is at the first '=',
        // so "A=b=c" gives the name "A" and the value "b=c".
        if (equals == std::string::npos || equals == 0) continue;
        maps.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
    return maps;
}

bool editor_load_slot(int slot, EditorHeaderView& header)
{
    if (!slot_in_range(slot) || slot_file(slot)[0] == '\0') return false;
    // The scenario's own rules tables come with it, as the map loads them,
    // so that a later Save never writes one scenario's tables under
    // another's table name.
    const ScenarioLoad load = load_scenario_database(slot);
    if (!load.loaded) {
        show_game_message(-1, load.error.empty() ? kScenarioLoadError : load.error, true);
        return false;
    }
    // A warning about the tables is shown but does not stop the load.
    if (!load.table_warning.empty()) show_game_message(-1, load.table_warning, true);
    const int month = month_index(db_header.start_month);
    // The header text is replaced as well as the game month, so the two agree and a later save
    // writes a valid name.
    if (month < 0) set_text(db_header.start_month, "January");
    game_state.month = month < 0 ? 0 : month;
    game_state.year = leading_number(db_header.start_year);
    // Built after the month is settled and only on success; a failed load leaves the caller's
    // header as it was.
    header = header_view();
    return true;
}

bool editor_save_slot(int slot)
{
    if (!slot_in_range(slot) || slot_file(slot)[0] == '\0') return false;
    const std::string path = database_game_path(slot_file(slot));
    // The database is written before the tables, so a failure in the table step returns false with
    // the scenario file already written.
    if (path.empty() || write_scenario_database(path.c_str()) != DB_OK) {
        show_game_message(-1, "Could Not Save Scenario!", true);
        return false;
    }
    // A scenario that names no table file has no tables to write, and that counts as success.
    if (db_header.table_file[0] != '\0' && write_table_project(db_header.table_file) < 0) {
        show_game_message(-1, "Could Not Save The Scenario's Tables!", true);
        return false;
    }
    return true;
}

EditorSlotOutcome editor_new_scenario(ScenarioEditor& editor, int line, int map)
{
    EditorSlotOutcome outcome;
    if (!line_in_list(editor, line)) return refuse("Must Select A Slot For New Scenario!"), outcome;
    // The checks up to the questions change nothing, so a refusal leaves the slot, the list and
    // the files untouched.
    if (!line_is_free(editor, line)) return refuse("Must Select An Empty Slot!"), outcome;
    if (map < 0 || map >= static_cast<int>(editor.maps.size())) return refuse("Must Select A Map!"), outcome;
    const std::string& value = editor.maps[static_cast<std::size_t>(map)].value;
    const int slot = editor_slot_of_line(editor, line);
    char file_name[sizeof game_def.database_files[0]] = {};
    // Drops the number and extension of the map's own file: "abc001.ged" gives "abc", and slot 11
    // then gets "abc012.ged", as file numbers count from 1. A value of seven characters or fewer
    // gives no prefix and is refused below.
    const std::string prefix = value.size() > kNumberAndExtension ? value.substr(0, value.size() - kNumberAndExtension) : "";
    std::snprintf(file_name, sizeof file_name, "%s%03d.ged", prefix.c_str(), slot + 1);
    // The prefix comes from a data file: only a plain name in the database
    // folder is ever written.
    const std::string target = database_game_path(file_name);
    if (prefix.empty() || target.empty()) return refuse("This Map Gives No Usable Scenario File Name!"), outcome;

    const int answer = ask_yes_no(-1, "1805 Classic WQM Scenario By Default. [Yes]\nOtherwise, 1805 Alternate FZQ Scenario. [No]\n",
                                  "Proceed?");
    // Any answer other than Yes or No leaves the source null, and the function ends before a file
    // is copied.
    const char* source = answer == ANSWER_YES ? kClassicTemplate : answer == ANSWER_NO ? kAlternateTemplate : nullptr;
    if (source == nullptr) return show_message_box("Could Not Copy PBM File!"), outcome;
    std::error_code error;
    if (std::filesystem::exists(resolve_game_path(target), error)) {
        const std::string question = std::string("Scenario File ") + file_name + " Exists Already.";
        if (ask_yes_no(-1, question, "Replace It?") != ANSWER_YES) return outcome;
    }
    if (copy_file(source, target.c_str()) == 0) return show_message_box("Could Not Copy PBM File!"), outcome;

    // The slot needs its file name first, because editor_load_slot finds the file through it. If
    // the load fails, emptying the first character is enough to make the slot free again.
    set_text(game_def.database_files[slot], file_name);
    if (!editor_load_slot(slot, outcome.header)) {
        game_def.database_files[slot][0] = '\0';
        return outcome;
    }
    // The copy still carries the template's texts, which are replaced in memory here and reach the
    // file with the save below.
    set_text(db_header.scenario_name, kNewScenarioName);
    set_text(db_header.scenario_code, kNewScenarioName);
    set_text(db_header.description, kNewScenarioDescription);
    set_text(db_header.start_year, kNewScenarioYear);
    // Taken again because the view filled by the load shows the template's texts.
    outcome.header = header_view();
    // Runs before the save so that the new file holds the units with their links reset.
    reset_all_unit_links();
    editor_save_slot(slot);
    editor.slot_lines[static_cast<std::size_t>(line)] = kNewScenarioName;
    save_game_definition();
    editor.loaded_slot = slot;
    editor.panel_shown = true;
    outcome.done = outcome.show_header = true;
    return outcome;
}

EditorSlotOutcome editor_load_scenario(ScenarioEditor& editor, int line)
{
    EditorSlotOutcome outcome;
    if (!line_in_list(editor, line) || line_is_free(editor, line)) return outcome;
    const int slot = editor_slot_of_line(editor, line);
    // The editor's own state changes only after a successful load; until then loaded_slot and the
    // caption keep their values.
    if (!editor_load_slot(slot, outcome.header)) return outcome;
    editor.loaded_slot = slot;
    editor.panel_shown = true;
    editor.caption = db_header.scenario_name;
    outcome.done = outcome.show_header = outcome.redraw_map = true;
    return outcome;
}

EditorSlotOutcome editor_save_scenario(ScenarioEditor& editor, int line, const EditorHeaderView& typed)
{
    EditorSlotOutcome outcome;
    if (!line_in_list(editor, line)) return outcome;
    const int slot = editor_slot_of_line(editor, line);
    if (slot_file(slot)[0] == '\0') return refuse("Use New To Save Into An Empty Slot!"), outcome;
    // Saving to the slot the scenario came from needs no question. After a delete loaded_slot is
    // -1, which matches no slot, so any occupied slot asks.
    if (editor.loaded_slot != slot) {
        const std::string question = "Slot Holds " + editor.slot_lines[static_cast<std::size_t>(line)] + ".";
        if (ask_yes_no(-1, question, "Replace It With This Scenario?") != ANSWER_YES) return outcome;
    }
    set_text(db_header.scenario_name, typed.name.c_str());
    set_text(db_header.scenario_code, typed.name.c_str());
    set_text(db_header.description, typed.description.c_str());
    set_text(db_header.start_year, typed.start_year.c_str());
    // On failure the typed texts are already in db_header, but the line, caption and loaded_slot
    // still describe the earlier state.
    if (!editor_save_slot(slot)) return outcome;
    // Read back from db_header, not from the typed text, so the list shows the name as it is
    // stored.
    editor.slot_lines[static_cast<std::size_t>(line)] = db_header.scenario_name;
    editor.caption = db_header.scenario_name;
    editor.loaded_slot = slot;
    outcome.done = true;
    return outcome;
}

EditorSlotOutcome editor_delete_scenario(ScenarioEditor& editor, int line)
{
    EditorSlotOutcome outcome;
    if (!line_in_list(editor, line)) return outcome;
    if (ask_yes_no(-1, "Delete Scenario.", "Proceed?") != ANSWER_YES) return outcome;
    const int slot = editor_slot_of_line(editor, line);
    const std::string path = database_game_path(slot_file(slot));
    std::error_code missing_is_no_error;
    // The error-code form does not throw, so a file that is already gone does not stop the slot
    // from being freed.
    if (!path.empty()) std::filesystem::remove(resolve_game_path(path), missing_is_no_error);
    editor.slot_lines[static_cast<std::size_t>(line)] = free_slot_line(slot);
    for (char& c : game_def.database_files[slot]) c = '\0';
    save_game_definition();
    // The deleted scenario may still be in memory; it just no longer belongs to a slot.
    if (editor.loaded_slot == slot) editor.loaded_slot = -1;
    editor.panel_shown = false;
    outcome.done = true;
    return outcome;
}

bool editor_start_year_typed(ScenarioEditor& editor, const std::string& text)
{
    // The old year has to be read before the header text is overwritten, or the comparison at the
    // end would find no change.
    const int old_year = leading_number(db_header.start_year);
    set_text(db_header.start_year, text.c_str());
    mark_editor_caption(editor);
    const int year = leading_number(db_header.start_year);
    // True only for a different year within the two bounds, both included, so retyping the same
    // year returns false.
    return year >= kFirstResetYear && year <= kLastResetYear && year != old_year;
}

void editor_start_month_picked(ScenarioEditor& editor, const std::string& month_name)
{
    set_text(db_header.start_month, month_name.c_str());
    mark_editor_caption(editor);
}

std::string editor_map_preview(const ScenarioEditor& editor, int map)
{
    if (map < 0 || map >= static_cast<int>(editor.maps.size())) return {};
    const std::string path = database_game_path(editor.maps[static_cast<std::size_t>(map)].value);
    // The map's header is read into a local, so the preview leaves the open scenario's db_header
    // alone.
    GED_HEADER other{};
    if (path.empty() || read_database_header(path.c_str(), other) != 1) return {};
    other.terminate_texts();
    const std::optional<std::string> picture = sanitize_file_name(other.map_picture);
    // The picture name comes from a file and is used only if sanitizing leaves it unchanged;
    // otherwise there is no preview, rather than one under an altered name.
    if (!picture || *picture != other.map_picture) return {};
    return std::string(".\\Graphics\\maps\\") + *picture;
}

}  // namespace ardensk
