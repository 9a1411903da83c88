/*
 * Builds the scenario editor's window and carries values both ways between its controls and the
 * editor_ functions, which work on the state held in editor_. The constructor makes and connects
 * the controls, FormCreate then creates that state and fills the slot and map lists from it, and
 * each showing runs FormActivate. Picking a slot and loading it fills the header and nation list;
 * picking a nation fills the grid, the unit list and the relations, and a relation line fills the
 * controls beside it. While the program itself fills controls that report such changes, loading_
 * is set so that nothing shown is stored as an edit.
 */
#include "ui/editor/forms/scenario_editor_form.h"

#include <QHeaderView>
#include <algorithm>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "platform/gui/grid_utils.h"
#include "platform/gui/parchment_inks.h"
#include "ui/editor/editor_nations.h"
#include "ui/editor/editor_units.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

namespace {

// The lower panel covers y 250 to 680 of the 730 high window; the strip below it is left for the
// close button.
constexpr int kWidth = 930;
constexpr int kHeight = 730;
constexpr int kPanelTop = 250;
constexpr int kPanelHeight = 430;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kRowHeight = 24;
// The controls' colour 5669268 and the grid's fixed cells' 2973050.
const QColor kControlColour(148, 129, 86);
// Both numbers hold red in the lowest byte: 2973050 is hex 2D5D7A, which gives red 7A = 122, green
// 5D = 93 and blue 2D = 45.
const QColor kFixedCellColour(122, 93, 45);

// Sets three background and three text roles because different kinds of control paint from
// different ones: edits and lists use Base and Text, combo boxes mostly Button and ButtonText.
void colour(QWidget* control)
{
    QPalette p = control->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window}) p.setColor(role, kControlColour);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) p.setColor(role, Qt::white);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

// The position counts from the corner of the label's parent: a label at y 4 on Panel1 stands at
// 254 in the window, since the panel begins at 250.
void place_label(gui::Label* label, const char* caption, int x, int y)
{
    label->set_caption(caption);
    label->set_colours(gui::kParchmentInk, Qt::transparent, true);
    label->auto_size();
    label->move(x, y);
}

// A button with its glyph, or its caption where the picture is missing.
void place_button(gui::SpeedButton* button, const char* glyph, const char* caption, int x, int y)
{
    if (!button->load_picture(glyph)) button->set_caption(caption);
    button->setGeometry(x, y, kButtonWidth, kButtonHeight);
}

// Returns the box so that making, ranging and placing it fit in one expression. The ranges passed
// in this code all contain 0, the value a new box has, so setting them changes no value.
QSpinBox* spin(QSpinBox* box, int lowest, int highest, QRect where)
{
    box->setRange(lowest, highest);
    box->setGeometry(where);
    colour(box);
    return box;
}

// An item's position serves as its value: the month, status and access handlers and displays use
// the index, so the order of the name tables must stay in step with the stored codes.
void fill_combo(QComboBox* combo, const char* const* items, int count)
{
    for (int i = 0; i < count; ++i) combo->addItem(items[i]);
}

// The grid's cell editor reports every keystroke: the nation is written
// while the designer types, not only when he leaves the cell.
class KeystrokeDelegate : public QStyledItemDelegate {
public:
    // The parent given is the grid, which deletes the delegate; setItemDelegate itself takes no
    // ownership.
    KeystrokeDelegate(QObject* parent, Tseditor& editor) : QStyledItemDelegate(parent), editor_(editor) {}

    // Called each time a cell is opened for editing. The base class chooses the control; only a
    // line edit gets the keystroke connection, any other kind is returned as it is.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* cell = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(cell)) {
            // The row is copied because the index is only valid during this call, while the
            // handler runs later, at each keystroke.
            const int row = index.row();
            Tseditor& editor = editor_;
            // textEdited comes from typing only, so filling the opened cell with its old text
            // stores nothing. With the line edit as context, the connection ends when the cell is
            // closed and its editor destroyed.
            QObject::connect(line, &QLineEdit::textEdited, line,
                             [&editor, row](const QString& text) { editor.StringGrid1SetEditText(row, text); });
        }
        return cell;
    }

private:
    // This is the form; inside Tseditor the same name means the scenario editor's state.
    Tseditor& editor_;
};

}  // namespace

void EditorUnitList::mousePressEvent(QMouseEvent* event)
{
    // Returning before the base class sees the press keeps the drop-down list from opening along
    // with the menu. Without a handler a right press is treated like any other.
    if (event->button() == Qt::RightButton && on_menu) {
        on_menu();
        return;
    }
    QComboBox::mousePressEvent(event);
}

