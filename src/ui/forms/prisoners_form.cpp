/*
 * Shows two lists of prisoners side by side and runs one of three actions on the lines picked in
 * them. FormActivate loads dialog_ afresh and fills the captions, hints and lists from it. A
 * button hands its function to act, which copies the picked rows into dialog_, calls the function
 * and refills the lists if it returns true. The picked rows serve as positions, so the lists must
 * keep the order of dialog_.held and dialog_.ours.
 */
#include "ui/forms/prisoners_form.h"

#include <QPalette>
#include <string>
#include <vector>

#include "model/session/program_texts.h"
#include "platform/gui/fonts.h"
#include "platform/gui/parchment_inks.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

constexpr int kWidth = 709;
constexpr int kHeight = 347;
constexpr int kListWidth = 345;
constexpr int kListHeight = 201;
constexpr int kListTop = 40;
// The left list ends at 8 + 345 = 353, so the right one starts 7 pixels further on and ends at
// 705, inside the width of 709.
constexpr int kRightLeft = 360;
constexpr int kCaptionSize = 16;
constexpr int kLineSize = 14;

void lay_list(gui::ListBox& list, int left)
{
    list.setGeometry(left, kListTop, kListWidth, kListHeight);
    list.setFont(gui::game_font(kDialogFont, kLineSize));
    list.set_colour(kDialogListColour);
    QPalette white_text = list.palette();
    white_text.setColor(QPalette::Text, Qt::white);
    list.setPalette(white_text);
}

// The list's lines with none selected: an action asks for a line the
// player picked.
void show_lines(gui::ListBox& list, const std::vector<PrisonerLine>& lines)
{
    std::vector<std::string> texts;
    for (const PrisonerLine& line : lines) texts.push_back(line.text);
    list.set_lines(texts);
    // Qt keeps the current row apart from the selection, so both are cleared.
    list.setCurrentRow(-1);
    list.clearSelection();
}

int selected_row(const gui::ListBox& list)
{
    // Only the first selected row counts, and -1 stands for none, so the actions must be able to
    // take -1.
    const std::vector<int> rows = list.selected_rows();
    return rows.empty() ? -1 : rows.front();
}

}  // namespace

Tprisoners::Tprisoners() : Form("prisoners")
{
    prisonersbkgnd = gui::make_component<gui::ImageBox>(*this, this, "prisonersbkgnd");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    Label3 = gui::make_component<gui::Label>(*this, this, "Label3");
    ListBox1 = gui::make_component<gui::ListBox>(*this, this, "ListBox1");
    ListBox2 = gui::make_component<gui::ListBox>(*this, this, "ListBox2");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");
    SpeedButton4 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton4");
    SpeedButton5 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton5");
    setWindowTitle("prisoners");
    lay_play_dialog(*this, *prisonersbkgnd, kWidth, kHeight, "prisonersbkgnd");
    const QSize screen = gui::screen_size();
    move((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2);
    lay_list(*ListBox1, 8);
    lay_list(*ListBox2, kRightLeft);
    Label3->hide();
    // The buttons stand on a step of 96 pixels, and the place at 200 is left free.
    place_bottom_button(*this, *SpeedButton1, "ok", 8);
    place_bottom_button(*this, *SpeedButton2, "prisonerreleasebutton", 104);
    place_bottom_button(*this, *SpeedButton4, "prisonerrequestexchangebutton", 296);
    place_bottom_button(*this, *SpeedButton5, "prisonerrequestreleasebutton", 392);
    SpeedButton1->on_click = [this] { close_modal(gui::MODAL_OK); };
    SpeedButton2->on_click = [this] { act(release_selected_prisoners); };
    SpeedButton4->on_click = [this] { act(request_prisoner_exchange); };
    SpeedButton5->on_click = [this] { act(request_prisoner_release); };
    // The dialog is filled once here as well as at each opening, so open_prisoners_dialog and
    // label_text must already work when the window is built.
    FormActivate();
    on_show_modal = [this] { FormActivate(); };
}

void Tprisoners::FormActivate()
{
    dialog_ = open_prisoners_dialog();
    style_caption(*Label1, dialog_.held_caption, kCaptionSize, gui::kParchmentTitleInk);
    Label1->move(8, 8);
    style_caption(*Label2, dialog_.holding_caption, kCaptionSize, gui::kParchmentTitleInk);
    Label2->move(kRightLeft, 8);
    SpeedButton1->set_hint(label_text(141), true);
    SpeedButton2->set_hint(label_text(142), true);
    SpeedButton4->set_hint(label_text(144), true);
    SpeedButton5->set_hint(label_text(145), true);
    show_lists();
}

// The parameter is a plain function pointer, so an action cannot capture anything and gets all it
// needs through dialog_.
void Tprisoners::act(bool (*action)(PrisonersDialog&))
{
    dialog_.held_selected = selected_row(*ListBox1);
    dialog_.ours_selected = selected_row(*ListBox2);
    // On false the lists are left alone and the player's selection stays. On true they are
    // refilled, which also clears the selection, since the old rows may no longer match the lines.
    if (action(dialog_)) show_lists();
}

void Tprisoners::show_lists()
{
    show_lines(*ListBox1, dialog_.held);
    show_lines(*ListBox2, dialog_.ours);
}

}  // namespace ardensk
