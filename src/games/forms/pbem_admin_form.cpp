/*
 * Builds the administration window and passes the changes made in it to the admin functions, which
 * decide what is allowed. The constructor makes the controls, lay_out places them and ties their
 * signals, and FormActivate loads the game's values when the window is shown as a modal one. The
 * grid, the seat edits and the relation list follow admin_selected_row, which counts from 1, while
 * the unit tools follow the entry chosen in ComboBox4. Seat edits go over as they are made, but OK
 * closes the window only once admin_commit_seats accepts them.
 */
#include "games/forms/pbem_admin_form.h"

#include <QHeaderView>

#include "games/pbem_admin.h"
#include "games/local_seat.h"
#include "games/pbem_admin_tools.h"
#include "games/seats.h"
#include "model/queries/game_clock.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/gui/fonts.h"
#include "platform/gui/parchment_inks.h"
#include "turns/pbem_admin_turns.h"
#include "ui/forms/dialog_frame.h"
#include "ui/forms/form_text_file.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"

namespace ardensk {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr int kRowHeight = 26;
// The widths add up to 636. With the 2 pixels fill_player_grid adds, the grid runs from 20 to 658
// and leaves room for the seat captions left of kEditLeft.
constexpr int kColumnWidths[6] = {107, 108, 127, 92, 138, 64};
constexpr int kGridLeft = 20;
constexpr int kGridTop = 122;
constexpr int kEditLeft = 760;
constexpr int kEditWidth = 220;
constexpr int kToolsTop = 350;
constexpr int kLineStep = 36;

QString text_of(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str());
}

// Edits and grids paint their ground from Base, while combo boxes may use Button or Window
// depending on the style, so all three roles get the same colour.
void colour_field(QWidget* field)
{
    QPalette p = field->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        p.setColor(role, kDialogListColour);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    field->setPalette(p);
    field->setAutoFillBackground(true);
}

}  // namespace

Tpbemadmin::Tpbemadmin(QWidget* parent) : Form("pbemadmin", parent)
{
    // A window of its own over the map, holding the map's clicks off.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    using gui::component_row;
    std::vector<gui::ComponentRow> rows = {
        component_row<gui::ImageBox>("", "pbemadminbkgnd", &pbemadminbkgnd),
        component_row<gui::Label>("", "Title", &Title),
        component_row<QTableWidget>("", "StringGrid1", &StringGrid1),
        component_row<QLineEdit>("", "Edit4", &Edit4),
        component_row<QLineEdit>("", "Edit1", &Edit1),
        component_row<QComboBox>("", "ComboBox2", &ComboBox2),
        component_row<QLineEdit>("", "Edit3", &Edit3),
        component_row<QLineEdit>("", "Edit2", &Edit2),
        component_row<QLineEdit>("", "Edit5", &Edit5),
        component_row<QLineEdit>("", "Edit6", &Edit6),
        component_row<QComboBox>("", "ComboBox1", &ComboBox1),
        component_row<QComboBox>("", "ComboBox3", &ComboBox3),
        component_row<gui::CheckBox>("", "CheckBox1", &CheckBox1),
        component_row<QComboBox>("", "ComboBox4", &ComboBox4),
        component_row<gui::SpeedButton>("", "SpeedButton1", &SpeedButton1),
        component_row<gui::SpeedButton>("", "SpeedButton2", &SpeedButton2),
        component_row<gui::SpeedButton>("", "SpeedButton3", &SpeedButton3),
        component_row<gui::SpeedButton>("", "SpeedButton4", &SpeedButton4),
        component_row<gui::SpeedButton>("", "SpeedButton5", &SpeedButton5),
        component_row<gui::SpeedButton>("", "SpeedButton6", &SpeedButton6),
        component_row<gui::SpeedButton>("", "SpeedButton7", &SpeedButton7),
        component_row<gui::SpeedButton>("", "pbemadminbuttonaddmanpower", &pbemadminbuttonaddmanpower),
        component_row<gui::SpeedButton>("", "SpeedButton8", &SpeedButton8),
        component_row<gui::SpeedButton>("", "SpeedButton9", &SpeedButton9),
        component_row<gui::SpeedButton>("", "SpeedButton10", &SpeedButton10),
    };
    const char* const spin_names[5] = {"CSpinEdit1", "CSpinEdit2", "CSpinEdit3", "CSpinEdit4", "CSpinEdit5"};
    const char* const label_names[5] = {"Label12", "Label13", "Label14", "Label15", "Label16"};
    // The arrays count from 0 and the component names do not: CSpinEdit[0] is "CSpinEdit1" and
    // FactorLabel[0] is "Label12".
    for (std::size_t i = 0; i < 5; ++i) {
        rows.push_back(component_row<QSpinBox>("", spin_names[i], &CSpinEdit[i]));
        rows.push_back(component_row<gui::Label>("", label_names[i], &FactorLabel[i]));
    }
    // Fills the member pointers, which lay_out dereferences, so the two calls cannot change
    // places.
    create_components(rows);
    lay_out();
    apply_form_text(*this);
    // No game values are read while the window is built; they are loaded through this hook, so a
    // later showing does not display old ones.
    on_show_modal = [this] { FormActivate(); };
}

