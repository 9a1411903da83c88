/*
 * Builds the dialog once in the constructor and keeps everything it shows in one
 * AllyRequestsDialog value. Opening it modally replaces that value and refills both lists;
 * choosing a request or pressing send hands the value to the rules functions. Each of these paths
 * ends in show_dialog, which writes the value back to the controls, so text typed into the edit
 * lasts only if it is copied into the value first.
 */
#include "ui/forms/ally_requests_form.h"

#include <QPalette>

#include "platform/gui/fonts.h"
#include "platform/gui/parchment_inks.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

constexpr int kWidth = 419;
constexpr int kHeight = 554;
constexpr int kLeft = 30;
constexpr int kFieldWidth = kWidth - 2 * kLeft;
constexpr int kFieldHeight = 28;
constexpr int kCaptionSize = 12;

// Which palette role paints the background depends on the widget: a line edit uses Base, a combo
// box that cannot be edited may use Button. Setting both pairs gives the three fields one look.
void colour_field(QWidget& field)
{
    QPalette colours = field.palette();
    colours.setColor(QPalette::Base, kDialogListColour);
    colours.setColor(QPalette::Button, kDialogListColour);
    colours.setColor(QPalette::Text, Qt::white);
    colours.setColor(QPalette::ButtonText, Qt::white);
    field.setPalette(colours);
    field.setFont(gui::game_font(kDialogFont, 11));
}

std::string chosen(const QComboBox& list)
{
    // With no row picked the index is -1 and the rules receive an empty string.
    return list.currentIndex() < 0 ? std::string() : list.currentText().toStdString();
}

void fill(QComboBox& list, const std::vector<std::string>& lines, const char* prompt)
{
    list.clear();
    for (const std::string& line : lines) list.addItem(QString::fromStdString(line));
    list.setPlaceholderText(prompt);
    // Qt makes the first item added to an empty combo box current, so the index is reset last; the
    // prompt shows only while it is -1.
    list.setCurrentIndex(-1);
}

}  // namespace

Taidiplomacy::Taidiplomacy() : Form("aidiplomacy")
{
    aidiplomacybkgnd = gui::make_component<gui::ImageBox>(*this, this, "aidiplomacybkgnd");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Label4 = gui::make_component<gui::Label>(*this, this, "Label4");
    ComboBox1 = gui::make_component<QComboBox>(*this, this, "ComboBox1");
    Label5 = gui::make_component<gui::Label>(*this, this, "Label5");
    ComboBox2 = gui::make_component<QComboBox>(*this, this, "ComboBox2");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    Edit1 = gui::make_component<QLineEdit>(*this, this, "Edit1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");
    Label3 = gui::make_component<gui::Label>(*this, this, "Label3");
    ListBox1 = gui::make_component<gui::ListBox>(*this, this, "ListBox1");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    setWindowTitle("aidiplomacy");
    lay_play_dialog(*this, *aidiplomacybkgnd, kWidth, kHeight, "aidiplomacybkgnd");
    const QSize screen = gui::screen_size();
    move((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2);
    centre_title(*this, *Label1, "Ally Request", kTitleBelowHeading, 20);
    style_caption(*Label4, "Allied Nations:", kCaptionSize, gui::kParchmentInk);
    Label4->move(kLeft, 100);
    ComboBox1->setGeometry(kLeft, 124, kFieldWidth, kFieldHeight);
    style_caption(*Label5, "Request:", kCaptionSize, gui::kParchmentInk);
    Label5->move(kLeft, 160);
    ComboBox2->setGeometry(kLeft, 184, kFieldWidth, kFieldHeight);
    Edit1->setGeometry(kLeft, 244, kFieldWidth, kFieldHeight);
    for (QWidget* field : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2),
                           static_cast<QWidget*>(Edit1)})
        colour_field(*field);
    SpeedButton2->load_picture(".\\Graphics\\ui\\buttons\\sendrequest.bmp", true);
    // The width is read after load_picture, so a size taken from the picture counts in the
    // centring.
    SpeedButton2->move((kWidth - SpeedButton2->width()) / 2, 282);
    ListBox1->setGeometry(kLeft, 350, kFieldWidth, 120);
    ListBox1->set_colour(kDialogListColour);
    ListBox1->setFont(gui::game_font(kDialogFont, 10));
    place_bottom_button(*this, *SpeedButton1, "ok", (kWidth - 96) / 2);
    // The activated signal comes only from the user's choice, so refilling the list in
    // FormActivate does not run this handler.
    QObject::connect(ComboBox2, &QComboBox::activated, this, [this](int) { ComboBox2Change(); });
    SpeedButton2->on_click = [this] { SpeedButton2Click(); };
    SpeedButton1->on_click = [this] { close_modal(gui::MODAL_OK); };
    on_show_modal = [this] { FormActivate(); };
}

void Taidiplomacy::FormActivate()
{
    dialog_ = open_ally_requests();
    fill(*ComboBox1, dialog_.allies, "Select Ally");
    fill(*ComboBox2, dialog_.requests, "Select Request");
    show_dialog();
}

void Taidiplomacy::ComboBox2Change()
{
    choose_ally_request(dialog_, chosen(*ComboBox2));
    show_dialog();
}

void Taidiplomacy::SpeedButton2Click()
{
    // Must come before the send: the rules read the amount from dialog_.entry, and show_dialog
    // then overwrites the edit with that same field. ComboBox2Change makes no such copy, so a new
    // request replaces what was typed.
    dialog_.entry = Edit1->text().toStdString();
    send_chosen_request(dialog_, chosen(*ComboBox1), chosen(*ComboBox2));
    show_dialog();
}

void Taidiplomacy::show_dialog()
{
    style_caption(*Label2, dialog_.object_caption, kCaptionSize, gui::kParchmentInk);
    Label2->move(kLeft, 220);
    Edit1->setText(QString::fromStdString(dialog_.entry));
    style_caption(*Label3, "Request Response", kCaptionSize, gui::kParchmentInk);
    // Centred by the label's width, so this has to follow the styling that sets its caption and
    // font.
    Label3->move((kWidth - Label3->width()) / 2, 326);
    ListBox1->set_lines(dialog_.answers);
}

}  // namespace ardensk
