// Tpbemadmin: the host's administration menu of a game between machines:
// the seat grid with the selected seat's edits, the turn tools (play with
// the computer, skip), backups, replacing a player, points, money and
// manpower, and the direct corrections of relations and units.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <array>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/small_controls.h"

namespace ardensk {

class Tpbemadmin : public gui::Form {
public:
    explicit Tpbemadmin(QWidget* parent = nullptr);

    void FormActivate();
    void StringGrid1SelectCell(int row);
    void Edit1Change();
    void Edit3Change();
    void ComboBox2Change();
    void SpeedButton1Click();  ///< OK
    void SpeedButton2Click();  ///< play the current phase with the computer
    void SpeedButton3Click();  ///< replace a player
    void SpeedButton4Click();  ///< create backups
    void SpeedButton5Click();  ///< skip the current nation's phase
    void SpeedButton6Click();  ///< add political points
    void SpeedButton7Click();  ///< add money
    void pbemadminbuttonaddmanpowerClick();
    void ComboBox1Change();
    void ComboBox3Change();
    void CheckBox1Click();
    void ComboBox4Change();
    void CSpinEditChange(int edit);
    void SpeedButton8Click();   ///< create a garrison
    void SpeedButton9Click();   ///< take the unit off the board
    void SpeedButton10Click();  ///< place the unit

    gui::ImageBox* pbemadminbkgnd = nullptr;
    gui::Label* Title = nullptr;           ///< "PBEM / IP Administration Menu"
    QTableWidget* StringGrid1 = nullptr;   ///< one row per major power's seat
    QLineEdit* Edit4 = nullptr;            ///< the selected nation (read-only)
    QLineEdit* Edit1 = nullptr;            ///< the seat's name
    QComboBox* ComboBox2 = nullptr;        ///< the seat's type
    QLineEdit* Edit3 = nullptr;            ///< the seat's address
    QLineEdit* Edit2 = nullptr;            ///< political points to add
    QLineEdit* Edit5 = nullptr;            ///< money to add
    QLineEdit* Edit6 = nullptr;            ///< manpower to add
    QComboBox* ComboBox1 = nullptr;        ///< the other nation
    QComboBox* ComboBox3 = nullptr;        ///< the relation to set
    gui::CheckBox* CheckBox1 = nullptr;    ///< "Unit Free Moves"
    QComboBox* ComboBox4 = nullptr;        ///< the units
    std::array<QSpinBox*, 5> CSpinEdit{};  ///< CSpinEdit1..5: current factors
    std::array<gui::Label*, 5> FactorLabel{};  ///< Label12..16: their captions
    gui::SpeedButton* SpeedButton1 = nullptr;
    gui::SpeedButton* SpeedButton2 = nullptr;
    gui::SpeedButton* SpeedButton3 = nullptr;
    gui::SpeedButton* SpeedButton4 = nullptr;
    gui::SpeedButton* SpeedButton5 = nullptr;
    gui::SpeedButton* SpeedButton6 = nullptr;
    gui::SpeedButton* SpeedButton7 = nullptr;
    gui::SpeedButton* pbemadminbuttonaddmanpower = nullptr;
    gui::SpeedButton* SpeedButton8 = nullptr;
    gui::SpeedButton* SpeedButton9 = nullptr;
    gui::SpeedButton* SpeedButton10 = nullptr;

private:
    void lay_out();
    void fill_player_grid();
    void fill_player_row(int row);
    void show_player_type(int row);
    void fill_relation_items();
    void show_relation();
    void fill_unit_combo(int chosen);
    void show_unit_tools();
    void show_garrison_button();
    void after_turn_tool();
    int chosen_unit() const;
    // True while the controls are filled from the game, so that their
    // change signals do not write back.
    bool filling_ = false;
};

}  // namespace ardensk