void Tpbemadmin::lay_out()
{
    lay_play_dialog(*this, *pbemadminbkgnd, kWidth, kHeight, "pbemadminbkgnd");
    centre_title(*this, *Title, "PBEM / IP Administration Menu", kTitleBelowHeading + 28, 16);
    for (QWidget* field : std::initializer_list<QWidget*>{StringGrid1, Edit4, Edit1, ComboBox2, Edit3, Edit2, Edit5,
                                                          Edit6, ComboBox1, ComboBox3, ComboBox4})
        colour_field(field);

    StringGrid1->setColumnCount(6);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->horizontalHeader()->setStyleSheet(
        QString("QHeaderView::section { background-color: %1; color: white; font-weight: bold; }")
            .arg(kDialogFixedColour.name()));
    for (int c = 0; c < 6; ++c) {
        StringGrid1->setColumnWidth(c, kColumnWidths[c]);
        StringGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(kAdminGridHeaders[static_cast<std::size_t>(c)]));
    }
    StringGrid1->horizontalHeader()->setFixedHeight(kRowHeight);
    StringGrid1->move(kGridLeft, kGridTop);

    // The captions of the edits and lists, each left of its control.
    const auto caption = [this](const char* text, QWidget* control) {
        auto* label = gui::make_component<gui::Label>(*this, this, (std::string("Caption") + text).c_str());
        style_caption(*label, text, 11, gui::kParchmentInk);
        // The position is worked out from the control's, so a control must have its geometry
        // before its caption is made. The label ends 6 pixels left of the control.
        label->move(control->x() - label->width() - 6, control->y() + 2);
    };
    QWidget* const seat_edits[] = {Edit4, Edit1, ComboBox2, Edit3};
    const char* const seat_captions[] = {"Nation", "Name", "Type", "Email"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 36 pixels apart from the grid's top edge, which puts the four controls at 122,
        // 158, 194 and 230.
        seat_edits[i]->setGeometry(kEditLeft, kGridTop + i * kLineStep, kEditWidth, 26);
        caption(seat_captions[i], seat_edits[i]);
    }
    Edit4->setReadOnly(true);
    Edit1->setMaxLength(24);
    Edit3->setMaxLength(509);
    for (const char* item : kAdminTypeItems) ComboBox2->addItem(item);

    // Points, money and manpower, each with its button.
    QLineEdit* const amounts[] = {Edit2, Edit5, Edit6};
    gui::SpeedButton* const gives[] = {SpeedButton6, SpeedButton7, pbemadminbuttonaddmanpower};
    const char* const amount_captions[] = {"PP", "Amount", "Manpower"};
    const char* const give_pictures[] = {"pbemadminbuttonaddpp", "pbemadminbuttonaddmoney", "pbemadminbuttonaddmanpower"};
    const char* const give_hints[] = {"Add PP To Selected Nation", "Add Money To Selected Player",
                                      "Add Manpower To Selected Player"};
    // The five arrays above run in step: entry i of each belongs to the same amount. The rows
    // stand 44 pixels apart, at 350, 394 and 438.
    for (int i = 0; i < 3; ++i) {
        amounts[i]->setGeometry(110, kToolsTop + i * (kLineStep + 8), 70, 26);
        caption(amount_captions[i], amounts[i]);
        gives[i]->load_picture(std::string(".\\Graphics\\ui\\buttons\\") + give_pictures[i] + ".bmp", true);
        gives[i]->set_hint(give_hints[i], true);
        gives[i]->move(192, amounts[i]->y() - 3);
    }
    Edit2->setText("1");
    Edit5->setText("10");
    Edit6->setText("10");

    // Relations and free moves.
    ComboBox1->setGeometry(460, kToolsTop, 190, 26);
    caption("Nation", ComboBox1);
    ComboBox3->setGeometry(460, kToolsTop + kLineStep + 8, 190, 26);
    caption("Diplomacy Setting", ComboBox3);
    CheckBox1->setText("Unit Free Moves");
    CheckBox1->setGeometry(460, kToolsTop + 2 * (kLineStep + 8), 190, 26);

    // Units: the list, the factor edits and the unit buttons.
    ComboBox4->setGeometry(720, kToolsTop, 260, 26);
    ComboBox4->setEditable(true);
    caption("Units", ComboBox4);
    for (std::size_t i = 0; i < 5; ++i) {
        CSpinEdit[i]->setGeometry(910, kToolsTop + 36 + static_cast<int>(i) * 32, 70, 26);
        CSpinEdit[i]->setRange(0, 255);
        // The property carries which factor a box edits, since its place in the column does not
        // tell. It stays -1 until show_unit_tools sets it for a unit, and the range of 0 to 255 is
        // narrowed there too.
        CSpinEdit[i]->setProperty("factor_type", -1);
        colour_field(CSpinEdit[i]);
        style_caption(*FactorLabel[i], "Infantry Max:99", 11, gui::kParchmentInk);
        FactorLabel[i]->move(720, CSpinEdit[i]->y() + 2);
    }
    // One row of the button table below; the loop adds the folder and the extension to the picture
    // name.
    struct Tool {
        gui::SpeedButton* button;
        const char* picture;
        const char* hint;
        int left;
        int top;
    };
    // Comes to 554, which is 14 pixels below the last factor box: that box starts at 514 and is 26
    // high.
    const int unit_buttons_top = kToolsTop + 36 + 5 * 32 + 8;
    const int turn_buttons_top = kHeight - 90;
    const Tool tools[] = {
        {SpeedButton8, "pbemadminbuttoncreategarrison", "Create", 690, unit_buttons_top},
        {SpeedButton9, "pbemadminbuttonunitoffmap", "Move Unit Off Map", 788, unit_buttons_top},
        {SpeedButton10, "pbemadminbuttonunittomap", "Place Unit", 886, unit_buttons_top},
        {SpeedButton2, "pbemadminbuttonplayturn", "Quick Play Turn With AI", 20, turn_buttons_top},
        {SpeedButton3, "pbemadminbuttonnewplayer", "Replace Player", 124, turn_buttons_top},
        {SpeedButton4, "pbemadminbuttonplayersync", "Create Backups!", 228, turn_buttons_top},
        {SpeedButton5, "pbemadminbuttonskip", "Skip Current Player", 332, turn_buttons_top},
    };
    for (const Tool& tool : tools) {
        tool.button->load_picture(std::string(".\\Graphics\\ui\\buttons\\") + tool.picture + ".bmp", true);
        tool.button->set_hint(tool.hint, true);
        tool.button->move(tool.left, tool.top);
    }
    place_bottom_button(*this, *SpeedButton1, "ok", (kWidth - 88) / 2);
    // Keeps the picture beneath its sibling controls, whatever order they were made in.
    pbemadminbkgnd->lower();

    // Qt counts grid rows from 0 without the header, while admin_selected_row counts from 1, so
    // the first seat arrives as 0 and is passed on as 1.
    QObject::connect(StringGrid1, &QTableWidget::currentCellChanged,
                     [this](int row, int, int, int) { StringGrid1SelectCell(row + 1); });
    // textEdited and activated are sent only for the user's own typing and choosing, not for
    // setText or setCurrentIndex. Filling these edits and lists from the game therefore does not
    // write back, even without the filling_ flag.
    QObject::connect(Edit1, &QLineEdit::textEdited, [this] { Edit1Change(); });
    QObject::connect(Edit3, &QLineEdit::textEdited, [this] { Edit3Change(); });
    QObject::connect(ComboBox2, &QComboBox::activated, [this](int) { ComboBox2Change(); });
    QObject::connect(ComboBox1, &QComboBox::activated, [this](int) { ComboBox1Change(); });
    QObject::connect(ComboBox3, &QComboBox::activated, [this](int) { ComboBox3Change(); });
    QObject::connect(ComboBox4, &QComboBox::activated, [this](int) { ComboBox4Change(); });
    // valueChanged is different: it is also sent when the program sets a value or a range, so
    // CSpinEditChange has to test filling_.
    for (std::size_t i = 0; i < 5; ++i)
        QObject::connect(CSpinEdit[i], &QSpinBox::valueChanged, [this, i](int) { CSpinEditChange(static_cast<int>(i)); });
    CheckBox1->on_click = [this] { CheckBox1Click(); };
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };
    SpeedButton2->on_click = [this] { SpeedButton2Click(); };
    SpeedButton3->on_click = [this] { SpeedButton3Click(); };
    SpeedButton4->on_click = [this] { SpeedButton4Click(); };
    SpeedButton5->on_click = [this] { SpeedButton5Click(); };
    SpeedButton6->on_click = [this] { SpeedButton6Click(); };
    SpeedButton7->on_click = [this] { SpeedButton7Click(); };
    pbemadminbuttonaddmanpower->on_click = [this] { pbemadminbuttonaddmanpowerClick(); };
    SpeedButton8->on_click = [this] { SpeedButton8Click(); };
    SpeedButton9->on_click = [this] { SpeedButton9Click(); };
    SpeedButton10->on_click = [this] { SpeedButton10Click(); };
}

