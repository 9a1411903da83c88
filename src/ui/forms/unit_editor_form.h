// Tuniteditor: the unit editor, opened from the map's typed commands. It
// sets the current land factors of the selected unit, or creates a
// garrison in the selected area's city when no unit is selected.
#pragma once

#include <QComboBox>
#include <QSpinBox>
#include <array>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/unit_editor.h"

namespace ardensk {

class Tuniteditor : public gui::Form {
public:
    Tuniteditor();

    gui::Label* Label1 = nullptr;         ///< the unit number
    gui::Label* Label2 = nullptr;         ///< the unit name
    QComboBox* ComboBox1 = nullptr;       ///< the nations
    std::array<QSpinBox*, kUnitEditorSpinCount> spin_edits{};  ///< "CSpinEdit1".."CSpinEdit5": guards .. artillery
    std::array<gui::Label*, kUnitEditorSpinCount> spin_labels{};  ///< "Label4".."Label8": "Gds" .. "Art"
    gui::SpeedButton* Button1 = nullptr;  ///< OK
    gui::SpeedButton* Button2 = nullptr;  ///< Cancel

    /// The state the editor opened with (tests read the mode).
    const UnitEditorView& view() const { return view_; }

private:
    void FormActivate();
    void Button1Click();

    UnitEditorView view_;
};

}  // namespace ardensk
