// The scenario editor's unit commands, headless: creating and deleting a
// unit of the picked nation, placing it on the map or in one of the places
// off it, the date from which it becomes available, and the reset of those
// dates when the start year moves on.
#pragma once

#include <optional>
#include <string>

#include "ui/editor/scenario_editor.h"

namespace ardensk {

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
