/*
 * Lets the user edit the outgoing mail server, user name and password. ask shows the window,
 * FormActivate copies the stored settings into the boxes, and the OK handler copies the boxes back
 * into settings_ and lets it decide whether the window may close. settings_ is only a carrier
 * between these steps: it is wiped after each transfer, so while the window waits for input the
 * boxes hold the values.
 */
#include "ui/forms/email_settings_form.h"

#include <QApplication>
#include <QFont>

#include "platform/gui/parchment_inks.h"

namespace ardensk {

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 400;
constexpr int kButtonMargin = 8;
constexpr int kLabelLeft = 60;
constexpr int kBoxLeft = 220;
constexpr int kBoxWidth = 280;
// The boxes' colour 5669268: red 148, green 129, blue 86.
const QColor kBoxColour(148, 129, 86);

// Overwrites a box's text before it is dropped, so that a typed password
// does not stay in the box's buffer.
void blank_box(QLineEdit* edit)
{
    edit->setText(QString(edit->text().size(), QChar(' ')));
    edit->clear();
}

}  // namespace

Temailsettings::Temailsettings() : Form("emailsettings")
{
    emailsettingsbkgnd = gui::make_component<gui::ImageBox>(*this, this, "emailsettingsbkgnd");
    Label5 = gui::make_component<gui::Label>(*this, this, "Label5");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Edit1 = gui::make_component<QLineEdit>(*this, this, "Edit1");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    Edit2 = gui::make_component<QLineEdit>(*this, this, "Edit2");
    Label3 = gui::make_component<gui::Label>(*this, this, "Label3");
    Edit3 = gui::make_component<QLineEdit>(*this, this, "Edit3");
    Label4 = gui::make_component<gui::Label>(*this, this, "Label4");
    Edit4 = gui::make_component<QLineEdit>(*this, this, "Edit4");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");

    setWindowTitle("emailsettings");
    gui::lay_dialog_background(*this, *emailsettingsbkgnd, kWidth, kHeight,
                               ".\\Graphics\\ui\\windows\\emailsettingsbkgnd.bmp");
    // Dark letters on the light parchment of the background, as in the
    // question window: the window's one title large and brown (the
    // background carries none), the boxes' captions in ink.
    Label5->set_caption("Email Settings");
    QFont title_font = Label5->font();
    title_font.setPointSize(16);
    title_font.setBold(true);
    Label5->setFont(title_font);
    Label5->set_colours(gui::kParchmentTitleInk, Qt::black, true);
    Label5->auto_size();
    Label5->resize(Label5->width() + 4, Label5->height() + 4);  // room for the bold letters' edges
    Label5->move((kWidth - Label5->width()) / 2, 24);
    place_box(Label1, Edit1, "Incoming Server", 80);
    // The incoming server's label and box are hidden but still exist, because the OK handler and
    // empty_boxes use Edit1.
    Label1->hide();
    Edit1->hide();
    place_box(Label2, Edit2, "Outgoing (SMTP)", 120);
    place_box(Label3, Edit3, "User", 170);
    place_box(Label4, Edit4, "Password", 220);
    Edit4->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, shown for each typed letter. The rule is appended
    // so that any style the box already has is kept.
    Edit4->setStyleSheet(Edit4->styleSheet() + " QLineEdit { lineedit-password-character: 42; }");

    SpeedButton1->load_picture(".\\Graphics\\ui\\buttons\\ok.bmp", true);
    SpeedButton2->load_picture(".\\Graphics\\ui\\buttons\\cancel.bmp", true);
    // Centres the buttons on one third and two thirds of the width, 186 and 373. The pictures must
    // be loaded first, as they set the button sizes: one 80 wide would start at 146.
    SpeedButton1->move(kWidth / 3 - SpeedButton1->width() / 2, kHeight - SpeedButton1->height() - kButtonMargin);
    SpeedButton2->move(2 * kWidth / 3 - SpeedButton2->width() / 2, kHeight - SpeedButton2->height() - kButtonMargin);
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };
    SpeedButton2->on_click = [this] { close_modal(gui::MODAL_CANCEL); };
    on_show_modal = [this] { FormActivate(); };
}

// The boxes are children of the form and still exist here; Qt deletes them only after this body
// has run.
Temailsettings::~Temailsettings()
{
    empty_boxes();
    settings_.wipe();
}

// The label sits 4 pixels lower than its box to bring the caption nearer the typed text, and the
// box takes the height its font asks for.
void Temailsettings::place_box(gui::Label* label, QLineEdit* edit, const char* caption, int top)
{
    label->set_caption(caption);
    label->set_colours(gui::kParchmentInk, Qt::black, true);
    label->auto_size();
    label->move(kLabelLeft, top + 4);
    edit->setGeometry(kBoxLeft, top, kBoxWidth, edit->sizeHint().height());
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Base, kBoxColour);
    colours.setColor(QPalette::Text, Qt::white);
    edit->setPalette(colours);
    edit->setAutoFillBackground(true);
}

void Temailsettings::empty_boxes()
{
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4}) blank_box(edit);
}

void Temailsettings::FormActivate()
{
    settings_.activate();
    // Cleared instead of loaded, and hidden from the user, so OK passes on an empty incoming
    // server.
    Edit1->clear();
    Edit2->setText(QString::fromStdString(settings_.smtp));
    Edit3->setText(QString::fromStdString(settings_.user));
    Edit4->setText(QString::fromStdString(settings_.password));
    // Must follow the last setText, since wiping earlier would leave the boxes without their
    // values.
    settings_.wipe();
    Edit2->setFocus();
}

void Temailsettings::SpeedButton1Click()
{
    settings_.incoming = Edit1->text().toStdString();
    settings_.smtp = Edit2->text().toStdString();
    settings_.user = Edit3->text().toStdString();
    settings_.password = Edit4->text().toStdString();
    // Asked once and kept, because the answer must be the same at both cursor calls: Qt stacks
    // override cursors, and each one set needs one restore.
    const bool busy = settings_.complete();
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    const EmailSettingsStep step = settings_.ok();
    if (busy) QApplication::restoreOverrideCursor();
    // Wiped whatever the outcome. If the step is not Accepted the window stays open with the boxes
    // untouched, so the user can correct an entry and press OK again.
    settings_.wipe();
    if (step == EmailSettingsStep::Accepted) close_modal(gui::MODAL_OK);
}

// The boxes are emptied after OK and Cancel alike, once the result is known; the OK handler has
// already read them by then.
bool Temailsettings::ask()
{
    const bool ok = show_modal() == gui::MODAL_OK;
    empty_boxes();
    return ok;
}

}  // namespace ardensk
