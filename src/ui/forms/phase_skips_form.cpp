/*
 * Shows the phase-skip items as a tick list and hands a turned tick to click_phase_skip. Each
 * opening loads dialog_ afresh and fills the list from it, and a click compares the list's ticks
 * with dialog_ to find what changed. The list is only a picture of dialog_, so its rows must stay
 * in the order of dialog_.items.
 */
#include "ui/forms/phase_skips_form.h"

#include "platform/gui/fonts.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 360;

}  // namespace

Tskipform::Tskipform() : Form("skipform")
{
    skipformbkgnd = gui::make_component<gui::ImageBox>(*this, this, "skipformbkgnd");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    CheckListBox1 = gui::make_component<gui::CheckListBox>(*this, this, "CheckListBox1");
    close = gui::make_component<gui::SpeedButton>(*this, this, "close");
    setWindowTitle("skipform");
    lay_play_dialog(*this, *skipformbkgnd, kWidth, kHeight, "skipformbkgnd");
    centre_title(*this, *Label1, "Skip Phase Settings", kTitleBelowHeading, 18);
    CheckListBox1->setGeometry(40, 96, kWidth - 80, kHeight - 150);
    CheckListBox1->set_colours(Qt::white, kDialogListColour);
    CheckListBox1->setFont(gui::game_font(kDialogFont, 14));
    place_bottom_button(*this, *close, "ok", (kWidth - 88) / 2);
    CheckListBox1->on_click = [this] { CheckListBox1ClickCheck(); };
    close->on_click = [this] { close_modal(gui::MODAL_OK); };
    on_show_modal = [this] { FormActivate(); };
}

void Tskipform::FormActivate()
{
    dialog_ = open_phase_skips();
    show_items();
}

void Tskipform::CheckListBox1ClickCheck()
{
    // Only a tick turned over changes a flag; a click on an item's text
    // just selects it.
    const std::vector<int> ticks = CheckListBox1->ticks();
    for (std::size_t i = 0; i < ticks.size() && i < dialog_.items.size(); ++i) {
        if ((ticks[i] == 1) == dialog_.items[i].ticked) continue;
        click_phase_skip(dialog_, static_cast<int>(i), ticks[i] == 1);
        // The whole list is filled again after the first difference, so that it shows what the
        // rules left in dialog_ and not just what the player ticked.
        return show_items();
    }
    // No tick differs here, so only the selection is kept, ready for the next refill.
    dialog_.selected = CheckListBox1->currentRow();
}

void Tskipform::show_items()
{
    std::vector<std::string> lines;
    std::vector<int> ticks;
    for (const PhaseSkipItem& item : dialog_.items) {
        lines.push_back(item.text);
        ticks.push_back(item.ticked ? 1 : 0);
    }
    CheckListBox1->set_items(lines, ticks, dialog_.selected);
}

}  // namespace ardensk
