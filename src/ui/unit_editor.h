// The unit editor's logic: it sets the current land factors of the selected
// unit within its maxima, or, with no unit selected, creates a garrison in
// the city of the selected area with the infantry and militia given.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ardensk {

inline constexpr const char* kUnitEditCaption = "Unit Creation / Edit";
inline constexpr const char* kGarrisonCreationCaption = "Creating Garrison";

/// The spin edits in their order: guards, infantry, militia, cavalry,
/// artillery (the land factor types 0..4).
inline constexpr int kUnitEditorSpinCount = 5;
inline constexpr std::array<const char*, kUnitEditorSpinCount> kUnitEditorSpinLabels = {"Gds", "Inf", "Mil", "Cav",
                                                                                           "Art"};

/// One spin edit with its label.
struct UnitEditorSpin {
    bool shown = false;  ///< the spin edit and its label are shown
    int highest = 0;     ///< the upper bound; the lower bound is 0
    int value = 0;
};

/// What the editor shows on activation and what OK reads back.
struct UnitEditorView {
    int unit_edit_mode = 0;              ///< 1 editing the selected unit, 0 creating a garrison
    int unit = -1;                       ///< the unit edited, or the record a garrison would take (-1 none free)
    int area = -1;                       ///< the area of a new garrison (`Edit_Area`)
    std::string caption;                 ///< the window title
    std::string unit_number_text;        ///< "Label1"
    std::string unit_name_text;          ///< "Label2"
    std::vector<std::string> nations;    ///< "ComboBox1": the nations shown in lists, in number order
    int nation_item = -1;                ///< the entry chosen, -1 none
    std::array<UnitEditorSpin, kUnitEditorSpinCount> spins;
};

/// The editor as it opens for `unit_selected` (edit mode, 0 or more) or
/// for a new garrison in `Edit_Area` (-1). The garrison's limit is 5 x the
/// city size; an area outside the table counts as one without a city.
UnitEditorView activate_unit_editor();

/// OK with the spin values (kept within 0..their bound) and the nation
/// entry chosen. Edit mode writes the current factors of the types shown;
/// creation mode creates the garrison with the limit as both maxima and the
/// values as its current infantry and militia. The new garrison's number;
/// the edited unit's number in edit mode; -1 when nothing was created.
int apply_unit_editor(const UnitEditorView& view);

}  // namespace ardensk
