/*
 * Shows the order of play for one phase and lets arrow presses change it. show_for opens the state
 * of the phase and stops there if it has no holder; otherwise it fills the labels and the list and
 * runs the dialog. UpDown1Click hands each step to press_move_order_arrow, then redraws the rows
 * or closes. The order itself is kept in dialog_, and the list box mirrors it.
 */
#include "ui/forms/move_order_form.h"

#include "platform/gui/fonts.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 360;

}  // namespace

Tselectmove::Tselectmove() : Form("selectmove")
{
    selmovebkgnd = gui::make_component<gui::ImageBox>(*this, this, "selmovebkgnd");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    ListBox1 = gui::make_component<gui::ListBox>(*this, this, "ListBox1");
    UpDown1 = gui::make_component<gui::UpDown>(*this, this, "UpDown1");
    SpeedButton3 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton3");
    setWindowTitle("selectmove");
    lay_play_dialog(*this, *selmovebkgnd, kWidth, kHeight, "selmovebkgnd");
    // At the screen's left edge, its bottom 2 pixels above the screen's.
    move(0, gui::screen_size().height() - kHeight - 2);
    ListBox1->setGeometry(140, 112, 240, 190);
    ListBox1->set_colour(kDialogListColour);
    ListBox1->setFont(gui::game_font(kDialogFont, 14));
    UpDown1->setGeometry(400, 170, 40, 64);
    // The arrows step without end: each press is one place, the rules keep
    // the order within its seven places.
    UpDown1->set_range(-1000000, 1000000);
    place_bottom_button(*this, *SpeedButton3, "ok", (kWidth - 88) / 2);
    UpDown1->on_click = [this] { UpDown1Click(); };
    SpeedButton3->on_click = [this] { close_modal(gui::MODAL_OK); };
}

void Tselectmove::show_for(int index)
{
    Tag = index;
    dialog_ = open_move_order(index);
    // Without a holder the dialog is not shown, so the result is set by hand for code that reads
    // modal_result afterwards.
    if (dialog_.holder == -1) {
        modal_result = gui::MODAL_OK;
        return;
    }
    style_caption(*Label1, dialog_.holder_line, 13, Qt::yellow);
    // Centred by the width the label has now, so style_caption has to come first.
    Label1->move((kWidth - Label1->width()) / 2, kTitleBelowHeading);
    style_caption(*Label2, dialog_.phase_name, 13, Qt::white);
    Label2->move((kWidth - Label2->width()) / 2, kTitleBelowHeading + 26);
    show_rows();
    show_modal();
}

void Tselectmove::show_rows()
{
    // The lines go in before the row is picked, because a row must exist to become current.
    ListBox1->set_lines(dialog_.rows);
    ListBox1->setCurrentRow(dialog_.selected);
}

void Tselectmove::UpDown1Click()
{
    // The player may have clicked another row since the last redraw, so the list's current row is
    // taken over first. A positive last_step() is passed on as -1, and an answer of false ends the
    // dialog with OK.
    dialog_.selected = ListBox1->currentRow();
    // The up arrow moves the holder one place earlier.
    if (!press_move_order_arrow(dialog_, UpDown1->last_step() > 0 ? -1 : 1)) return close_modal(gui::MODAL_OK);
    show_rows();
}

}  // namespace ardensk
