// Taidiplomacy: the dialog in which the local nation's player asks a
// computer-played major ally for money, a province, an attack or a
// defence, a unit, access or help. It hands the choices to its rules
// (ally_requests_view) and shows the ally's answers, newest on top.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/ally_requests_view.h"

namespace ardensk {

class Taidiplomacy : public gui::Form {
public:
    Taidiplomacy();

    gui::ImageBox* aidiplomacybkgnd = nullptr;
    gui::Label* Label1 = nullptr;  ///< "Ally Request"
    gui::Label* Label4 = nullptr;  ///< "Allied Nations:"
    gui::Label* Label5 = nullptr;  ///< "Request:"
    gui::Label* Label2 = nullptr;  ///< what the edit holds
    gui::Label* Label3 = nullptr;  ///< "Request Response"
    QComboBox* ComboBox1 = nullptr;  ///< the allies
    QComboBox* ComboBox2 = nullptr;  ///< the requests
    QLineEdit* Edit1 = nullptr;      ///< the amount or the current selection
    gui::ListBox* ListBox1 = nullptr;          ///< the answers, newest on top
    gui::SpeedButton* SpeedButton2 = nullptr;  ///< send
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< OK

private:
    void FormActivate();
    void ComboBox2Change();
    void SpeedButton2Click();
    void show_dialog();

    AllyRequestsDialog dialog_;
};

}  // namespace ardensk
