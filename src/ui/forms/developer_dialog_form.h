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
#include "ui/forms/developer_dialog_opening.h"

namespace ardensk {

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

    // The commands and their boxes.
    QComboBox* ComboBox1 = nullptr;          ///< the factor type of the builds
    QLineEdit* Edit2 = nullptr;              ///< "Qty"
    QLineEdit* Edit3 = nullptr;              ///< "Turn Ready"
    gui::SpeedButton* Button3 = nullptr;     ///< "Add Naval Builds"
    gui::SpeedButton* Button13 = nullptr;    ///< "Add Land Builds"
    QLineEdit* Edit4 = nullptr;              ///< "GPs"
    QLineEdit* Edit5 = nullptr;              ///< "Nation" of "Add GPs"
    gui::SpeedButton* Button10 = nullptr;    ///< "Add GPs"
    QLineEdit* Edit8 = nullptr;              ///< "Surrendering Nation"
    gui::SpeedButton* Button14 = nullptr;    ///< "Execute Surrender"
    gui::SpeedButton* Button15 = nullptr;    ///< "Sue For Peace"
    gui::SpeedButton* Button21 = nullptr;    ///< "Run Lapse Code"
    gui::SpeedButton* Button22 = nullptr;    ///< "Mark"
    gui::SpeedButton* Button23 = nullptr;    ///< "Run Economy"
    QLineEdit* Edit13 = nullptr;             ///< "Nation Number" of "Move Order"
    gui::SpeedButton* Button24 = nullptr;    ///< "Move Order"
    QComboBox* ComboBox4 = nullptr;          ///< the seat types
    gui::SpeedButton* Button26 = nullptr;    ///< "Change Player Type"
    gui::SpeedButton* Button4 = nullptr;     ///< "Purchase Units"
    gui::SpeedButton* Button5 = nullptr;     ///< "Roll PBEM Die"
    gui::SpeedButton* Button7 = nullptr;     ///< "Delete"
    gui::SpeedButton* Button43 = nullptr;    ///< "Moveto-->"
    QLineEdit* Edit18 = nullptr;             ///< "Area" of "Moveto-->"
    QLineEdit* Edit23 = nullptr;             ///< "Loc" of "Moveto-->"
    gui::SpeedButton* Button29 = nullptr;    ///< "Zoom To"
    QLineEdit* Edit20 = nullptr;             ///< the area of "Zoom To"
    gui::SpeedButton* Button19 = nullptr;    ///< "Create PBEM"
    gui::SpeedButton* Button39 = nullptr;    ///< "CLR Text"
    gui::SpeedButton* Button45 = nullptr;    ///< "Make Human game"
    gui::SpeedButton* Button16 = nullptr;    ///< "CLR PBEM Loads"
    gui::SpeedButton* Button34 = nullptr;    ///< "Set DB VER"
    QLineEdit* Edit24 = nullptr;             ///< the version text of "Set DB VER"

    // The reports.
    gui::SpeedButton* Button20 = nullptr;    ///< "Print Out Supply Grid"
    gui::SpeedButton* Button25 = nullptr;    ///< "View ClipBoard"
    gui::SpeedButton* Button8 = nullptr;     ///< "Get Minor Mod"
    QLineEdit* Edit19 = nullptr;             ///< the minor's name
    gui::Label* Label32 = nullptr;           ///< the minor modifier
    gui::SpeedButton* Button9 = nullptr;     ///< "Get Nation RGB"; shows the colour as its caption
    gui::SpeedButton* Button30 = nullptr;    ///< "Load PBEM"
    gui::SpeedButton* Button32 = nullptr;    ///< "Load Battle"
    gui::SpeedButton* Button33 = nullptr;    ///< "Determine Owner"
    gui::SpeedButton* Button36 = nullptr;    ///< "Run Pursuit"
    QLineEdit* Edit12 = nullptr;             ///< "Side" of "Run Pursuit"
    gui::SpeedButton* Button40 = nullptr;    ///< "Find Clone"
    gui::SpeedButton* Button44 = nullptr;    ///< "$/Men Report"
    gui::SpeedButton* Button17 = nullptr;    ///< "View PBEM Loads"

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
    // The command and report buttons (developer_dialog_buttons.cpp).
    void make_command_controls();
    void lay_out_commands();
    void connect_commands();
    void connect_reports();
    int chosen_nation() const;
    void ComboBox2Change();

    bool activating_ = false;  // the activation's own writes are no edits
};

}  // namespace ardensk
