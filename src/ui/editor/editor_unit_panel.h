// The scenario editor's unit list and unit panel, headless: the picked
// nation's units, what the panel shows for one of them (name, location,
// ratings, factor pairs, attribute, home provinces) and each field the
// designer changes, written straight into the unit's record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/editor/scenario_editor.h"

namespace ardensk {

/// The attribute list's items, in order: "Normal", "Feudal", "Cossack",
/// "Freikorps", "Insurrection".
inline constexpr int kAttributeCount = 5;
extern const char* const kAttributeNames[kAttributeCount];

/// The year that availability numbers count from: turn n is month n mod 12
/// of year 1805 + n / 12, as the game's turns count.
inline constexpr int kAvailabilityBaseYear = 1805;

/// What the unit panel shows for one unit.
struct EditorUnitView {
    bool leader = false;     ///< ratings only
    bool land = false;       ///< the five land pairs, movement and attribute
    bool naval = false;      ///< the three ship pairs and movement
    std::string name;        ///< "Edit4": the name less its first three characters
    std::string location;    ///< "Edit1"
    int tr = 0, sr = 0, tmr = 0, move = 0;
    std::array<int, 8> current{};  ///< by troop type
    std::array<int, 8> maximum{};
    int attribute = 0;       ///< 0..4; -1 shows none picked (a guerrilla unit)
    bool homes_shown = false;
    std::vector<std::string> home_lines;  ///< provinces owned by a major
    std::vector<int> home_ticks;          ///< 1 where the unit has its home
};

/// The ratings the panel edits besides the factors.
enum UnitPanelRating : int { RATING_TR = 0, RATING_SR = 1, RATING_TMR = 2, RATING_MOVE = 3 };

/// Rebuilds the unit list for the nation: the display names of its used
/// units in index order, their numbers in the editor's unit lines, no line
/// picked.
std::vector<std::string> editor_fill_unit_list(ScenarioEditor& editor, int nation);

/// The unit of the picked line; -1 when no line or no unit is behind it.
int editor_picked_unit(const ScenarioEditor& editor);

/// The line of the unit in the unit list, -1 when it has none.
int editor_line_of_unit(const ScenarioEditor& editor, int unit);

/// The location text of a unit: an area's name, "Ready To Be Placed",
/// "Ready To Be Bought", "Out Of Game", "Avail:June-1807" and the other
/// places off the map.
std::string editor_location_text(int unit);

/// Everything the panel shows for the unit; an empty view for no unit.
EditorUnitView editor_show_unit(int unit);

/// A factor edit of the pair of `troop_type` changed (the current one when
/// `current_changed`, else the maximum). Values are limited to 0..127; a
/// current above its maximum becomes 0 when the current edit changed; both
/// are stored. Returns the current value the edit must show.
int editor_store_factor_pair(ScenarioEditor& editor, int troop_type, int current, int maximum, bool current_changed);

/// A rating or the movement changed: stored within its range (TR and SR
/// 0..6, TMR and Move 0..10).
void editor_store_rating(ScenarioEditor& editor, int rating, int value);

/// The attribute picked (0..4): its special-unit code is written; Normal,
/// Feudal and Cossack clear the home provinces. True when the home-province
/// list is to be shown.
bool editor_store_attribute(ScenarioEditor& editor, int attribute);

/// The home-province list clicked, with the attribute shown: for Feudal,
/// Cossack and Insurrection the ticked provinces become the unit's homes
/// (at most ten, in list order); for any other attribute nothing changes.
void editor_store_home_provinces(ScenarioEditor& editor, int attribute, const std::vector<std::string>& ticked);

/// The name typed: the unit keeps its first three characters (the nation
/// letters and the blank) in front of the text, cut to the name field.
void editor_store_unit_name(ScenarioEditor& editor, const std::string& text);

}  // namespace ardensk
