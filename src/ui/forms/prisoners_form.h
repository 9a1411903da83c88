// Tprisoners: the modal dialog of the prisoners the local nation holds and
// those others hold of it, with the release, exchange and release-request
// buttons of a diplomacy phase. Its rules are in prisoners_view.
#pragma once

#include "dialogs/prisoners_view.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace ardensk {

class Tprisoners : public gui::Form {
public:
    Tprisoners();

    /// Fills the captions, the lists and the hints for the local nation.
    void FormActivate();

    gui::ImageBox* prisonersbkgnd = nullptr;
    gui::Label* Label1 = nullptr;              ///< over the prisoners held
    gui::Label* Label2 = nullptr;              ///< over the local nation's prisoners held by others
    gui::Label* Label3 = nullptr;              ///< empty
    gui::ListBox* ListBox1 = nullptr;          ///< the prisoners the local nation holds
    gui::ListBox* ListBox2 = nullptr;          ///< the local nation's prisoners held by others
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< OK
    gui::SpeedButton* SpeedButton2 = nullptr;  ///< release
    gui::SpeedButton* SpeedButton4 = nullptr;  ///< request an exchange
    gui::SpeedButton* SpeedButton5 = nullptr;  ///< request a release

private:
    // Takes the lists' selections, runs the action and shows the lists again.
    void act(bool (*action)(PrisonersDialog&));
    void show_lists();

    PrisonersDialog dialog_;
};

}  // namespace ardensk
