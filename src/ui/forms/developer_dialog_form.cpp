/*
 * Builds the modal developer window and carries values between its controls and the game's state.
 * The constructor makes the controls, places them and only then connects their handlers. Each
 * modal showing runs FormActivate, which reloads the controls from the game. The switches are
 * written back at once on a click or edit, while phase and nation wait for OK, so Cancel closes
 * the window without taking back a changed switch.
 */
#include "ui/forms/developer_dialog_form.h"

#include <QFont>
#include <algorithm>
#include <cstring>

#include "model/context/developer_dice_switches.h"
#include "model/headlines/debug_log.h"
#include "model/session/map_selection.h"
#include "model/session/systems_test_log.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "rules/supply/forage.h"
#include "ui/developer_dialog.h"
#include "ui/forms/developer_dialog_places.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_turn_state.h"

namespace ardensk {

namespace {

using namespace developer_places;

// Works on a copy of the label's own font, so family and size stay and only weight and underline
// change.
void set_heading(gui::Label* label)
{
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
}

}  // namespace

TCheater::TCheater() : Form("Cheater")
{
    CheckBox1 = gui::make_component<gui::CheckBox>(*this, this, "CheckBox1");
    CheckBox2 = gui::make_component<gui::CheckBox>(*this, this, "CheckBox2");
    CheckBoxroll1 = gui::make_component<gui::CheckBox>(*this, this, "CheckBoxroll1");
    CheckBox7 = gui::make_component<gui::CheckBox>(*this, this, "CheckBox7");
    Edit21 = gui::make_component<QLineEdit>(*this, this, "Edit21");
    CheckBox3 = gui::make_component<gui::CheckBox>(*this, this, "CheckBox3");
    CheckBox6 = gui::make_component<gui::CheckBox>(*this, this, "CheckBox6");
    CheckBox9 = gui::make_component<gui::CheckBox>(*this, this, "CheckBox9");
    ComboBox2 = gui::make_component<QComboBox>(*this, this, "ComboBox2");
    AreaGroup = gui::make_component<QGroupBox>(*this, this, "AreaGroup");
    Label2 = gui::make_component<gui::Label>(*this, AreaGroup, "Label2");
    Label7 = gui::make_component<gui::Label>(*this, AreaGroup, "Label7");
    Edit7 = gui::make_component<QLineEdit>(*this, AreaGroup, "Edit7");
    UnitGroup = gui::make_component<QGroupBox>(*this, this, "UnitGroup");
    Label14 = gui::make_component<gui::Label>(*this, UnitGroup, "Label14");
    ComboBox3 = gui::make_component<QComboBox>(*this, UnitGroup, "ComboBox3");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Edit1 = gui::make_component<QLineEdit>(*this, this, "Edit1");
    Label6 = gui::make_component<gui::Label>(*this, this, "Label6");
    Edit6 = gui::make_component<QLineEdit>(*this, this, "Edit6");
    systest = gui::make_component<gui::CheckBox>(*this, this, "systest");
    Button37 = gui::make_component<gui::SpeedButton>(*this, this, "Button37");
    Button38 = gui::make_component<gui::SpeedButton>(*this, this, "Button38");
    Label19 = gui::make_component<gui::Label>(*this, this, "Label19");
    Label22 = gui::make_component<gui::Label>(*this, this, "Label22");
    Label9 = gui::make_component<gui::Label>(*this, this, "Label9");
    Label10 = gui::make_component<gui::Label>(*this, this, "Label10");
    Label11 = gui::make_component<gui::Label>(*this, this, "Label11");
    Label12 = gui::make_component<gui::Label>(*this, this, "Label12");
    Label13 = gui::make_component<gui::Label>(*this, this, "Label13");
    Label18 = gui::make_component<gui::Label>(*this, this, "Label18");
    Memo1 = gui::make_component<gui::Memo>(*this, this, "Memo1");
    Button1 = gui::make_component<gui::SpeedButton>(*this, this, "Button1");
    Button2 = gui::make_component<gui::SpeedButton>(*this, this, "Button2");
    // Must come before lay_out, which ends by placing the command controls through
    // lay_out_commands.
    make_command_controls();
    setWindowTitle("Cheater");
    lay_out();

    // One handler serves all seven boxes, because store_switches rereads the whole set and need
    // not know which box was clicked.
    for (gui::CheckBox* box : {CheckBox1, CheckBox2, CheckBoxroll1, CheckBox7, CheckBox3, CheckBox6, CheckBox9})
        box->on_click = [this] { store_switches(); };
    // textEdited reports typing but not setText, so filling the box in FormActivate does not store
    // the switches halfway through their loading.
    QObject::connect(Edit21, &QLineEdit::textEdited, this, [this] { store_switches(); });
    // activated likewise reports only a user's choice. The switches are stored first, so the new
    // nation is already in them when ComboBox2Change runs.
    QObject::connect(ComboBox2, &QComboBox::activated, this, [this](int) {
        store_switches();
        ComboBox2Change();
    });
    // textChanged also fires on setText, unlike the signals above, which is why Edit7Change has to
    // test activating_.
    QObject::connect(Edit7, &QLineEdit::textChanged, this, [this] { Edit7Change(); });
    QObject::connect(ComboBox3, &QComboBox::activated, this, [this](int item) { ComboBox3Change(item); });
    Label14->on_click = [this] { Label14MouseDown(false); };
    Label14->on_right_click = [this] { Label14MouseDown(true); };
    Label14->on_double_click = [this] { Label14DblClick(); };
    // Clearing the log does not touch the memo's own lines, so they are fetched again afterwards.
    Memo1->on_double_click = [this] {
        clear_debug_log();
        show_log();
    };
    systest->on_click = [this] { systestClick(); };
    // The log is started before the switch goes on. If the box is already ticked, systestClick is
    // not run again, so the log is not loaded a second time here.
    Button37->on_click = [this] {
        start_systems_test_log();
        if (!systest->isChecked()) {
            systest->set_checked(true);
            systestClick();
        }
    };
    // With the box unticked first, systestClick stores 0 and loads nothing.
    Button38->on_click = [this] {
        close_systems_test_log();
        systest->set_checked(false);
        systestClick();
    };
    Button1->on_click = [this] { Button1Click(); };
    Button2->on_click = [this] { close_modal(gui::MODAL_CANCEL); };
    connect_commands();
    connect_reports();
    on_show_modal = [this] { FormActivate(); };
}

void TCheater::lay_out()
{
    const QSize screen = gui::screen_size();
    // Centres the window: on a 1920 x 1080 screen it starts at 453, 176. On a screen 800 wide the
    // sum gives -107, and the lower bound of 0 keeps the left edge with its controls visible.
    setGeometry(std::max(0, (screen.width() - kWidth) / 2), std::max(0, (screen.height() - kHeight) / 2), kWidth,
                kHeight);
    // The switches in three short columns at the top left.
    place_check(CheckBox1, "Auto Breach", 10, 10, 160);
    place_check(CheckBox2, "Always Roll A 6", 10, 36, 160);
    place_check(CheckBoxroll1, "All Combat Rolls Are 1", 10, 62, 170);
    place_check(CheckBox7, "Use Die", 180, 10, 90);
    Edit21->setGeometry(275, 10, 50, kLineHeight);
    Edit21->setMaxLength(2);
    place_check(CheckBox3, "Always Reinf", 180, 36, 150);
    place_check(CheckBox6, "Always Intercept", 340, 10, 150);
    place_check(CheckBox9, "Always Forage", 340, 36, 150);
    for (const char* nation : kDeveloperNationItems) ComboBox2->addItem(nation);
    ComboBox2->setPlaceholderText("Nation");
    // Adding the first item to an empty combo box makes it current, so the index goes back to -1
    // to show the placeholder and mean no nation.
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setGeometry(10, 96, 160, 26);

    AreaGroup->setTitle("Current Area");
    AreaGroup->setGeometry(10, 224, kLeftWidth, 84);
    place_label(Label2, kNothingSelectedLine, QRect(10, 22, kLeftWidth - 20, kLineHeight));
    set_heading(Label2);
    place_label(Label7, "City Controlled By", QRect(10, 50, 140, kLineHeight));
    Edit7->setGeometry(160, 50, 80, kLineHeight);

    UnitGroup->setTitle("Current Unit");
    UnitGroup->setGeometry(10, 314, kLeftWidth, 90);
    place_label(Label14, kNothingSelectedLine, QRect(10, 22, kLeftWidth - 20, kLineHeight));
    set_heading(Label14);
    Label14->setCursor(Qt::PointingHandCursor);
    ComboBox3->setGeometry(10, 52, 170, 26);

    place_label(Label1, "Phase", QRect(10, 414, 60, kLineHeight));
    Edit1->setGeometry(80, 414, 60, kLineHeight);
    place_label(Label6, "Nation", QRect(160, 414, 60, kLineHeight));
    Edit6->setGeometry(230, 414, 60, kLineHeight);

    place_check(systest, "Systems Test", 10, 576, 130);
    place_button(Button37, "Begin Systems Test", QRect(150, 574, 170, 26));
    place_button(Button38, "Close Test", QRect(330, 574, 120, 26));

    place_label(Label19, "DB Stats", QRect(10, 608, 200, kLineHeight));
    set_heading(Label19);
    place_label(Label22, "", QRect(10, 632, kLeftWidth, kLineHeight));
    // The record sizes in two rows of three and two.
    int index = 0;
    for (gui::Label* size : {Label9, Label10, Label11, Label12, Label13}) {
        // The remainder picks the column and the quotient the row: index 4 gives column 1, row 1,
        // hence left 175 and top 680.
        place_label(size, "", QRect(10 + (index % 3) * 165, 656 + (index / 3) * 24, 160, kLineHeight));
        ++index;
    }

    place_label(Label18, "AI Log", QRect(kLogLeft, 46, 200, kLineHeight));
    set_heading(Label18);
    Memo1->setGeometry(kLogLeft, 72, kWidth - kLogLeft - 10, 560);
    Memo1->setReadOnly(true);
    lay_out_commands();

    // The two buttons leave a gap of 40 around the middle: OK ends at 487, Cancel starts at 527,
    // and the centre is 507.
    place_button(Button1, "OK", QRect(kWidth / 2 - 130, kHeight - 44, 110, 30));
    place_button(Button2, "Cancel", QRect(kWidth / 2 + 20, kHeight - 44, 110, 30));
}

void TCheater::FormActivate()
{
    // Held until the last control is filled. Without it, setting Edit7 below would pass the text
    // just read back to the game as a change of controller.
    activating_ = true;
    const DeveloperDialogView view = activate_developer_dialog();
    Label22->set_caption(view.memory_line);
    show_log();
    Edit1->setText(text_of(view.phase_text));
    Edit6->setText(text_of(view.nation_text));
    Edit7->setText(text_of(view.city_controller_text));
    Edit7->setEnabled(view.area_selected);
    Label2->set_caption(view.area_line);
    Label14->set_caption(view.unit_line);
    Edit2->setText("0");
    Edit3->setText("0");
    ComboBox1->setCurrentIndex(0);
    Edit1->selectAll();
    gui::Label* const sizes[] = {Label9, Label10, Label11, Label12, Label13};
    // The view sets the number of rounds and sizes holds five labels, so record_size_lines must
    // not grow past five without another label.
    for (std::size_t i = 0; i < view.record_size_lines.size(); ++i) sizes[i]->set_caption(view.record_size_lines[i]);
    // The form is filled anew on each showing; without the clear, the unit list would be appended
    // to the old one.
    ComboBox3->clear();
    for (const std::string& item : view.unit_items) ComboBox3->addItem(text_of(item));
    // Rows follow the order of the unit items, so unit_selected serves as the row. A value outside
    // the list, such as 40 with 40 items, selects nothing.
    ComboBox3->setCurrentIndex(unit_selected >= 0 && unit_selected < ComboBox3->count() ? unit_selected : -1);
    // The switches stand as the game holds them.
    const DeveloperDiceSwitches& sw = developer_dice_switches();
    CheckBox1->set_checked(sw.auto_breach);
    CheckBox2->set_checked(sw.always_roll_six);
    CheckBoxroll1->set_checked(sw.all_rolls_one);
    CheckBox7->set_checked(sw.use_die);
    // strnlen stops at the first zero or at the array's end, so a text without a terminator is not
    // read beyond die_text.
    Edit21->setText(QString::fromLatin1(sw.die_text, static_cast<int>(strnlen(sw.die_text, sizeof sw.die_text))));
    CheckBox3->set_checked(sw.always_reinforce);
    CheckBox6->set_checked(sw.always_intercept);
    CheckBox9->set_checked(always_forage());
    ComboBox2->setCurrentIndex(sw.nation >= 0 && sw.nation < ComboBox2->count() ? sw.nation : -1);
    // Any nonzero value counts as on, though systestClick itself writes only 0 or 1.
    systest->set_checked(game_context.end_of_phase.systems_test_switch != 0);
    activating_ = false;
}

// Writes the full set from the controls, whichever one changed. The controls must therefore have
// been loaded by FormActivate first, or untouched ones would overwrite the game's values.
void TCheater::store_switches()
{
    DeveloperDiceSwitches& sw = developer_dice_switches();
    sw.auto_breach = CheckBox1->isChecked();
    sw.always_roll_six = CheckBox2->isChecked();
    sw.all_rolls_one = CheckBoxroll1->isChecked();
    sw.use_die = CheckBox7->isChecked();
    const std::string digits = Edit21->text().toStdString();
    // Zeroing first removes old digits: when "52" becomes "6", no 2 is left behind. Copying at
    // most one byte less than the array keeps a terminating zero.
    std::memset(sw.die_text, 0, sizeof sw.die_text);
    std::memcpy(sw.die_text, digits.data(), std::min(digits.size(), sizeof sw.die_text - 1));
    sw.always_reinforce = CheckBox3->isChecked();
    sw.always_intercept = CheckBox6->isChecked();
    set_always_forage(CheckBox9->isChecked());
    sw.nation = ComboBox2->currentIndex();
}

// The memo does not follow the log by itself, so handlers that may have added or removed lines
// call this afterwards.
void TCheater::show_log() { Memo1->set_lines(debug_log_lines()); }

// If the phase and nation are not accepted, the dialog stays open and the map is left alone.
// Otherwise the map is redrawn from game_state, not from the typed text; with no map window that
// step is skipped and the dialog still closes.
void TCheater::Button1Click()
{
    if (!apply_developer_phase_and_nation(Edit1->text().toStdString(), Edit6->text().toStdString())) return;
    if (TMap* map = shell_windows().Map) {
        map->set_phase_buttons(game_state.phase, 0);
        map->refresh_map();
        map->update_nation_panels();
        map->show_turn_info();
    }
    close_modal(gui::MODAL_OK);
}

// Acts on each keystroke instead of waiting for OK: typing two characters makes two calls, the
// first with the unfinished text.
void TCheater::Edit7Change()
{
    if (activating_) return;
    change_developer_city_controller(Edit7->text().toStdString());
}

// A right press leaves the log display as it is; a left press refreshes it only when the call
// returns true.
void TCheater::Label14MouseDown(bool right)
{
    if (right) {
        developer_unit_right_press();
        return;
    }
    if (developer_unit_left_press()) show_log();
}

void TCheater::Label14DblClick()
{
    developer_unit_double_click();
    show_log();
}

void TCheater::ComboBox3Change(int item) { Label14->set_caption(choose_developer_unit(item)); }

// The switch is stored before the log is loaded, and unticking only stores 0.
void TCheater::systestClick()
{
    game_context.end_of_phase.systems_test_switch = systest->isChecked() ? 1 : 0;
    if (systest->isChecked()) load_systems_test_log();
}

}  // namespace ardensk
