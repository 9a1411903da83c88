// Tmoney: the modal dialog in which the player takes an amount out of the
// treasury with a pair of arrows, for a gift or a diplomatic move on a
// minor. It draws the figures and hands the arrows to its rules (money_view).
#pragma once

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/small_controls.h"
#include "ui/money_view.h"

namespace ardensk {

class Tmoney : public gui::Form {
public:
    Tmoney();

    /// Shows the dialog modally for `payer` taking money for `use` (the Tag
    /// on entry, MONEY_USE) to `recipient`: the amount (the Tag on OK), or
    /// -1 when the player cancelled.
    int ask(int use, int payer, int recipient);

    gui::ImageBox* moneybkgnd = nullptr;
    gui::Label* Label1 = nullptr;  ///< the title
    gui::Label* Label2 = nullptr;  ///< "%s Funds"
    gui::Label* Label3 = nullptr;  ///< the treasury left
    gui::Label* Label4 = nullptr;  ///< "Amount To Give" / "Amount To Spend"
    gui::Label* Label5 = nullptr;  ///< the amount
    gui::UpDown* UpDown1 = nullptr;
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< OK
    gui::SpeedButton* SpeedButton2 = nullptr;  ///< Cancel

private:
    void FormActivate();
    void UpDown1Click();
    void show_figures();

    MoneyDialog dialog_;
    int payer_ = -1;
    int recipient_ = -1;
};

}  // namespace ardensk
