// The peace conditions window (Tsurrenderparms): for each other major power,
// what the local nation demands if it surrenders and how the local nation
// stands in a peace with it. A thin window over the headless model in
// rules/peace/peace_conditions_dialog.h; each showing starts from the nation
// record.
#pragma once

#include "platform/gui/check_list_box.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/small_controls.h"
#include "rules/peace/peace_conditions_dialog.h"

namespace ardensk {

class Tsurrenderparms : public gui::Form {
public:
    Tsurrenderparms();

    void FormCreate();
    /// Each showing: the lists of the first loser from the nation record.
    void FormActivate();
    void ListBox1Click();
    void CheckBox1Click();
    void CheckBox2Click();
    /// A click on CheckListBox1 .. CheckListBox9 (n 1 .. 9).
    void CheckListBoxClick(int n);
    /// A click on UpDown1 .. UpDown5 (n 1 .. 5).
    void UpDownClick(int n);
    /// OK: the settings go into the nation record; closes with OK.
    void SpeedButton1Click();
    /// Cancel: closes with cancel.
    void SpeedButton2Click();

    const PeaceConditionsDialog& model() const { return dialog_; }

    gui::ImageBox* surrenderparmsbkgnd = nullptr;
    gui::Label* Label3 = nullptr;  ///< the title
    gui::ListBox* ListBox1 = nullptr;
    gui::CheckBox* CheckBox1 = nullptr;  ///< accept an informal peace
    gui::CheckBox* CheckBox2 = nullptr;  ///< give a conditional surrender
    gui::CheckListBox* CheckListBox[10] = {};  ///< CheckListBox1 .. CheckListBox9 at 1 .. 9
    gui::UpDown* UpDown[6] = {};               ///< UpDown1 .. UpDown5 at 1 .. 5
    gui::SpeedButton* SpeedButton1 = nullptr;
    gui::SpeedButton* SpeedButton2 = nullptr;

private:
    /// Shows the model in the widgets.
    void show_model();
    /// Takes the ticks and selection of CheckListBox n into the model.
    void take_list(int n);

    PeaceConditionsDialog dialog_;
};

}  // namespace ardensk
