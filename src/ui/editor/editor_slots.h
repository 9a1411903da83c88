// The scenario editor's slots, headless: the slot list, the commands New,
// Load, Save and Delete, the header fields and the map list with its
// preview. Each command returns what the window shows afterwards; messages
// and questions go through the window seam.
#pragma once

#include <string>
#include <vector>

#include "ui/editor/scenario_editor.h"

namespace ardensk {

/// The map list file, lines "Name=Value".
inline constexpr const char* kMapListFile = ".\\Data\\programtext\\maplist.txt";

/// The two templates New copies: the classic and the alternate 1805 start.
inline constexpr const char* kClassicTemplate = ".\\Data\\databases\\wqmnw001.ged";
inline constexpr const char* kAlternateTemplate = ".\\Data\\databases\\wqmnw002.ged";

/// The header fields the window shows for the scenario held.
struct EditorHeaderView {
    std::string name;         ///< "Edit2"
    std::string description;  ///< "Memo1"
    std::string start_year;   ///< "Edit3"
    int start_month = 0;      ///< "ComboBox3": 0 January .. 11 December
};

/// What the form does after a slot command.
struct EditorSlotOutcome {
    bool done = false;        ///< the command ran to its end
    bool show_header = false; ///< the header fields are to be filled from `header`
    EditorHeaderView header;
    bool redraw_map = false;  ///< the map is to be redrawn and refreshed
};

/// A new editor: the map list read, the slot list made for a developer
/// build (`dev`: 100 lines from slot 0) or another (90 lines from slot 10).
ScenarioEditor make_scenario_editor(bool dev);

/// Rebuilds the slot lines: a used slot shows its scenario's name, read
/// without touching the header being edited ("(Unreadable)" when it cannot
/// be read); a free one "Empty" or, below slot 10, "Reserved".
void editor_fill_slot_list(ScenarioEditor& editor);

/// The slot of a line; -1 for no line or one past the list.
int editor_slot_of_line(const ScenarioEditor& editor, int line);

/// The maps of the map list file, in file order; lines without '=' are left
/// out. Empty when the file is missing.
std::vector<EditorMap> read_map_list();

/// Reads the slot's database and its table project into the game; false
/// (with "Unable To Load Scenario." shown) when it cannot be read, and
/// false without a message for a free slot. `header` gets the fields shown.
bool editor_load_slot(int slot, EditorHeaderView& header);

/// Writes the game as the slot's database and the rules tables as its
/// table project; false with the failure shown when either write fails.
bool editor_save_slot(int slot);

/// New on the line with the map of index `map` (-1 none): refusals as game
/// messages with a beep; a template picked by the question, copied to the
/// map's prefix and the slot's number (asking first over an existing file),
/// loaded, renamed "New Scenario", saved, and the game definition written.
EditorSlotOutcome editor_new_scenario(ScenarioEditor& editor, int line, int map);

/// Load of the line: nothing for no line or a free slot.
EditorSlotOutcome editor_load_scenario(ScenarioEditor& editor, int line);

/// Save of the line with the fields typed: the header takes them (cut to
/// its fields), then the database and table project are written. A free
/// slot is refused; another used slot than the one loaded is overwritten
/// only after a Yes.
EditorSlotOutcome editor_save_scenario(ScenarioEditor& editor, int line, const EditorHeaderView& typed);

/// Delete of the line after "Delete Scenario." is answered Yes: the file
/// removed, the slot freed, the game definition written, the panel hidden.
EditorSlotOutcome editor_delete_scenario(ScenarioEditor& editor, int line);

/// The start year typed: the header takes it and the caption is marked; true
/// when the availability reset is to be offered (a year 1806..1815 other
/// than the one held before).
bool editor_start_year_typed(ScenarioEditor& editor, const std::string& text);

/// The start month picked (its name): the header takes it, the caption is
/// marked; the game's clock is left alone.
void editor_start_month_picked(ScenarioEditor& editor, const std::string& month_name);

/// The preview of the map of index `map`: the game path of the picture its
/// database names, read into a header of its own so that the header being
/// edited is untouched. Empty when the database or its picture name cannot
/// be used.
std::string editor_map_preview(const ScenarioEditor& editor, int map);

}  // namespace ardensk
