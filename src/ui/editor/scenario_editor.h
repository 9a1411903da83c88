// The scenario editor's window state: the slot lines and their fixed
// mapping to slots, the scenario held, the caption, the nation and unit
// picked. No game runs while the editor works, so its edits mark nothing
// for a communication file.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ardensk {

/// The caption of the editor before a scenario is loaded in it.
inline constexpr const char* kEditorCaption = "Ardensk, Velmoran Scenario Editor ";

/// Lines of the slot list for a free user slot and a free reserved slot.
inline constexpr const char* kEmptySlotLine = "Empty";
inline constexpr const char* kReservedSlotLine = "Reserved";

/// The first user slot: slots below it are listed only in developer builds.
inline constexpr int kFirstUserSlot = 10;
/// The slots of the game definition, and the lines the unit list can hold.
inline constexpr int kSlotCount = 100;
inline constexpr int kEditorUnitLines = 550;

/// The month names of the start-month list and the availability texts.
extern const char* const kEditorMonthNames[12];

/// One map of the map list: its name and the database it is drawn from.
struct EditorMap {
    std::string name;   ///< the text before '='
    std::string value;  ///< the database file name after '=' ("wqmnw001.ged")
};

/// What the editor's window holds besides the game state it edits.
struct ScenarioEditor {
    /// The slot of line 0; fixed when the list is made, so that a later
    /// change of the build's type cannot shift lines against slots.
    int first_slot = kFirstUserSlot;
    std::vector<std::string> slot_lines;  ///< one text per listed slot, in slot order
    std::vector<EditorMap> maps;          ///< the map list, in file order
    int loaded_slot = -1;                 ///< the slot whose scenario the editor holds; -1 none
    bool panel_shown = false;             ///< the lower panel (nations and units)
    std::string caption = kEditorCaption;

    std::string nation_name;              ///< the nation list's picked entry; empty for none
    /// The unit of each line of the unit list; -1 past the last line.
    std::array<int, kEditorUnitLines> unit_lines{};
    int unit_line = -1;                   ///< the unit list's picked line; -1 none
    int relation_line = -1;               ///< the relation list's picked line; -1 none
    std::string listed_nation;            ///< the nation of the picked relation line; empty for none

    ScenarioEditor() { unit_lines.fill(-1); }
};

/// The caption marked as edited: the scenario's name followed by "[*]".
void mark_editor_caption(ScenarioEditor& editor);

}  // namespace ardensk
