// The developer dialog's command and report buttons with the boxes beside
// them: made, put in place and tied to the commands and reports.
#include <QEvent>
#include <QMouseEvent>

#include "model/headlines/debug_log.h"
#include "model/session/map_selection.h"
#include "platform/gui/file_dialogs.h"
#include "ui/developer_dialog_commands.h"
#include "ui/developer_dialog_reports.h"
#include "ui/forms/developer_dialog_form.h"
#include "ui/forms/developer_dialog_places.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/move_order_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

namespace {

using namespace developer_places;

// Passes a double click on a list box to its action.
class DoubleClickWatch : public QObject {
public:
    // The watched widget becomes the watch's parent, so Qt deletes the two together and the code
    // that creates a watch need not keep it. The action is a plain function pointer, which only a
    // lambda without captures converts to; that is why the dialog is handed over separately and
    // must outlive the watch.
    DoubleClickWatch(QObject* watched, void (*action)(TCheater&), TCheater& dialog)
        : QObject(watched), action_(action), dialog_(dialog)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The action runs first, and the base class then returns false, so the widget still gets
        // its double click.
        if (event->type() == QEvent::MouseButtonDblClick) action_(dialog_);
        return QObject::eventFilter(watched, event);
    }

private:
    void (*action_)(TCheater&);
    TCheater& dialog_;
};

// A caption beside a box; labels of their own with no name of the dialog.
void caption_at(QWidget* parent, const char* caption, QRect where)
{
    // Owned by the parent widget through Qt; no member of the dialog points to it.
    auto* label = new gui::Label(parent);
    // The prefix keeps these names apart from the dialog's own components: the caption "Qty"
    // becomes "caption_Qty".
    label->setObjectName(QString("caption_") + caption);
    place_label(label, caption, where);
}

// Buttons, boxes and captions share a height of 26, which leaves 6 pixels between rows set 32
// apart, such as those at 96, 128 and 160.
QRect at(int left, int top, int width) { return QRect(left, top, width, 26); }

