/*
 * Lets the player set an amount between nothing and the whole treasury. ask stores its arguments
 * and opens the form, FormActivate builds the dialog state from them, and an arrow click passes
 * the new position to that state and redraws the figures. Tag carries the use in and the chosen
 * amount out, so it means an amount only after OK.
 */
#include "ui/forms/money_form.h"

#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

constexpr int kWidth = 561;
constexpr int kHeight = 297;
constexpr int kFigureSize = 16;

}  // namespace

Tmoney::Tmoney() : Form("money")
{
    moneybkgnd = gui::make_component<gui::ImageBox>(*this, this, "moneybkgnd");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    Label3 = gui::make_component<gui::Label>(*this, this, "Label3");
    Label4 = gui::make_component<gui::Label>(*this, this, "Label4");
    Label5 = gui::make_component<gui::Label>(*this, this, "Label5");
    UpDown1 = gui::make_component<gui::UpDown>(*this, this, "UpDown1");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");
    setWindowTitle("money");
    lay_play_dialog(*this, *moneybkgnd, kWidth, kHeight, "moneybkgnd");
    // At the bottom left of the screen, 2 pixels above its bottom edge.
    move(0, gui::screen_size().height() - kHeight - 2);
    UpDown1->setGeometry(225, 96, 40, 56);
    place_bottom_button(*this, *SpeedButton1, "ok", 8);
    place_bottom_button(*this, *SpeedButton2, "cancel", 104);
    UpDown1->on_click = [this] { UpDown1Click(); };
    SpeedButton1->on_click = [this] {
        // The amount replaces the use in Tag before the dialog closes, because ask reads Tag once
        // show_modal returns.
        Tag = dialog_.amount;
        close_modal(gui::MODAL_OK);
    };
    SpeedButton2->on_click = [this] { close_modal(gui::MODAL_CANCEL); };
    on_show_modal = [this] { FormActivate(); };
}

// The fields are filled before show_modal because FormActivate reads them. Cancel leaves the use
// in Tag, so the modal result is tested first. An amount of 0 confirmed with OK comes back as 0,
// distinct from -1.
int Tmoney::ask(int use, int payer, int recipient)
{
    Tag = use;
    payer_ = payer;
    recipient_ = recipient;
    return show_modal() == gui::MODAL_OK ? Tag : -1;
}

void Tmoney::FormActivate()
{
    dialog_ = open_money_dialog(Tag, payer_, recipient_);
    centre_title(*this, *Label1, dialog_.title, 24, 22);
    // The range is set anew at each opening, since the treasury may differ from the last time.
    UpDown1->set_range(0, dialog_.treasury);
    UpDown1->set_position(0);
    show_figures();
}

void Tmoney::UpDown1Click()
{
    set_money_amount(dialog_, UpDown1->position());
    show_figures();
}

void Tmoney::show_figures()
{
    style_caption(*Label2, dialog_.funds_caption, kFigureSize, Qt::cyan);
    Label2->move(30, 80);
    style_caption(*Label3, dialog_.treasury_left(), kFigureSize, Qt::white);
    Label3->move(30, 122);
    style_caption(*Label4, dialog_.amount_caption, kFigureSize, Qt::cyan);
    Label4->move(376, 80);
    style_caption(*Label5, dialog_.amount_text(), kFigureSize, Qt::white);
    Label5->move(376, 120);
}

}  // namespace ardensk
