// The developer dialog's logic, for "DEV" builds: what it shows each time it
// becomes active (the phase and nation, the selected area and unit, memory
// and record sizes, the unit list), its OK, its city-controller box and the
// three mouse actions on the "Current Unit" line.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ardensk {

/// The optional developer log file: while it exists, every activation of the
/// dialog replaces the log with its lines. The game only reads it.
inline constexpr const char* kDeveloperLogFile = ".\\Data\\wqmnw.log";

/// The line of the area and of the unit when nothing is selected.
inline constexpr const char* kNothingSelectedLine = "None!";

/// The seven nations of the die switches' nation list; item index = nation.
inline constexpr std::array<const char*, 7> kDeveloperNationItems = {
    "France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria"};

/// What the dialog shows on activation. The log file, when there, first
/// replaces the developer log.
struct DeveloperDialogView {
    std::string phase_text;             ///< "Edit1": the phase index
    std::string nation_text;            ///< "Edit6": the current nation
    std::string area_line;              ///< "Label2": "None!" or the selected area
    std::string unit_line;              ///< "Label14": "None!" or the selected unit
    bool area_selected = false;         ///< "Edit7" holds the area's city controller
    std::string city_controller_text;   ///< "Edit7"
    std::string memory_line;            ///< "Label22"
    std::array<std::string, 5> record_size_lines;  ///< "Label9".."Label13"
    std::vector<std::string> unit_items;           ///< "ComboBox3": one per unit record 0..549
};

/// Fills the view from the game state: the phase, the current nation, the
/// lines of `Edit_Area` and `unit_selected`, the memory and record sizes
/// and the 550 unit items "%d>%s".
DeveloperDialogView activate_developer_dialog();

/// The "Current Unit" line of a unit: "None!" for -1 or a number outside
/// the unit table.
std::string developer_unit_line(int unit);

/// OK: the phase (0..9) and the current nation (a used nation record) taken
/// from their texts, text that is not a number reading as 0. A value out of
/// range leaves both unchanged and answers false, with a message naming the
/// box; true when both were applied.
bool apply_developer_phase_and_nation(const std::string& phase_text, const std::string& nation_text);

/// The city controller box changed: while an area is selected, its
/// `AINFO.city_controller` := the text as a whole number, -1 or a used
/// nation. Other text changes nothing and shows the conversion error (or the
/// range message): false. True when stored (or when no area is selected).
bool change_developer_city_controller(const std::string& text);

/// A left press on "Current Unit" while a unit is selected: the log is
/// cleared and gets "UNIT: ", "AREA: " and "LOC : " lines. False when no
/// unit is selected (nothing done).
bool developer_unit_left_press();

/// A right press on "Current Unit": the selected unit's current factors are
/// zeroed but for artillery; the log stays. False when no unit is selected.
bool developer_unit_right_press();

/// A double click on "Current Unit": the unit's factors zeroed, the unit
/// taken from its box, then a garrison deleted or any other unit put into
/// its nation's force pool. False when no unit is selected.
bool developer_unit_double_click();

/// The unit list's choice: `unit_selected` := the item (0..549); the new
/// "Current Unit" line.
std::string choose_developer_unit(int item);

/// The "LOC : " text of a box 0..5 (a line of the label texts), empty for
/// any other box.
std::string developer_box_text(int box);

}  // namespace ardensk