// The base class is not called: Qt's default passes a double click on as another press, which
// would reach mousePressEvent above and, for the right button, raise the menu again.
void EditorUnitList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (on_menu) on_menu();
    event->accept();
}

// Later children lie above earlier ones, so each background is made before the controls that stand
// on it. The handlers are connected last, when the controls exist and the values set while
// building can no longer set off a handler.
Tseditor::Tseditor() : Form("seditor")
{
    setWindowTitle(kEditorCaption);
    seditorbkgnd = gui::make_component<gui::ImageBox>(*this, this, "seditorbkgnd");
    make_upper_part();
    Panel1 = gui::make_component<gui::Panel>(*this, this, "Panel1");
    Panel1->setGeometry(0, kPanelTop, kWidth, kPanelHeight);
    seditorpanelbkgnd = gui::make_component<gui::ImageBox>(*this, Panel1, "seditorpanelbkgnd");
    make_nation_part();
    make_unit_part();
    connect_handlers();
    connect_unit_handlers();
}

// Lays out four columns, at x 10, 270, 370 and 690. Apart from the close button everything here
// must end above y 250, where Panel1 begins and would cover it.
void Tseditor::make_upper_part()
{
    Label_Scenarios = gui::make_component<gui::Label>(*this, this, "Label_Scenarios");
    place_label(Label_Scenarios, "Scenarios", 10, 6);
    ListBox2 = gui::make_component<QListWidget>(*this, this, "ListBox2");
    ListBox2->setGeometry(10, 24, 250, 210);
    newscenario = gui::make_component<gui::SpeedButton>(*this, this, "newscenario");
    load = gui::make_component<gui::SpeedButton>(*this, this, "load");
    save = gui::make_component<gui::SpeedButton>(*this, this, "save");
    delscenario = gui::make_component<gui::SpeedButton>(*this, this, "delscenario");
    place_button(newscenario, ".\\Graphics\\ui\\buttons\\newscenario.bmp", "New", 270, 24);
    place_button(load, ".\\Graphics\\ui\\buttons\\load.bmp", "Load", 270, 60);
    place_button(save, ".\\Graphics\\ui\\buttons\\save.bmp", "Save", 270, 96);
    place_button(delscenario, ".\\Graphics\\ui\\buttons\\delete.bmp", "Delete", 270, 132);

    place_label(gui::make_component<gui::Label>(*this, this, "Label_Name"), "Scenario Name", 370, 6);
    Edit2 = gui::make_component<QLineEdit>(*this, this, "Edit2");
    Edit2->setGeometry(370, 24, 300, kRowHeight);
    place_label(gui::make_component<gui::Label>(*this, this, "Label_Description"), "Description", 370, 54);
    Memo1 = gui::make_component<gui::Memo>(*this, this, "Memo1");
    Memo1->setGeometry(370, 72, 300, 90);
    place_label(gui::make_component<gui::Label>(*this, this, "Label_Year"), "Start Year", 370, 170);
    Edit3 = gui::make_component<QLineEdit>(*this, this, "Edit3");
    Edit3->setGeometry(370, 188, 100, kRowHeight);
    place_label(gui::make_component<gui::Label>(*this, this, "Label_Month"), "Start Month", 490, 170);
    ComboBox3 = gui::make_component<QComboBox>(*this, this, "ComboBox3");
    ComboBox3->setGeometry(490, 188, 180, kRowHeight);
    fill_combo(ComboBox3, kEditorMonthNames, 12);

    place_label(gui::make_component<gui::Label>(*this, this, "Label_Map"), "New Scenario Map", 690, 6);
    ComboBox6 = gui::make_component<QComboBox>(*this, this, "ComboBox6");
    ComboBox6->setGeometry(690, 24, 225, kRowHeight);
    // Shown while no map is picked, which is the state FormCreate leaves.
    ComboBox6->setPlaceholderText("Select Map Here");
    Image1 = gui::make_component<gui::ImageBox>(*this, this, "Image1");
    Image1->stretch = true;
    Image1->setGeometry(690, 56, 145, 105);
    Image1->setFrameShape(QFrame::Box);
    close_button = gui::make_component<gui::SpeedButton>(*this, this, "close");
    // Centred at x (930 - 88) / 2 = 421 and y 730 - 28 - 8 = 694, which is below the panel's lower
    // edge at 680.
    place_button(close_button, ".\\Graphics\\ui\\buttons\\ok.bmp", "Close", (kWidth - kButtonWidth) / 2,
                 kHeight - kButtonHeight - 8);
    for (QWidget* control : std::initializer_list<QWidget*>{ListBox2, Edit2, Memo1, Edit3, ComboBox3, ComboBox6})
        colour(control);
}

