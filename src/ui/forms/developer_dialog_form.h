// TCheater: the developer dialog of "DEV" builds. It shows the phase and
// nation, the selected area and unit, memory and record sizes and the
// developer log, and holds the switches that the dice and rolls read.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/small_controls.h"

namespace ardensk {

/// Shows the developer dialog modally: only in a developer build, where the
/// program's windows hold it; nothing in any other build.
void open_developer_dialog();

class TCheater : public gui::Form {
public:
    TCheater();

    gui::CheckBox* CheckBox1 = nullptr;      ///< "Auto Breach"
    gui::CheckBox* CheckBox2 = nullptr;      ///< "Always Roll A 6"
    gui::CheckBox* CheckBoxroll1 = nullptr;  ///< "All Combat Rolls Are 1"
    gui::CheckBox* CheckBox7 = nullptr;      ///< "Use Die"
    QLineEdit* Edit21 = nullptr;             ///< the digits of "Use Die": attacker, defender
    gui::CheckBox* CheckBox3 = nullptr;      ///< "Always Reinf"
    gui::CheckBox* CheckBox6 = nullptr;      ///< "Always Intercept"
    gui::CheckBox* CheckBox9 = nullptr;      ///< "Always Forage"
    QComboBox* ComboBox2 = nullptr;          ///< the nation of the die switches; nothing chosen at start
    QGroupBox* AreaGroup = nullptr;          ///< "Current Area"
    gui::Label* Label2 = nullptr;            ///< the selected area line
    gui::Label* Label7 = nullptr;            ///< "City Controlled By"
    QLineEdit* Edit7 = nullptr;              ///< the selected area's city controller
    QGroupBox* UnitGroup = nullptr;          ///< "Current Unit"
    gui::Label* Label14 = nullptr;           ///< the selected unit line: left, right and double click
    QComboBox* ComboBox3 = nullptr;          ///< every unit record
    gui::Label* Label1 = nullptr;            ///< "Phase"
    QLineEdit* Edit1 = nullptr;              ///< the phase, applied by OK
    gui::Label* Label6 = nullptr;            ///< "Nation"
    QLineEdit* Edit6 = nullptr;              ///< the current nation, applied by OK
    gui::CheckBox* systest = nullptr;        ///< the systems-test switch
    gui::SpeedButton* Button37 = nullptr;    ///< "Begin Systems Test"
    gui::SpeedButton* Button38 = nullptr;    ///< "Close Test"
    gui::Label* Label19 = nullptr;           ///< "DB Stats"
    gui::Label* Label22 = nullptr;           ///< the memory line
    gui::Label* Label9 = nullptr;            ///< the record sizes, "AINFO SIZE - 4316" ..
    gui::Label* Label10 = nullptr;
    gui::Label* Label11 = nullptr;
    gui::Label* Label12 = nullptr;
    gui::Label* Label13 = nullptr;
    gui::Label* Label18 = nullptr;           ///< "AI Log"
    gui::Memo* Memo1 = nullptr;              ///< the developer log; a double click clears it
    gui::SpeedButton* Button1 = nullptr;     ///< OK: the phase and nation applied
    gui::SpeedButton* Button2 = nullptr;     ///< Cancel

private:
    void FormActivate();
    void Button1Click();
    void Edit7Change();
    void Label14MouseDown(bool right);
    void Label14DblClick();
    void ComboBox3Change(int item);
    void systestClick();
    void store_switches();
    void show_log();
    void lay_out();

    bool activating_ = false;  // the activation's own writes are no edits
};

}  // namespace ardensk
