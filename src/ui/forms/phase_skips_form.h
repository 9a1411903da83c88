// Tskipform: the phase-skip dialog, a tick list of "skip one time" and
// "continuous skip" items per diplomacy, builds and naval-move phase, and a
// close button. Each tick is stored at once by its rules (phase_skips_view).
#pragma once

#include "platform/gui/check_list_box.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/phase_skips_view.h"

namespace ardensk {

class Tskipform : public gui::Form {
public:
    Tskipform();

    gui::ImageBox* skipformbkgnd = nullptr;
    gui::Label* Label1 = nullptr;                ///< "Skip Phase Settings"
    gui::CheckListBox* CheckListBox1 = nullptr;  ///< the items
    gui::SpeedButton* close = nullptr;           ///< OK: closes; the ticks are already stored

private:
    void FormActivate();
    void CheckListBox1ClickCheck();
    void show_items();

    PhaseSkipsDialog dialog_;
};

}  // namespace ardensk