// Positions here count from Panel1's corner, not the window's. The columns start at x 10, 220 and
// 430.
void Tseditor::make_nation_part()
{
    place_label(gui::make_component<gui::Label>(*this, Panel1, "Label_Nation"), "Nation", 10, 4);
    ComboBox1 = gui::make_component<QComboBox>(*this, Panel1, "ComboBox1");
    ComboBox1->setGeometry(10, 22, 200, kRowHeight);
    ComboBox1->setPlaceholderText("Nation List");
    place_label(gui::make_component<gui::Label>(*this, Panel1, "Label_Stats"), "Nation Stats", 10, 52);
    StringGrid1 = gui::make_component<QTableWidget>(*this, Panel1, "StringGrid1");
    StringGrid1->setGeometry(10, 70, 200, 350);
    StringGrid1->setRowCount(kNationGridRows);
    StringGrid1->setColumnCount(2);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Reports typing at once; without it the grid would report a value only when the cell is left,
    // through cellChanged.
    StringGrid1->setItemDelegate(new KeystrokeDelegate(StringGrid1, *this));

    place_label(gui::make_component<gui::Label>(*this, Panel1, "Label_Relations"), "Complete Nation List", 220, 4);
    ListBox1 = gui::make_component<QListWidget>(*this, Panel1, "ListBox1");
    ListBox1->setGeometry(220, 22, 200, 170);
    place_label(gui::make_component<gui::Label>(*this, Panel1, "Label_Status"), "Status", 220, 200);
    ComboBox4 = gui::make_component<QComboBox>(*this, Panel1, "ComboBox4");
    ComboBox4->setGeometry(300, 198, 120, kRowHeight);
    fill_combo(ComboBox4, kStatusNames, kStatusItems);
    const char* captions[4] = {"Alliance Restriction", "Enforced Peace", "Stance", "Access"};
    for (int k = 0; k < 4; ++k) {
        relation_labels[static_cast<std::size_t>(k)] =
            gui::make_component<gui::Label>(*this, Panel1, (std::string("Label_Relation") + std::to_string(k)).c_str());
        // Each label sits two pixels below the top of its control: for k = 2, 228 + 56 = 284
        // beside the stance box at 282. Moving a control means changing this step too.
        place_label(relation_labels[static_cast<std::size_t>(k)], captions[k], 220, 228 + 28 * k);
    }
    CSpinEdit1 = spin(gui::make_component<QSpinBox>(*this, Panel1, "CSpinEdit1"), 0, 999, QRect(360, 226, 60, kRowHeight));
    CSpinEdit2 = spin(gui::make_component<QSpinBox>(*this, Panel1, "CSpinEdit2"), 0, 999, QRect(360, 254, 60, kRowHeight));
    // Stance is the one value here that can be negative. A spin box limits whatever it is given,
    // so a stored value outside the range would be shown as the nearest limit.
    CSpinEdit3 = spin(gui::make_component<QSpinBox>(*this, Panel1, "CSpinEdit3"), -99, 99, QRect(360, 282, 60, kRowHeight));
    ComboBox5 = gui::make_component<QComboBox>(*this, Panel1, "ComboBox5");
    ComboBox5->setGeometry(300, 310, 120, kRowHeight);
    fill_combo(ComboBox5, kAccessNames, kAccessItems);

    place_label(gui::make_component<gui::Label>(*this, Panel1, "Label_Conquered"), "Conquered Major Provinces", 430, 4);
    CheckListBox1 = gui::make_component<gui::CheckListBox>(*this, Panel1, "CheckListBox1");
    CheckListBox1->setGeometry(430, 22, 170, 150);
    for (QWidget* control : std::initializer_list<QWidget*>{ComboBox1, StringGrid1, ListBox1, ComboBox4, ComboBox5})
        colour(control);
    CheckListBox1->set_colours(Qt::white, kControlColour);
}

