/*
 * Offers nations to tick and gives back a single nation number. choose keeps the title and opens
 * the form, FormActivate builds the list, and the OK button copies the ticks back so that
 * nation_list_ok can turn them into the result left in Tag.
 */
#include "ui/forms/nation_list_form.h"

#include "platform/gui/fonts.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kTitleSize = 20;

}  // namespace

Tnationlist::Tnationlist() : Form("nationlist")
{
    nationlistbkgnd = gui::make_component<gui::ImageBox>(*this, this, "nationlistbkgnd");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    CheckListBox1 = gui::make_component<gui::CheckListBox>(*this, this, "CheckListBox1");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");
    setWindowTitle("nationlist");
    lay_play_dialog(*this, *nationlistbkgnd, kWidth, kHeight, "nationlistbkgnd");
    CheckListBox1->setGeometry(120, 100, kWidth - 240, kHeight - 170);
    CheckListBox1->set_colours(Qt::white, kDialogListColour);
    CheckListBox1->setFont(gui::game_font(kDialogFont, 16));
    place_bottom_button(*this, *SpeedButton1, "ok", kWidth / 2 - 100);
    place_bottom_button(*this, *SpeedButton2, "cancel", kWidth / 2 + 12);
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };
    SpeedButton2->on_click = [this] { close_modal(gui::MODAL_CANCEL); };
    on_show_modal = [this] { FormActivate(); };
}

int Tnationlist::choose(const std::string& title)
{
    dialog_.title = title;
    // Cleared first, so that a nation from an earlier use does not linger in Tag.
    Tag = -1;
    return show_modal() == gui::MODAL_OK ? Tag : -1;
}

void Tnationlist::FormActivate()
{
    // The result replaces the whole of dialog_, so the title is handed in and read back from the
    // new state below.
    dialog_ = open_nation_list(dialog_.title);
    centre_title(*this, *Label1, dialog_.title, kTitleBelowHeading, kTitleSize);
    CheckListBox1->set_items(dialog_.items, dialog_.ticks, -1);
}

void Tnationlist::SpeedButton1Click()
{
    // Until now the player's ticks are held in the list box; nation_list_ok works on the copy in
    // dialog_.
    dialog_.ticks = CheckListBox1->ticks();
    Tag = nation_list_ok(dialog_);
    // OK without a chosen nation closes as a cancel, so choose returns -1 either way.
    close_modal(Tag == -1 ? gui::MODAL_CANCEL : gui::MODAL_OK);
}

}  // namespace ardensk
