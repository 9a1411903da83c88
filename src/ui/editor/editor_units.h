// The unit half of the scenario editor's lower panel, headless: the picked
// nation's unit list, what the panel shows for one unit and each field
// written back, creating, deleting and placing units, their availability
// dates and the reset of those dates.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/tables/classic_scenario.h"
#include "ui/editor/scenario_editor.h"

namespace ardensk {

/// The attribute list's items, in order: "Normal", "Feudal", "Cossack",
/// "Freikorps", "Insurrection".
inline constexpr int kAttributeCount = 5;
extern const char* const kAttributeNames[kAttributeCount];

/// The year that availability numbers count from: turn n is month n mod 12
/// of year 1805 + n / 12, as the game's turns count.
inline constexpr int kAvailabilityBaseYear = k1805;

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

/// The items of the unit list's menu that create a unit.
enum EditorCreateItem : int {
    CREATE_INFANTRY = 0,   ///< "Create Infantry Unit"
    CREATE_CAVALRY,        ///< "Create Cavalry Unit"
    CREATE_HEAVY_FLEET,    ///< "Create Heavy Fleet"
    CREATE_LIGHT_FLEET,    ///< "Create Light Fleet"
    CREATE_TRANSPORT_FLEET,///< "Create Transport Fleet"
    CREATE_LEADER,         ///< "Create Leader"
    CREATE_DEPOT,          ///< "Create Depot"
};
inline constexpr int kEditorCreateItems = 7;

/// The menu captions, by EditorCreateItem, and the delete item's.
extern const char* const kEditorCreateCaptions[kEditorCreateItems];
inline constexpr const char* kDeleteUnitCaption = "Delete Current Unit";

/// What the form shows after a unit command.
struct EditorUnitOutcome {
    bool list_changed = false;  ///< the unit list is to be filled again (its line picked: editor.unit_line)
    bool arrange_panel = false; ///< the panel is arranged and loaded for the picked unit
    bool show_unit = false;     ///< the picked unit's values are shown again
    bool hide_editor = false;   ///< the editor hides while the map places the unit
};

/// Creates a unit of the picked nation (a depot only for a major power:
/// otherwise a beep); its line is picked. Nothing without a nation or a
/// free record.
EditorUnitOutcome editor_create_unit(ScenarioEditor& editor, int item);

/// Deletes the picked unit; the list's first line is picked.
EditorUnitOutcome editor_delete_unit(ScenarioEditor& editor);

/// Place On Map: a unit on the map already is refused with a message;
/// another is handed to the map (placing mode, the unit selected) while the
/// editor hides.
EditorUnitOutcome editor_place_on_map(ScenarioEditor& editor);

/// Place In Ready (-1), Out Of Game (-7) or In Reserve (-5): the unit (a
/// leader as a leader) leaves its area for that place.
EditorUnitOutcome editor_place_off_map(ScenarioEditor& editor, int location);

/// The date typed into the location field and confirmed: six digits, the
/// month 01..12 then the year, after the first month of 1805. The unit
/// leaves the map first and takes the availability code of that month; the
/// location text it shows is returned. Nothing (with a message and a beep)
/// for another text or an earlier date.
std::optional<std::string> editor_date_entered(ScenarioEditor& editor, const std::string& text);

/// After a Yes to "Reset ALL Unit Availability Dates.": every unit whose
/// availability year lies before the new start year becomes ready to be
/// placed; later dates stay. The number of units reset; 0 for another
/// answer.
int editor_offer_availability_reset(int start_year);

}  // namespace ardensk