void Tpbemadmin::FormActivate()
{
    centre_over_active_window();
    stage_player_records();
    // Nations count from 0 and grid rows from 1, so nation 0 is row 1. This is set before the grid
    // is filled because fill_player_grid selects this row.
    admin_selected_row = game_state.current_nation + 1;
    fill_player_grid();
    show_player_type(admin_selected_row);
    // The factor edits start hidden; show_unit_tools, further down, shows those that the chosen
    // unit has.
    for (std::size_t i = 0; i < 5; ++i) {
        CSpinEdit[i]->hide();
        FactorLabel[i]->hide();
    }
    const int type = current_phase_type();
    // There is no skipping in setup or in the middle of a naval or land combat.
    SpeedButton5->setVisible(type != PHASE_SETUP && type != PHASE_NAVAL_COMBAT && type != PHASE_LAND_COMBAT);

    filling_ = true;
    ComboBox1->clear();
    for (int n = 0; n < kNationCount; ++n) ComboBox1->addItem(text_of(nation_info[n].name));
    ComboBox1->setCurrentIndex(0);
    CheckBox1->set_checked(admin_move_mode != 0);
    filling_ = false;
    // Setting the index above sends no activated signal, so the relation list and the garrison
    // button, which depend on this nation, are brought up to date by hand.
    ComboBox1Change();
    // The unit selected on the map is offered first. show_unit_tools must come after this call,
    // since it reads its unit back from the list.
    fill_unit_combo(unit_selected);
    show_unit_tools();
    show_garrison_button();
    // Only the text is set and the index stays at -1, so chosen_unit still answers that no unit is
    // chosen.
    if (unit_selected < 0) ComboBox4->setEditText("Select Unit");
}

