// Tselectmove: the order-of-moves dialog at the screen's left edge, the
// order of play of a phase's group in a list and two arrows with which the
// holder of the choice moves itself. Its rules are in move_order_view.
#pragma once

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/small_controls.h"
#include "ui/move_order_view.h"

namespace ardensk {

class Tselectmove : public gui::Form {
public:
    Tselectmove();

    /// Shows the dialog modally for phase index `index` (the Tag); it ends
    /// at once, with OK, when nobody holds the choice of that phase.
    void show_for(int index);

    gui::ImageBox* selmovebkgnd = nullptr;
    gui::Label* Label1 = nullptr;     ///< the holder's line
    gui::Label* Label2 = nullptr;     ///< the phase's name
    gui::ListBox* ListBox1 = nullptr;  ///< the order of play
    gui::UpDown* UpDown1 = nullptr;    ///< up: one place earlier; down: one place later
    gui::SpeedButton* SpeedButton3 = nullptr;  ///< OK

private:
    void show_rows();
    void UpDown1Click();

    MoveOrderDialog dialog_;
};

}  // namespace ardensk
