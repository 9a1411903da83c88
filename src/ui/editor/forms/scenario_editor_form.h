// Tseditor: the scenario editor's window beside the map: the slot list,
// its commands and the scenario's header above; the nation grid, relations,
// provinces and the unit panel on the lower panel. Every handler hands its
// control's value to the editor's twins and shows what they return.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <array>
#include <functional>

#include "platform/gui/check_list_box.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/editor/editor_slots.h"
#include "ui/editor/scenario_editor.h"

class QMenu;

namespace ardensk {

// The unit list: a drop-down list that also reports a double click or a
// right click, which pop up the unit menu.
class EditorUnitList : public QComboBox {
public:
    explicit EditorUnitList(QWidget* parent = nullptr) : QComboBox(parent) {}
    std::function<void()> on_menu;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class Tseditor : public gui::Form {
public:
    Tseditor();

    /// Creation: pictures, colours, the nation list, the slot list, the map
    /// list; the lower panel hidden.
    void FormCreate();
    /// Each showing: the grid's titles and the picked unit shown again.
    void FormActivate();

    const ScenarioEditor& state() const { return editor_; }

    /// A cell of the nation grid's value column typed into, `text` its new
    /// text: the grid is written back when the text ends in a digit or '.'.
    void StringGrid1SetEditText(int row, const QString& text);

    gui::ImageBox* seditorbkgnd = nullptr;       ///< the window's background
    gui::Label* Label_Scenarios = nullptr;       ///< "Scenarios"
    QListWidget* ListBox2 = nullptr;             ///< the slot list
    gui::SpeedButton* newscenario = nullptr;     ///< "New"
    gui::SpeedButton* load = nullptr;            ///< "Load"
    gui::SpeedButton* save = nullptr;            ///< "Save"
    gui::SpeedButton* delscenario = nullptr;     ///< "Delete"
    QLineEdit* Edit2 = nullptr;                  ///< scenario name
    gui::Memo* Memo1 = nullptr;                  ///< description
    QLineEdit* Edit3 = nullptr;                  ///< start year
    QComboBox* ComboBox3 = nullptr;              ///< start month
    QComboBox* ComboBox6 = nullptr;              ///< the map of a new scenario
    gui::ImageBox* Image1 = nullptr;             ///< the map's preview
    gui::SpeedButton* close_button = nullptr;    ///< "close"

    gui::Panel* Panel1 = nullptr;                ///< the lower panel
    gui::ImageBox* seditorpanelbkgnd = nullptr;  ///< its background
    QComboBox* ComboBox1 = nullptr;              ///< the nation list
    QTableWidget* StringGrid1 = nullptr;         ///< the nation grid
    QListWidget* ListBox1 = nullptr;             ///< the relation list
    QComboBox* ComboBox4 = nullptr;              ///< status
    QSpinBox* CSpinEdit1 = nullptr;              ///< alliance restriction
    QSpinBox* CSpinEdit2 = nullptr;              ///< enforced peace
    QSpinBox* CSpinEdit3 = nullptr;              ///< stance
    QComboBox* ComboBox5 = nullptr;              ///< access
    gui::CheckListBox* CheckListBox1 = nullptr;  ///< conquered major provinces
    EditorUnitList* ComboBox2 = nullptr;         ///< the unit list
    QLineEdit* Edit4 = nullptr;                  ///< unit name
    QLineEdit* Edit1 = nullptr;                  ///< location and date entry
    std::array<QSpinBox*, 8> current{};          ///< gd, inf, mil, cav, art, hvy, lt, trn
    std::array<QSpinBox*, 8> maximum{};          ///< maxgd .. maxtrn
    std::array<gui::Label*, 8> factor_labels{};  ///< "Guard" .. "Transport"
    std::array<QSpinBox*, 4> ratings{};          ///< tr, sr, tmr, move
    std::array<gui::Label*, 4> rating_labels{};  ///< "TR", "SR", "TMR", "Move"
    gui::Label* current_heading = nullptr;       ///< "Current Factors"
    gui::Label* maximum_heading = nullptr;       ///< "Max Factors"
    gui::Label* attribute_label = nullptr;       ///< "Attribute"
    QComboBox* ComboBox7 = nullptr;              ///< attribute
    gui::Label* homes_label = nullptr;           ///< "Home Provinces"
    gui::CheckListBox* CheckListBox2 = nullptr;  ///< home provinces
    std::array<gui::Label*, 4> relation_labels{};  ///< "Alliance Restriction", "Enforced Peace", "Stance", "Access"
    gui::SpeedButton* placeonmap = nullptr;      ///< "Place On Map"
    gui::SpeedButton* placeinready = nullptr;    ///< "Place In Ready"
    gui::SpeedButton* placeoutofgame = nullptr;  ///< "Place Out Of Game"
    gui::SpeedButton* placeinreserve = nullptr;  ///< "Place In Reserve"
    QMenu* PopupMenu1 = nullptr;                 ///< the unit list's menu

private:
    void make_upper_part();
    void make_nation_part();
    void make_unit_part();
    void connect_handlers();
    void connect_unit_handlers();

    void newscenarioClick();
    void loadClick();
    void saveClick();
    void delscenarioClick();
    void closeClick();
    void ComboBox6Change();
    void Edit3Change();
    void ComboBox3Change();
    void ComboBox1Change();
    void ListBox1Click();
    void ComboBox4Change();
    void CheckListBox1Click();
    void ComboBox2Change();
    void CheckListBox2Click();
    void create_item_click(int item);
    void DeleteCurrentUnit1Click();
    void placeonmapClick();
    void place_off_map_click(int location);
    void Edit1KeyDown();

    void show_header(const EditorHeaderView& header);
    void show_nation_list();
    void show_caption();
    void show_slot_lines();
    void show_nation_grid(int nation);
    void show_relations(int nation, int keep_line);
    void show_unit_list();
    void arrange_unit_panel(int unit);
    void show_unit(int unit);
    void redraw_map();

protected:
    // The editor comes back beside the map (after a unit was placed there)
    // showing the picked unit where it now stands.
    void showEvent(QShowEvent* event) override;

private:
    ScenarioEditor editor_;
    bool loading_ = false;  // values set by the program, not typed: nothing is stored
};

}  // namespace ardensk
