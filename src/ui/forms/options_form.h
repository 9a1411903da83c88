// TOptions: the game options and the user preferences in two grids; a
// double click switches or steps an entry at once, OK stores and applies
// the table, and while integrated e-mail is on a button opens the mail
// account dialog. Its rules are in options_view.
#pragma once

#include <QTableWidget>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/options_view.h"

namespace ardensk {

class TOptions : public gui::Form {
public:
    TOptions();

    /// At start: the defaults file is read and the grids filled.
    void FormCreate();

    gui::ImageBox* Optionsbkgnd = nullptr;
    gui::Label* Label2 = nullptr;         ///< "Game Options"
    gui::Label* Label1 = nullptr;         ///< "User Preferences"
    QTableWidget* StringGrid1 = nullptr;  ///< game options
    QTableWidget* StringGrid2 = nullptr;  ///< user preferences
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< OK
    gui::SpeedButton* SpeedButton2 = nullptr;  ///< e-mail settings

private:
    void FormActivate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void show_grids();

    OptionsDialog dialog_;
};

}  // namespace ardensk
