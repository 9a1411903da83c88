// Texternalcombat: the dialog of the battle start that offers to write the
// battle into a file for an external combat system, to load the results
// file that system wrote, or to fight in the game's own battle window.
#pragma once

#include <string>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace ardensk {

class Texternalcombat : public gui::Form {
public:
    Texternalcombat();

    /// Shows the dialog modally for battles[area][slot]: 0 create the
    /// battle file, 1 load the results, 2 fight in the battle window, -1
    /// cancelled or closed.
    int choose(int area, int slot);

    /// Fills the captions and enables the buttons by which of the two
    /// files exist; called each time the dialog is shown.
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    gui::ImageBox* externalcombatbkgnd;
    gui::SpeedButton* Button1;  ///< create the battle file
    gui::SpeedButton* Button2;  ///< load the results file
    gui::SpeedButton* Button3;  ///< fight in the battle window
    gui::SpeedButton* Button4;  ///< cancel

    std::string battle_file;   ///< the last battle's battle file (game path)
    std::string results_file;  ///< the last battle's results file (game path)

private:
    void choose_button(int tag, int result);

    int area_ = -1;
    int slot_ = 0;
};

}  // namespace ardensk
