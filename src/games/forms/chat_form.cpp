/*
 * Lays out the chat window and keeps its tick list in step with the game's record of who takes
 * part. showEvent runs FormActivate, which refills the list from chat_participants(); a click goes
 * the other way and sends the list's ticks to set_chat_participant. The order of the participants
 * is all that ties a list row to a nation. Ticks are stored at each click, so the button has
 * nothing to commit and only hides the window.
 */
#include "games/forms/chat_form.h"

#include <QShowEvent>

#include "games/chat_view.h"
#include "platform/gui/fonts.h"
#include "platform/gui/parchment_inks.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 400;
constexpr int kListLeft = 30;
constexpr int kListWidth = 210;
constexpr int kTextLeft = 270;
constexpr int kTextWidth = 260;
constexpr int kCaptionTop = 64;

}  // namespace

TChat::TChat() : Form("Chat")
{
    using gui::component_row;
    create_components({
        component_row<gui::ImageBox>("", "Image1", &Image1),
        component_row<gui::Label>("", "Label1", &Label1),
        component_row<gui::CheckListBox>("", "CheckListBox1", &CheckListBox1),
        component_row<gui::Label>("", "Label2", &Label2),
        component_row<QLineEdit>("", "Edit1", &Edit1),
        component_row<gui::Label>("", "Label3", &Label3),
        component_row<gui::Memo>("", "Memo1", &Memo1),
        component_row<gui::SpeedButton>("", "SpeedButton1", &SpeedButton1),
    });
    // FormCreate dereferences the component pointers, so it can run only after create_components
    // has filled them.
    FormCreate();
    CheckListBox1->on_click = [this] { CheckListBox1ClickCheck(); };
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };
    // Enter is taken by the edit and does nothing more: no text can be sent.
    QObject::connect(Edit1, &QLineEdit::returnPressed, [] {});
}

void TChat::FormCreate()
{
    lay_play_dialog(*this, *Image1, kWidth, kHeight, "chatbkgnd");
    // A dialog's border with only the system menu, not a borderless form.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Chat");
    style_caption(*Label1, "Nation(s) in Conversation:", 12, gui::kParchmentInk);
    style_caption(*Label2, "Text to Send:", 12, gui::kParchmentInk);
    style_caption(*Label3, "Conversation:", 12, gui::kParchmentInk);
    Label1->move(kListLeft, kCaptionTop);
    CheckListBox1->setGeometry(kListLeft, kCaptionTop + Label1->height() + 4, kListWidth, 250);
    CheckListBox1->set_colours(Qt::white, kDialogListColour);
    CheckListBox1->setFont(gui::game_font(kDialogFont, 12));
    Label2->move(kTextLeft, kCaptionTop);
    Edit1->setGeometry(kTextLeft, kCaptionTop + Label2->height() + 4, kTextWidth, 26);
    Label3->move(kTextLeft, Edit1->y() + Edit1->height() + 12);
    // The memo's height is the tick list's bottom edge less the memo's own top, so both columns
    // end level whatever height the captions take.
    Memo1->setGeometry(kTextLeft, Label3->y() + Label3->height() + 4, kTextWidth,
                       CheckListBox1->y() + CheckListBox1->height() - Label3->y() - Label3->height() - 4);
    Memo1->setReadOnly(true);
    for (QWidget* field : std::initializer_list<QWidget*>{Edit1, Memo1}) {
        QPalette colours = field->palette();
        colours.setColor(QPalette::Base, kDialogListColour);
        colours.setColor(QPalette::Text, Qt::white);
        field->setPalette(colours);
    }
    place_bottom_button(*this, *SpeedButton1, "ok", (kWidth - 88) / 2);
    const QSize screen = gui::screen_size();
    // Centres the window; on a screen smaller than the window the difference is negative and 0
    // keeps the title bar within reach.
    move(std::max(0, (screen.width() - kWidth) / 2), std::max(0, (screen.height() - kHeight) / 2));
}

void TChat::FormActivate()
{
    std::vector<std::string> lines;
    std::vector<int> ticks;
    for (const ChatParticipant& nation : chat_participants()) {
        lines.push_back(nation.name);
        ticks.push_back(nation.taking_part ? 1 : 0);
    }
    // Both vectors are filled in the same pass, so entry n of each is participant n, the number
    // CheckListBox1ClickCheck sends back.
    CheckListBox1->set_items(lines, ticks, -1);
}

void TChat::CheckListBox1ClickCheck()
{
    const std::vector<int> ticks = CheckListBox1->ticks();
    // The click does not say which row changed, so every row is written again; a tick value other
    // than 1 counts as not taking part.
    for (std::size_t n = 0; n < ticks.size(); ++n) set_chat_participant(static_cast<int>(n), ticks[n] == 1);
}

void TChat::SpeedButton1Click()
{
    hide();
}

void TChat::showEvent(QShowEvent* event)
{
    // Qt also sends this event when a minimised window is restored; refilling then loses no tick,
    // as each click has already stored them.
    FormActivate();
    Form::showEvent(event);
    // Opened over the map, it comes to the front to be read.
    raise();
    activateWindow();
}

}  // namespace ardensk