void Tpbemadmin::fill_player_grid()
{
    const std::vector<AdminGridRow> rows = admin_fill_player_grid();
    // Changing the row count and selecting a row can both move the current cell, which would call
    // StringGrid1SelectCell as if the user had clicked.
    filling_ = true;
    StringGrid1->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 6; ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem(text_of(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    int width = 0;
    for (int w : kColumnWidths) width += w;
    // The scroll bars are switched off, so the grid must be tall enough for its header and all
    // rows. Seven rows, for example, need 8 * 26 + 2 = 210 pixels.
    StringGrid1->resize(width + 2, (static_cast<int>(rows.size()) + 1) * kRowHeight + 2);
    // A selected row outside the grid is left alone rather than moved to the nearest seat.
    if (admin_selected_row >= 1 && admin_selected_row <= static_cast<int>(rows.size()))
        StringGrid1->selectRow(admin_selected_row - 1);
    filling_ = false;
}

void Tpbemadmin::fill_player_row(int row)
{
    // The cells are made by fill_player_grid; outside its rows item() returns null, so such a row
    // must not get as far as the loop.
    if (row < 1 || row > StringGrid1->rowCount()) return;
    const AdminGridRow cells = admin_fill_player_row(row);
    for (int c = 0; c < 6; ++c) StringGrid1->item(row - 1, c)->setText(text_of(cells[static_cast<std::size_t>(c)]));
}

void Tpbemadmin::show_player_type(int row)
{
    const AdminSeatFields fields = admin_show_player_type(row);
    filling_ = true;
    Edit4->setText(text_of(fields.nation));
    Edit1->setText(text_of(fields.name));
    Edit3->setText(text_of(fields.email));
    // A negative item leaves the list showing its previous entry.
    if (fields.type_item >= 0) ComboBox2->setCurrentIndex(fields.type_item);
    filling_ = false;
}

void Tpbemadmin::StringGrid1SelectCell(int row)
{
    if (filling_) return;
    // Must be set before show_relation, which takes its first nation from this variable. A new
    // seat changes both the seat edits and one side of the relation shown.
    admin_selected_row = row;
    show_player_type(row);
    show_relation();
}

void Tpbemadmin::Edit1Change()
{
    // Runs at each keystroke. Only the texts of the selected row are renewed, so the grid's
    // selection and the cursor in the edit stay where they are.
    admin_set_seat_name(Edit1->text().toStdString());
    fill_player_row(admin_selected_row);
}

void Tpbemadmin::Edit3Change()
{
    admin_set_seat_email(Edit3->text().toStdString());
    fill_player_row(admin_selected_row);
}

void Tpbemadmin::ComboBox2Change()
{
    admin_set_seat_type_item(ComboBox2->currentIndex());
    fill_player_row(admin_selected_row);
}

void Tpbemadmin::SpeedButton1Click()
{
    // -1 means the seats were accepted. Any other value is the number of an error text, and the
    // window then stays open so that the seats can be corrected.
    const int refused = admin_commit_seats();
    if (refused != -1) {
        show_game_message(-1, error_text(refused), true);
        return;
    }
    close_modal(gui::MODAL_OK);
}

// Run after a tool has played or skipped a phase: the seats, the nation to move and the phase may
// all be different, so the grid, the edits and the map's panels and buttons are read again. There
// may be no map window, in which case only this form is renewed.
void Tpbemadmin::after_turn_tool()
{
    fill_player_grid();
    show_player_type(admin_selected_row);
    // Paints at once instead of waiting for the event loop, so the new seats are visible before
    // the map is updated.
    repaint();
    if (TMap* map = shell_windows().Map) {
        map->update_nation_panels();
        map->set_phase_buttons(game_state.phase, 0);
    }
}

void Tpbemadmin::SpeedButton2Click()
{
    // Only an answer of 1 changes anything here; with any other the map mode and the controls stay
    // as they were.
    if (admin_quick_play() == 1) {
        map_action_mode = watching_map_mode();
        after_turn_tool();
    }
}

void Tpbemadmin::SpeedButton5Click()
{
    if (admin_skip_player() == 1) {
        map_action_mode = watching_map_mode();
        after_turn_tool();
    }
}

void Tpbemadmin::SpeedButton3Click()
{
    if (admin_replace_player() == 1) fill_player_grid();
}

void Tpbemadmin::SpeedButton4Click()
{
    if (admin_create_backups() == 1) {
        map_action_mode = 0;
        // The free move mode and its tick are cleared together, since the box is otherwise read
        // only when it is clicked and would go on showing a mode that has ended.
        admin_move_mode = 0;
        CheckBox1->set_checked(false);
        fill_player_grid();
    }
}

void Tpbemadmin::SpeedButton6Click()
{
    // The edit has no validator, so the text goes over just as it was typed and admin_add_amount
    // has to cope with an empty or non-numeric one.
    admin_add_amount(AdminAmount::political_points, Edit2->text().toStdString());
}

void Tpbemadmin::SpeedButton7Click()
{
    admin_add_amount(AdminAmount::money, Edit5->text().toStdString());
}

void Tpbemadmin::pbemadminbuttonaddmanpowerClick()
{
    admin_add_amount(AdminAmount::manpower, Edit6->text().toStdString());
}

// The relations on offer depend on the nation in ComboBox1, so the list is rebuilt whenever that
// changes. It is left on no particular relation: show_relation has to follow and pick the current
// one.
void Tpbemadmin::fill_relation_items()
{
    filling_ = true;
    ComboBox3->clear();
    for (const std::string& item : admin_diplomacy_items(ComboBox1->currentIndex())) ComboBox3->addItem(text_of(item));
    filling_ = false;
}

void Tpbemadmin::show_relation()
{
    // Turns the grid row back into a nation number: row 1 is nation 0.
    const std::string item = admin_show_relation(admin_selected_row - 1, ComboBox1->currentIndex());
    // The current relation is found by its exact text. If there is none, or the list does not
    // offer it, the list is left as it stands.
    const int index = ComboBox3->findText(text_of(item));
    if (!item.empty() && index >= 0) ComboBox3->setCurrentIndex(index);
}

void Tpbemadmin::ComboBox1Change()
{
    // The items must be there before show_relation looks among them for the current relation.
    fill_relation_items();
    show_relation();
    show_garrison_button();
}

void Tpbemadmin::ComboBox3Change()
{
    // The relation is sent as its text, because the items are made for the chosen nation and a
    // list position has no fixed meaning.
    admin_set_diplomacy(admin_selected_row - 1, ComboBox1->currentIndex(), ComboBox3->currentText().toStdString());
}

void Tpbemadmin::CheckBox1Click()
{
    admin_move_mode = CheckBox1->isChecked() ? 1 : 0;
    // Switching free moves off also drops the map's action mode, so a move already begun cannot go
    // on. Switching them on leaves the map's mode alone.
    if (admin_move_mode == 0) map_action_mode = 0;
}

int Tpbemadmin::chosen_unit() const
{
    // Text typed into the list so that no entry is chosen chooses no unit.
    const int index = ComboBox4->currentIndex();
    // An editable list keeps its last index while the user types. With entry 3 chosen and one
    // letter added, currentIndex() is still 3, but the text no longer matches that entry, so the
    // answer is -1.
    if (index < 0 || ComboBox4->currentText() != ComboBox4->itemText(index)) return -1;
    // The list position serves as the unit number, so the entries must stay in the order of the
    // units.
    return index;
}

void Tpbemadmin::fill_unit_combo(int chosen)
{
    filling_ = true;
    ComboBox4->clear();
    for (const std::string& entry : admin_fill_unit_combo()) ComboBox4->addItem(text_of(entry));
    // Qt makes the first entry added to an empty list the current one, so choosing none has to be
    // said outright. With 40 entries, 39 is still chosen, while 40 or a negative number gives -1.
    ComboBox4->setCurrentIndex(chosen >= 0 && chosen < ComboBox4->count() ? chosen : -1);
    filling_ = false;
}

void Tpbemadmin::show_unit_tools()
{
    const int unit = chosen_unit();
    const std::array<AdminFactorEdit, 5> edits = admin_show_unit_factor_edits(unit);
    // setRange and setValue both send valueChanged. If the box still holds 8 from the last unit
    // and the new unit allows 5, setRange cuts the value to 5, and without this flag that 5 would
    // be written to the new unit.
    filling_ = true;
    for (std::size_t i = 0; i < 5; ++i) {
        const AdminFactorEdit& e = edits[i];
        CSpinEdit[i]->setVisible(e.shown);
        FactorLabel[i]->setVisible(e.shown);
        // A hidden box keeps its old factor type and range, which do no harm while nobody can edit
        // it; they are set again before it is next shown.
        if (!e.shown) continue;
        CSpinEdit[i]->setProperty("factor_type", e.factor_type);
        CSpinEdit[i]->setRange(0, e.highest);
        CSpinEdit[i]->setValue(e.value);
        FactorLabel[i]->set_caption(e.caption);
        FactorLabel[i]->auto_size();
    }
    filling_ = false;
    // Which buttons appear depends on the unit and on the map's Edit_Area together, so they are
    // worked out again at every change of unit.
    const AdminPlaceButtons buttons = admin_update_unit_place_buttons(unit, Edit_Area);
    SpeedButton10->setVisible(buttons.place_shown);
    SpeedButton10->set_hint(buttons.place_hint, true);
    SpeedButton9->setVisible(buttons.off_map_shown);
    SpeedButton9->set_hint(buttons.off_map_hint, true);
}

void Tpbemadmin::show_garrison_button()
{
    const AdminGarrisonButton button = admin_update_garrison_button(Edit_Area);
    // Both conditions must hold: the admin function allows a garrison in this area, and a nation
    // is chosen in ComboBox1.
    SpeedButton8->setVisible(button.shown && ComboBox1->currentIndex() >= 0);
    SpeedButton8->set_hint(button.hint, true);
}

void Tpbemadmin::ComboBox4Change()
{
    if (!filling_) show_unit_tools();
}

void Tpbemadmin::CSpinEditChange(int edit)
{
    const int unit = chosen_unit();
    // Ignores changes made by show_unit_tools itself, and edits made while the list's text matches
    // no unit.
    if (filling_ || unit < 0) return;
    QSpinBox* spin = CSpinEdit[static_cast<std::size_t>(edit)];
    admin_set_unit_factor(unit, spin->property("factor_type").toInt(), spin->value());
}

void Tpbemadmin::SpeedButton8Click()
{
    const int unit = admin_create_garrison(Edit_Area);
    // A negative number means no garrison was made, and the list and the tools stay as they are.
    if (unit < 0) return;
    // The list is rebuilt to take in the new unit, which is chosen at once so that its factors can
    // be edited.
    fill_unit_combo(unit);
    show_unit_tools();
}

void Tpbemadmin::SpeedButton9Click()
{
    // Read before the list is refilled, since clearing the list loses the choice; the same unit is
    // then chosen again and its buttons follow its new place.
    const int unit = chosen_unit();
    admin_move_unit_off_map(unit);
    fill_unit_combo(unit);
    show_unit_tools();
}

void Tpbemadmin::SpeedButton10Click()
{
    // The unit goes to Edit_Area, the same area by which show_unit_tools decided whether to offer
    // this button.
    const int unit = chosen_unit();
    admin_place_unit(unit, Edit_Area);
    fill_unit_combo(unit);
    show_unit_tools();
}

}  // namespace ardensk
