// Tnationlist: the small modal dialog in which the player ticks one or more
// of the nations a diplomatic action offers (those marked in nation_marks).
// It draws the list and hands the ticks to its rules (nation_list_view).
#pragma once

#include <string>

#include "platform/gui/check_list_box.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/nation_list_view.h"

namespace ardensk {

class Tnationlist : public gui::Form {
public:
    Tnationlist();

    /// Shows the dialog modally under `title` (Label1): the last nation
    /// ticked (the Tag), or -1 when the player cancelled or ticked none.
    int choose(const std::string& title);

    gui::ImageBox* nationlistbkgnd = nullptr;
    gui::Label* Label1 = nullptr;               ///< the title
    gui::CheckListBox* CheckListBox1 = nullptr;  ///< the nations offered
    gui::SpeedButton* SpeedButton1 = nullptr;    ///< OK
    gui::SpeedButton* SpeedButton2 = nullptr;    ///< Cancel

private:
    void FormActivate();
    void SpeedButton1Click();

    NationListDialog dialog_;
};

}  // namespace ardensk
