/*
 * Draws one or two text fields and lets TextEntry decide what happens to them. A button or the
 * Enter key in a field first copies the typed texts into entry_, then asks it for a step, which
 * follow() carries out by moving the focus, asking again or closing the window. ask() wraps this
 * in a modal run, and takes the accepted text out before the fields and entry_ are emptied.
 */
#include "dialogs/forms/text_entry_form.h"

#include <QColor>
#include <QKeyEvent>

#include "platform/gui/parchment_inks.h"

namespace ardensk {

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 220;
constexpr int kButtonMargin = 8;
constexpr int kFieldWidth = 200;

// Overwrites a field's text before it is dropped, so that a typed password
// does not stay in the field's buffer.
void blank_field(QLineEdit* edit)
{
    edit->setText(QString(edit->text().size(), QChar(' ')));
    edit->clear();
}

}  // namespace

// The second prompt comes before the first in this parameter list, while TextEntry takes them the
// other way round; both are strings, so the compiler will not notice a mix-up.
Ttextentry::Ttextentry(int mode, const std::string& second_prompt, const std::string& first_prompt,
                       const std::string& title)
    : Form("textentry"), entry_(mode, first_prompt, second_prompt)
{
    textdlgbkgnd = gui::make_component<gui::ImageBox>(*this, this, "textdlgbkgnd");
    Label3 = gui::make_component<gui::Label>(*this, this, "Label3");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Edit1 = gui::make_component<QLineEdit>(*this, this, "Edit1");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    Edit2 = gui::make_component<QLineEdit>(*this, this, "Edit2");
    Label4 = gui::make_component<gui::Label>(*this, this, "Label4");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");
    Tag = mode;

    gui::lay_dialog_background(*this, *textdlgbkgnd, kWidth, kHeight, ".\\Graphics\\ui\\windows\\textdlgbkgnd.bmp");

    // Dark letters on the light parchment of the background, as in the
    // question window: the title brown, the prompts in ink, the warning red.
    Label3->set_caption(title);
    Label3->set_colours(gui::kParchmentTitleInk, Qt::black, true);
    Label3->auto_size();
    Label3->move((kWidth - Label3->width()) / 2, 16);
    const bool password = mode == 1;
    place_prompt(Label1, Edit1, first_prompt, 52, password);
    place_prompt(Label2, Edit2, second_prompt, 104, password);
    Label4->set_caption(kReEnterText);
    Label4->set_colours(gui::kParchmentWarningInk, Qt::black, true);
    Label4->auto_size();
    Label4->move((kWidth - Label4->width()) / 2, 152);
    // Stays hidden until follow() meets a ReEnter step.
    Label4->hide();

    SpeedButton1->load_picture(".\\Graphics\\ui\\buttons\\ok.bmp", true);
    SpeedButton2->load_picture(".\\Graphics\\ui\\buttons\\cancel.bmp", true);
    SpeedButton2->setVisible(entry_.cancel_shown());
    const int buttons = entry_.cancel_shown() ? 2 : 1;
    // With both buttons the centres lie at 120 and 240. With OK alone it lies in the middle, at
    // 180, and the hidden Cancel button's place does not matter.
    const int step = kWidth / (buttons + 1);
    SpeedButton1->move(step - SpeedButton1->width() / 2, kHeight - SpeedButton1->height() - kButtonMargin);
    SpeedButton2->move(2 * step - SpeedButton2->width() / 2, kHeight - SpeedButton2->height() - kButtonMargin);

    SpeedButton1->on_click = [this] {
        // entry_ judges its own copies of the texts, so they must be refreshed before it is asked;
        // otherwise it would decide on what was typed earlier.
        take_texts();
        follow(entry_.ok());
    };
    SpeedButton2->on_click = [this] { follow(entry_.cancel()); };
    QObject::connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        take_texts();
        follow(entry_.enter_in_first());
    });
    QObject::connect(Edit2, &QLineEdit::returnPressed, this, [this] {
        take_texts();
        follow(entry_.enter_in_second());
    });
    // Escape closes the window as Cancel does, also where no Cancel button
    // is shown: a player may always step back from a password prompt.
    on_key_down = [this](int key) {
        if (key == Qt::Key_Escape) follow(entry_.cancel());
    };
}

Ttextentry::~Ttextentry()
{
    // Covers a window destroyed without ask() having run to its end; after a finished ask() this
    // merely repeats the emptying.
    empty_fields();
    entry_.wipe();
}

void Ttextentry::place_prompt(gui::Label* label, QLineEdit* edit, const std::string& prompt, int top, bool password)
{
    // Cleared even when the prompt is empty, so that a hidden field hands take_texts() an empty
    // string.
    edit->clear();
    const bool shown = !prompt.empty();
    label->setVisible(shown);
    edit->setVisible(shown);
    if (!shown) return;
    label->set_caption(prompt);
    label->set_colours(gui::kParchmentInk, Qt::black, true);
    label->auto_size();
    // Label and field share the left edge (360 - 200) / 2 = 80, which centres the field in the
    // window.
    label->move((kWidth - kFieldWidth) / 2, top);
    edit->setGeometry((kWidth - kFieldWidth) / 2, top + label->height() + 2, kFieldWidth, edit->sizeHint().height());
    if (password) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet("lineedit-password-character: 42");  // '*' for each typed character
    }
}

void Ttextentry::take_texts()
{
    entry_.first = Edit1->text().toStdString();
    entry_.second = Edit2->text().toStdString();
}

void Ttextentry::empty_fields()
{
    blank_field(Edit1);
    blank_field(Edit2);
}

void Ttextentry::follow(TextEntryStep step)
{
    switch (step) {
    case TextEntryStep::Stay:
        break;
    case TextEntryStep::NextField:
        Edit2->setFocus();
        break;
    // The window stays open: both fields are emptied, so the player types the text again from the
    // first one.
    case TextEntryStep::ReEnter:
        Label4->show();
        empty_fields();
        Edit1->setFocus();
        break;
    case TextEntryStep::Accepted:
        close_modal(gui::MODAL_OK);
        break;
    case TextEntryStep::Cancelled:
        close_modal(gui::MODAL_CANCEL);
        break;
    }
}

bool Ttextentry::ask(std::string& entered)
{
    // Emptied before the window opens, so that a caller's old text cannot pass for an entry after
    // a cancel.
    entered.clear();
    Edit1->setFocus();
    centre_over_active_window();
    const bool ok = show_modal() == gui::MODAL_OK;
    // accepted() must be read before the wipe below. A modal result other than MODAL_OK leaves
    // `entered` empty.
    if (ok) entered = entry_.accepted();
    empty_fields();
    entry_.wipe();
    return ok;
}

}  // namespace ardensk
