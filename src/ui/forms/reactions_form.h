// Treactions: the standing reactions dialog, twelve tick lists under their
// captions over the local nation's reactions, with OK and Cancel. Every
// tick goes to its rules (ReactionsDialog), which keep a working copy
// until OK.
#pragma once

#include "platform/gui/check_list_box.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/reactions_view.h"

namespace ardensk {

class Treactions : public gui::Form {
public:
    Treactions();

    gui::ImageBox* reactionsbkgnd = nullptr;
    gui::Label* Label3 = nullptr;  ///< the title
    gui::Label* captions[kReactionLists + 1] = {};             ///< the caption over each list, 1..12
    gui::CheckListBox* CheckListBox[kReactionLists + 1] = {};  ///< CheckListBox1 .. CheckListBox12 at 1..12
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< OK
    gui::SpeedButton* SpeedButton2 = nullptr;  ///< Cancel

    /// The rules behind the lists (for the window tests' checks).
    const ReactionsDialog& reactions() const { return dialog_; }

private:
    void FormActivate();
    void CheckListBoxClick(int list);
    void show_lists();

    ReactionsDialog dialog_;
};

}  // namespace ardensk