// Needs the controls the constructor made. Run it before the window is shown, because changing
// window flags hides a visible window.
void Tseditor::FormCreate()
{
    gui::lay_dialog_background(*this, *seditorbkgnd, kWidth, kHeight, ".\\graphics\\ui\\windows\\seditorbkgnd.bmp");
    setWindowFlag(Qt::FramelessWindowHint, false);
    setWindowFlag(Qt::Dialog);
    seditorpanelbkgnd->stretch = true;
    seditorpanelbkgnd->resize(kWidth, kPanelHeight);
    seditorpanelbkgnd->load(".\\graphics\\ui\\windows\\seditorpanelbkgnd.bmp");
    seditorpanelbkgnd->lower();
    const QSize screen = gui::screen_size();
    // On a screen smaller than the window the corner stays at 0, so the title bar can be reached:
    // at 800 wide, (800 - 930) / 2 = -65 becomes 0.
    move(std::max(0, (screen.width() - kWidth) / 2), std::max(0, (screen.height() - kHeight) / 2));

    loading_ = true;
    show_nation_list();
    // Replaces the whole state, so the slot and map lists, which are read from it, are filled
    // afterwards.
    editor_ = make_scenario_editor(is_dev_build());
    show_slot_lines();
    ComboBox6->clear();
    for (const EditorMap& map : editor_.maps) ComboBox6->addItem(QString::fromStdString(map.name));
    // No map is picked in advance; until the user chooses one, newscenarioClick passes -1 as the
    // map.
    ComboBox6->setCurrentIndex(-1);
    loading_ = false;
    // Stays hidden until a scenario has been created or loaded; deleting one hides it again.
    Panel1->hide();
}

// Must bear being run repeatedly, since every show event calls it. The table deletes the old title
// item when a new one takes its cell.
void Tseditor::FormActivate()
{
    const NationGrid titles = editor_nation_grid_titles();
    loading_ = true;
    for (int row = 0; row < kNationGridRows; ++row) {
        auto* title = new QTableWidgetItem(QString::fromStdString(titles[static_cast<std::size_t>(row)]));
        // Enabled alone, without the selectable and editable flags, makes the title a fixed cell.
        title->setFlags(Qt::ItemIsEnabled);
        title->setBackground(kFixedCellColour);
        title->setForeground(Qt::white);
        StringGrid1->setItem(row, 0, title);
    }
    gui::grid_autosize_columns(*StringGrid1);
    // The titles take what they need; the values have the rest.
    StringGrid1->setColumnWidth(0, std::min(StringGrid1->columnWidth(0), StringGrid1->width() - 60));
    loading_ = false;
    const int unit = editor_picked_unit(editor_);
    // With no unit picked, unit_selected keeps whatever it held.
    if (unit == -1) return;
    show_unit(unit);
    unit_selected = unit;
}

// Qt also sends this event when a minimised window is restored, not only after show().
void Tseditor::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormActivate();
}

// The combo boxes' activated, textEdited and itemClicked come from the user only and need no
// guard. valueChanged and cellChanged also follow values set by the program, so their handlers
// check loading_, the grid's inside StringGrid1SetEditText.
void Tseditor::connect_handlers()
{
    newscenario->on_click = [this] { newscenarioClick(); };
    load->on_click = [this] { loadClick(); };
    save->on_click = [this] { saveClick(); };
    delscenario->on_click = [this] { delscenarioClick(); };
    close_button->on_click = [this] { closeClick(); };
    connect(ComboBox6, &QComboBox::activated, this, [this](int) { ComboBox6Change(); });
    connect(Edit3, &QLineEdit::textEdited, this, [this](const QString&) { Edit3Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this](int) { ComboBox3Change(); });
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
    // Fires when a cell's editor is closed with a new text, after the delegate has already
    // reported the keystrokes, and for each item set by the program. Column 0 holds only titles
    // and is passed over.
    connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (column == 1) StringGrid1SetEditText(row, gui::grid_cell(*StringGrid1, row, 1));
    });
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { ListBox1Click(); });
    connect(ComboBox4, &QComboBox::activated, this, [this](int) { ComboBox4Change(); });
    connect(CSpinEdit1, &QSpinBox::valueChanged, this, [this](int value) {
        // The comma joins both calls into one statement, so the caption too is left alone while
        // loading.
        if (!loading_) editor_alliance_ban_changed(editor_, value), show_caption();
    });
    connect(CSpinEdit2, &QSpinBox::valueChanged, this, [this](int value) {
        if (!loading_) editor_enforced_peace_changed(editor_, value), show_caption();
    });
    connect(CSpinEdit3, &QSpinBox::valueChanged, this, [this](int value) {
        if (!loading_) editor_stance_changed(editor_, value), show_caption();
    });
    connect(ComboBox5, &QComboBox::activated, this, [this](int index) {
        editor_access_picked(editor_, index);
        show_caption();
    });
    CheckListBox1->on_click = [this] { CheckListBox1Click(); };
}