// Boxes are passed on as typed, so the functions called receive the raw text, including an empty
// string from an empty box.
std::string text(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

// Has to run before the layout and both connect methods, which use these pointers without checking
// them. UnitGroup and AreaGroup must be there already, because some controls are made as their
// children.
void TCheater::make_command_controls()
{
    auto button = [this](const char* name) { return gui::make_component<gui::SpeedButton>(*this, this, name); };
    auto edit = [this](QWidget* parent, const char* name) {
        return gui::make_component<QLineEdit>(*this, parent, name);
    };
    ComboBox1 = gui::make_component<QComboBox>(*this, this, "ComboBox1");
    Edit2 = edit(this, "Edit2");
    Edit3 = edit(this, "Edit3");
    Button3 = button("Button3");
    Button13 = button("Button13");
    Edit4 = edit(this, "Edit4");
    Edit5 = edit(this, "Edit5");
    Button10 = button("Button10");
    Edit8 = edit(this, "Edit8");
    Button14 = button("Button14");
    Button15 = button("Button15");
    Button21 = button("Button21");
    Button22 = button("Button22");
    Button23 = button("Button23");
    Edit13 = edit(this, "Edit13");
    Button24 = button("Button24");
    ComboBox4 = gui::make_component<QComboBox>(*this, this, "ComboBox4");
    Button26 = button("Button26");
    Button4 = button("Button4");
    Button5 = button("Button5");
    // The parent is the group and not the dialog, so these buttons move, hide and show with it.
    Button7 = gui::make_component<gui::SpeedButton>(*this, UnitGroup, "Button7");
    Button43 = gui::make_component<gui::SpeedButton>(*this, UnitGroup, "Button43");
    Edit18 = edit(UnitGroup, "Edit18");
    Edit23 = edit(UnitGroup, "Edit23");
    Button29 = button("Button29");
    Edit20 = edit(this, "Edit20");
    Button19 = button("Button19");
    Button39 = button("Button39");
    Button45 = button("Button45");
    Button16 = button("Button16");
    Button34 = button("Button34");
    Edit24 = edit(this, "Edit24");
    Button20 = button("Button20");
    Button25 = button("Button25");
    Button8 = button("Button8");
    Edit19 = edit(this, "Edit19");
    Label32 = gui::make_component<gui::Label>(*this, this, "Label32");
    Button9 = button("Button9");
    Button30 = button("Button30");
    Button32 = button("Button32");
    Button33 = gui::make_component<gui::SpeedButton>(*this, AreaGroup, "Button33");
    Button36 = button("Button36");
    Edit12 = edit(this, "Edit12");
    Button40 = button("Button40");
    Button44 = button("Button44");
    Button17 = button("Button17");
}

// Positions count from the corner of each control's parent. Most belong to the dialog itself, but
// the controls made in UnitGroup and AreaGroup are placed within their group, which is why their
// coordinates are small and seem to overlap others.
void TCheater::lay_out_commands()
{
    // Beside the nation list and under it, on the left.
    place_button(Button22, "Mark", at(180, 96, 60));
    place_button(Button20, "Print Out Supply Grid", at(246, 96, 154));
    place_button(Button44, "$/Men Report", at(406, 96, 94));
    // The order of the items matters: the row index itself is what Change Player Type passes on
    // and what ComboBox2Change selects.
    for (const char* type : kDeveloperPlayerTypeItems) ComboBox4->addItem(type);
    ComboBox4->setGeometry(at(10, 128, 160));
    place_button(Button26, "Change Player Type", at(180, 128, 150));
    place_button(Button4, "Purchase Units", at(336, 128, 120));
    Edit19->setGeometry(at(10, 160, 160));
    place_button(Button8, "Get Minor Mod", at(180, 160, 120));
    // Stands at 0 until Get Minor Mod writes its result here.
    place_label(Label32, "0", at(310, 160, 60));
    place_button(Button45, "Make Human game", at(10, 192, 160));
    place_button(Button15, "Sue For Peace", at(180, 192, 120));
    // Placed within AreaGroup, whose child this button is.
    place_button(Button33, "Determine Owner", at(250, 48, 140));
    // The unit group's move and delete.
    place_button(Button43, "Moveto-->", at(186, 52, 80));
    caption_at(UnitGroup, "Area", at(272, 52, 34));
    Edit18->setGeometry(at(308, 52, 40));
    caption_at(UnitGroup, "Loc", at(354, 52, 28));
    Edit23->setGeometry(at(384, 52, 36));
    place_button(Button7, "Delete", at(426, 52, 66));
    // Builds, points and surrender under the phase and nation.
    for (const char* type : kDeveloperFactorItems) ComboBox1->addItem(type);
    // Both build buttons pass on the row index of this list, so its items must keep the order the
    // build commands expect.
    ComboBox1->setGeometry(at(10, 446, 120));
    caption_at(this, "Qty", at(140, 446, 34));
    Edit2->setGeometry(at(176, 446, 44));
    caption_at(this, "Turn Ready", at(228, 446, 84));
    Edit3->setGeometry(at(314, 446, 44));
    place_button(Button3, "Add Naval Builds", at(10, 478, 140));
    place_button(Button13, "Add Land Builds", at(160, 478, 140));
    place_button(Button9, "Get Nation RGB", at(310, 478, 140));
    caption_at(this, "GPs", at(10, 510, 34));
    Edit4->setGeometry(at(46, 510, 50));
    caption_at(this, "Nation", at(104, 510, 50));
    Edit5->setGeometry(at(156, 510, 50));
    place_button(Button10, "Add GPs", at(214, 510, 90));
    caption_at(this, "Surrendering Nation", at(10, 542, 150));
    Edit8->setGeometry(at(162, 542, 50));
    place_button(Button14, "Execute Surrender", at(220, 542, 150));
    // The file buttons along the top of the right half.
    place_button(Button40, "Find Clone", at(520, 10, 115));
    // Each step of 121 is a button of 115 and a gap of 6, so the fourth button, at 883, ends at
    // 998.
    place_button(Button19, "Create PBEM", at(641, 10, 115));
    place_button(Button30, "Load PBEM", at(762, 10, 115));
    place_button(Button32, "Load Battle", at(883, 10, 115));
    // The run and file column.
    place_button(Button17, "View PBEM Loads", at(520, 46, 160));
    place_button(Button16, "CLR PBEM Loads", at(520, 78, 160));
    // Rows of this column that pair a box with a button still end at 680 like the full buttons:
    // 520 + 60, a gap of 4, then 96.
    Edit24->setGeometry(at(520, 110, 60));
    place_button(Button34, "Set DB VER", at(584, 110, 96));
    place_button(Button21, "Run Lapse Code", at(520, 142, 160));
    caption_at(this, "Side", at(520, 174, 38));
    Edit12->setGeometry(at(560, 174, 32));
    place_button(Button36, "Run Pursuit", at(596, 174, 84));
    place_button(Button23, "Run Economy", at(520, 206, 160));
    caption_at(this, "Nation Number", at(520, 238, 104));
    Edit13->setGeometry(at(626, 238, 54));
    place_button(Button24, "Move Order", at(520, 270, 160));
    place_button(Button25, "View ClipBoard", at(520, 302, 160));
    place_button(Button5, "Roll PBEM Die", at(520, 334, 160));
    // Under the log.
    place_button(Button29, "Zoom To", at(kLogLeft, 640, 80));
    Edit20->setGeometry(at(kLogLeft + 86, 640, 60));
    // Measured from the dialog's right edge, which leaves a margin of 10 pixels.
    place_button(Button39, "CLR Text", at(kWidth - 120, 640, 110));
}

// The row number serves as the nation's number, so the rows must stand in nation order. With
// nothing chosen it is -1, and the commands receive that value unchanged.
int TCheater::chosen_nation() const { return ComboBox2->currentIndex(); }

// Shows the newly chosen nation's present player type. This only moves the selection; the type
// changes when Change Player Type is pressed.
void TCheater::ComboBox2Change() { ComboBox4->setCurrentIndex(developer_player_type_item(chosen_nation())); }

// The handlers read the boxes and lists at the moment of the click, not when they are connected.
// Only the commands followed by show_log refresh the log here.
void TCheater::connect_commands()
{
    Button3->on_click = [this] { developer_add_naval_builds(ComboBox1->currentIndex(), text(Edit2), text(Edit3)); };
    Button13->on_click = [this] { developer_add_land_builds(ComboBox1->currentIndex(), text(Edit2), text(Edit3)); };
    Button10->on_click = [this] { developer_add_gps(text(Edit4), text(Edit5)); };
    Button14->on_click = [this] {
        if (TMap* map = shell_windows().Map) {
            redraw_map_overlays();
            map->refresh_map();
        }
        // The dialog closes only when the command returns true; otherwise it stays open with the
        // entry still in the box.
        if (developer_execute_surrender(text(Edit8))) close_modal(gui::MODAL_OK);
    };
    Button15->on_click = [this] {
        developer_sue_for_peace(chosen_nation());
        show_log();
    };
    Button21->on_click = [this] {
        developer_run_lapse_code(chosen_nation());
        show_log();
    };
    Button22->on_click = [this] { developer_mark_nation(chosen_nation()); };
    new DoubleClickWatch(ComboBox3, [](TCheater& d) { developer_mark_unit(d.ComboBox3->currentIndex()); }, *this);
    new DoubleClickWatch(ComboBox2, [](TCheater& d) { developer_clear_interactions(d.chosen_nation()); }, *this);
    Button23->on_click = [this] {
        developer_run_economy();
        show_log();
    };
    Button24->on_click = [this] {
        const int index = developer_move_order(text(Edit13), text(Edit1));
        // A negative index means there is no order to show, and the closing call below is skipped
        // as well.
        if (index < 0) return;
        // The cast gives null both when no such window is found and when it is of another type, so
        // showing it is optional. The closing call after it runs either way once an index was
        // given.
        if (auto* order = dynamic_cast<Tselectmove*>(find_shell_window("selectmove"))) order->show_for(index);
        developer_move_order_closed();
    };
    Button26->on_click = [this] { developer_change_player_type(chosen_nation(), ComboBox4->currentIndex()); };
    Button4->on_click = [this] { developer_purchase_units(chosen_nation()); };
    Button5->on_click = [] { developer_roll_pbem_die(); };
    Button7->on_click = [] { developer_delete_unit(); };
    // The unit is passed as the row index of its list, which is -1 when none is picked.
    Button43->on_click = [this] { developer_move_unit_to(ComboBox3->currentIndex(), text(Edit18), text(Edit23)); };
    Button29->on_click = [this] {
        const int area = developer_zoom_area(text(Edit20));
        // Needs both a map window and an area number that is not negative; otherwise the press
        // does nothing.
        if (TMap* map = shell_windows().Map; map != nullptr && area >= 0) map->select_map_area(0, area);
    };
    Button19->on_click = [this] { developer_create_pbem(chosen_nation()); };
    Button39->on_click = [] { developer_clear_text(); };
    Button45->on_click = [] { developer_make_human_game(); };
    Button16->on_click = [] { developer_clear_pbem_loads(); };
    Button34->on_click = [this] { developer_set_db_version(text(Edit24)); };
}

void TCheater::connect_reports()
{
    // Wraps a report so that the log is shown after it has run. The action is captured by value
    // because this method's locals are gone by the time of a click, and it is given the dialog as
    // an argument so that the lambdas below need no captures.
    auto report = [this](gui::SpeedButton* button, auto run) {
        button->on_click = [this, run] {
            run(*this);
            show_log();
        };
    };
    report(Button20, [](TCheater& d) { developer_supply_grid_report(d.chosen_nation()); });
    report(Button25, [](TCheater&) { developer_clipboard_report(); });
    // Connected without the wrapper since the result goes to a label, not to the log.
    Button8->on_click = [this] {
        Label32->set_caption(std::to_string(developer_minor_mod(chosen_nation(), text(Edit19))));
    };
    // The button shows the answer as its own caption, which replaces "Get Nation RGB" from the
    // first press on.
    Button9->on_click = [this] { Button9->set_caption(developer_nation_rgb()); };
    // Cancelling the file dialog yields no path, so nothing is loaded, though the wrapper still
    // shows the log. Load Battle below works the same way with its own file type and folder.
    report(Button30, [](TCheater& d) {
        if (const auto path = gui::open_file_dialog(&d, {"Load PBEM", "PBEM Files|*.pbm", "pbm", ".\\Commin"}))
            developer_load_pbem_report(*path);
    });
    report(Button32, [](TCheater& d) {
        if (const auto path = gui::open_file_dialog(&d, {"Load Battle", "Battle Files|*.battle", "battle", ".\\Battles"}))
            developer_load_battle_report(*path);
    });
    report(Button33, [](TCheater&) { developer_determine_owner(); });
    // The side is read from its box on each press and goes to the report as text.
    report(Button36, [](TCheater& d) { developer_pursuit_report(text(d.Edit12)); });
    report(Button40, [](TCheater&) { developer_find_clone_report(); });
    report(Button44, [](TCheater& d) { developer_money_men_report(d.chosen_nation()); });
    report(Button17, [](TCheater&) { developer_pbem_loads_report(); });
}

}  // namespace ardensk
