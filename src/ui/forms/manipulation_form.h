// Tgov: the economic manipulation dialog, seven level buttons under the
// money, political status and manpower effects of each level, a red frame
// on the level chosen, OK and Cancel. Its rules are in manipulation_view.
#pragma once

#include <QFrame>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/manipulation_view.h"

namespace ardensk {

class Tgov : public gui::Form {
public:
    Tgov();

    gui::ImageBox* govbkgnd = nullptr;
    gui::Label* Label1 = nullptr;                           ///< the title
    gui::Label* row_captions[3] = {};                       ///< Label23 .. Label25
    gui::Label* money_labels[kManipulationLevels] = {};     ///< Label2 .. Label8
    gui::Label* psa_labels[kManipulationLevels] = {};       ///< Label9 .. Label15
    gui::Label* manpower_labels[kManipulationLevels] = {};  ///< Label16 .. Label22
    gui::SpeedButton* level_buttons[kManipulationLevels] = {};  ///< SpeedButton1 .. SpeedButton7
    QFrame* Shape1 = nullptr;                  ///< the marker of the level chosen
    gui::SpeedButton* SpeedButton8 = nullptr;  ///< OK
    gui::SpeedButton* SpeedButton9 = nullptr;  ///< Cancel

private:
    void FormActivate();
    void place_level_marker(int level);

    ManipulationDialog dialog_;
};

}  // namespace ardensk