// The nations of the scenario held; the picked one stays picked while the
// scenario has it.
void Tseditor::show_nation_list()
{
    // The former value is put back rather than false: FormCreate calls this while it is itself
    // loading, and clearing the flag here would end that too early.
    const bool loading = loading_;
    loading_ = true;
    ComboBox1->clear();
    for (const std::string& name : editor_nation_list()) ComboBox1->addItem(QString::fromStdString(name));
    // findText gives -1 when the scenario lacks the nation, which leaves the list with no line
    // picked.
    ComboBox1->setCurrentIndex(ComboBox1->findText(QString::fromStdString(editor_.nation_name)));
    loading_ = loading;
}

void Tseditor::show_caption() { setWindowTitle(QString::fromStdString(editor_.caption)); }

void Tseditor::show_slot_lines()
{
    // Clearing the list loses the picked row, so it is read first and set again; the next save,
    // load or delete then still means the same slot.
    const int row = ListBox2->currentRow();
    ListBox2->clear();
    for (const std::string& line : editor_.slot_lines) ListBox2->addItem(QString::fromStdString(line));
    ListBox2->setCurrentRow(row);
}

// Needs no loading_: setText does not emit textEdited and setCurrentIndex does not emit activated,
// so showing a loaded year does not run Edit3Change and its availability question.
void Tseditor::show_header(const EditorHeaderView& header)
{
    Edit2->setText(QString::fromStdString(header.name));
    Memo1->setPlainText(QString::fromStdString(header.description));
    Edit3->setText(QString::fromStdString(header.start_year));
    ComboBox3->setCurrentIndex(header.start_month);
}

// The overlays are redrawn even when there is no map window to refresh.
void Tseditor::redraw_map()
{
    redraw_map_overlays();
    if (TMap* map = shell_windows().Map) map->refresh_map();
}

// The rows are passed on as they are, -1 when nothing is picked. Unless the outcome is done, the
// form keeps showing what it showed.
void Tseditor::newscenarioClick()
{
    const EditorSlotOutcome outcome = editor_new_scenario(editor_, ListBox2->currentRow(), ComboBox6->currentIndex());
    if (!outcome.done) return;
    show_header(outcome.header);
    show_slot_lines();
    show_nation_list();
    Panel1->show();
}

void Tseditor::loadClick()
{
    const EditorSlotOutcome outcome = editor_load_scenario(editor_, ListBox2->currentRow());
    if (!outcome.done) return;
    show_header(outcome.header);
    show_nation_list();
    redraw_map();
    Panel1->show();
    show_caption();
}

void Tseditor::saveClick()
{
    // The values must follow the field order of EditorHeaderView; the first three are all strings,
    // so a swap would compile unnoticed. The year is handed over as typed, not as a number.
    const EditorHeaderView typed{Edit2->text().toStdString(), Memo1->toPlainText().toStdString(),
                                 Edit3->text().toStdString(), ComboBox3->currentIndex()};
    if (!editor_save_scenario(editor_, ListBox2->currentRow(), typed).done) return;
    show_slot_lines();
    show_caption();
}

void Tseditor::delscenarioClick()
{
    if (!editor_delete_scenario(editor_, ListBox2->currentRow()).done) return;
    show_slot_lines();
    Panel1->hide();
}

// Only hides the window: editor_ and the controls keep their contents, and the next showing starts
// from them.
void Tseditor::closeClick()
{
    hide();
    if (TMap* map = shell_windows().Map) map->update_nation_panels();
    redraw_map();
}

void Tseditor::ComboBox6Change()
{
    const std::string picture = editor_map_preview(editor_, ComboBox6->currentIndex());
    // An empty path is not tried at all. Either failure clears the box, so the preview of the map
    // picked before does not stay beside the new choice.
    if (picture.empty() || !Image1->load(picture)) Image1->clear();
}

// Runs at every keystroke, so the offer to reset dates depends on editor_start_year_typed
// accepting the text; a half-typed year it turns down only updates the caption.
void Tseditor::Edit3Change()
{
    if (editor_start_year_typed(editor_, Edit3->text().toStdString()))
        editor_offer_availability_reset(Edit3->text().toInt());
    show_caption();
}

void Tseditor::ComboBox3Change()
{
    editor_start_month_picked(editor_, ComboBox3->currentText().toStdString());
    show_caption();
}

void Tseditor::ComboBox1Change()
{
    const int nation = editor_pick_nation(editor_, ComboBox1->currentText().toStdString());
    // For -1 the grid, units and relations on show are left as they were.
    if (nation == -1) return;
    show_nation_grid(nation);
    show_unit_list();
    // The new nation's list starts with no line picked, since a row number from the former list
    // would mean another relation.
    show_relations(nation, -1);
}

void Tseditor::show_nation_grid(int nation)
{
    const NationGrid values = editor_nation_grid_values(nation);
    // Setting an item emits cellChanged. Without the flag, the first row filled would send the
    // grid back as an edit, mixing the new nation's first value with the former nation's remaining
    // rows, and store it for the new nation.
    loading_ = true;
    for (int row = 0; row < kNationGridRows; ++row)
        StringGrid1->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(values[static_cast<std::size_t>(row)])));
    loading_ = false;
}

// Reached from the delegate at each keystroke and from cellChanged when the cell is left, so the
// same text may be handed over twice.
void Tseditor::StringGrid1SetEditText(int row, const QString& text)
{
    if (loading_ || row < 0 || row >= kNationGridRows) return;
    NationGrid values;
    for (int r = 0; r < kNationGridRows; ++r) values[static_cast<std::size_t>(r)] = gui::grid_cell(*StringGrid1, r, 1).toStdString();
    // While a cell is being typed in, the table still holds its old text, so the typed text
    // replaces what was just read for that row.
    values[static_cast<std::size_t>(row)] = text.toStdString();
    // The whole grid goes with each edit. Typing 12 into an empty cell hands over 1 and then 12,
    // and the caption is renewed only when the call reports true.
    if (editor_nation_grid_typed(editor_, values, values[static_cast<std::size_t>(row)])) show_caption();
}

void Tseditor::show_relations(int nation, int keep_line)
{
    ListBox1->clear();
    for (const std::string& line : editor_fill_relation_list(nation)) ListBox1->addItem(QString::fromStdString(line));
    // Restores the highlight without running ListBox1Click, which answers only a user's click; the
    // controls beside the list keep their values.
    ListBox1->setCurrentRow(keep_line);
    // Filled by the call below in step with the provinces: ticks[i] belongs to provinces[i].
    std::vector<int> ticks;
    const std::vector<std::string> provinces = editor_fill_conquered_provinces(nation, ticks);
    CheckListBox1->set_items(provinces, ticks, -1);
}

void Tseditor::ListBox1Click()
{
    const QListWidgetItem* line = ListBox1->currentItem();
    if (line == nullptr) return;
    const RelationPanelView view = editor_show_relation(editor_, line->text().toStdString());
    if (!view.found) return;
    // For the nation's own line the controls stay shown or hidden as they were. Otherwise the
    // restriction, peace, stance and access controls appear with their labels only for a major
    // power; the status box is not touched.
    if (!view.same_nation) {
        for (QWidget* control : std::initializer_list<QWidget*>{CSpinEdit1, CSpinEdit2, CSpinEdit3, ComboBox5})
            control->setVisible(view.listed_is_major);
        for (gui::Label* label : relation_labels) label->setVisible(view.listed_is_major);
    }
    // The spin boxes emit valueChanged when set; without the flag, merely clicking a line would
    // store its values as edits and change the caption.
    loading_ = true;
    // A status of -1 leaves the box on its former item, and access below is treated the same way.
    if (view.status != -1) ComboBox4->setCurrentIndex(view.status);
    CSpinEdit1->setValue(view.alliance_ban);
    CSpinEdit2->setValue(view.enforced_peace);
    if (view.listed_is_major) CSpinEdit3->setValue(view.stance);
    if (view.access != -1) ComboBox5->setCurrentIndex(view.access);
    loading_ = false;
}

void Tseditor::ComboBox4Change()
{
    // Read before show_relations clears the list; it is given back there so that the same relation
    // stays picked after its status changes.
    const int line = ListBox1->currentRow();
    editor_relation_status_picked(editor_, ComboBox4->currentIndex());
    show_caption();
    const int nation = editor_picked_nation(editor_);
    if (nation != -1) show_relations(nation, line);
}

// Only the current line is sent, as the province's name and its tick; the other lines are not
// compared or written.
void Tseditor::CheckListBox1Click()
{
    const QListWidgetItem* line = CheckListBox1->currentItem();
    if (line == nullptr) return;
    editor_conquered_province_clicked(editor_, line->text().toStdString(), line->checkState() == Qt::Checked);
}

}  // namespace ardensk
