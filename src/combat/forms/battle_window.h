// The battle window (Tcombatscr): the battle field drawn from the screen
// layout "wqmlcombat" or "Scombat", the chit lists, the log, the continue,
// pursuit, guard and reinforcement buttons and the troop-type buttons. Its
// handlers (battle_window_events.cpp) call the headless step machine, battle
// input and view and show what they give; the program's host shows it
// modally over the map.
#pragma once

#include <string>
#include <vector>

#include "combat/forms/battle_pictures.h"
#include "platform/gui/form.h"

class QComboBox;
class QMenu;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace ardensk {

class Tcombatscr : public gui::Form {
public:
    explicit Tcombatscr(QWidget* parent = nullptr);

    /// Shows the battle (area, slot) on its layout at the current step.
    void open_battle(int area, int slot);

    /// Redraws the battle field from the layout.
    void refresh_battle_screen();
    /// Rewrites the layout's text fields from the battle and combat block.
    void refresh_battle_fields();
    /// Caption, controls and their places for the step.
    void show_combat_step(int step);

    /// Clicks on the battle field: button 1 left, 2 right; field pixels.
    void CombatfieldMouseDown(int button, int x, int y);
    /// Double clicks on the field: in steps 2 and 3 the picked unit joins or
    /// leaves its side's outflanking group.
    void CombatfieldDblClick();
    /// The chit lists' choice: the attack (1) and defence (2) chit.
    void ComboBox1Change();
    void ComboBox2Change();
    /// Selects troop type n - 1 for the casualty picks (buttons 1..8).
    void SpeedButtonClick(int n);
    /// The buttons: the guard all in (1), pursuit (2), continue (3), the
    /// guard in support (4) and the reinforcements (5).
    void combatbutton1Click();
    void combatbutton2Click();
    void combatbutton3Click();
    void combatbutton4Click();
    void combatbutton5Click();
    /// A double click on the panel: in a developer build the battle ends
    /// at once and is concluded; nothing otherwise.
    void Panel1DblClick();
    /// The window may close only once the battle is over or handed over
    /// (step 14 or 15), or concluded by the continue button.
    bool FormCloseQuery() const;
    /// True once the continue button has ended the battle in hand.
    bool battle_closed() const { return battle_closed_; }
    /// The field, chit and result pictures the window paints.
    const BattlePictures& pictures() const { return pictures_; }

    /// Lines of the step captions, by step.
    std::vector<std::string> step_captions;

    QWidget* Combatfield = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLabel* Label25 = nullptr;          ///< the day of the battle
    QLabel* Label1 = nullptr;           ///< the attacker's guard commitment
    QLabel* Label2 = nullptr;           ///< the defender's guard commitment
    QMenu* reinforcement_menu = nullptr;  ///< the units the reinforcement button offers
    QLabel* attackdiagram = nullptr;   ///< the attacker's chit or result
    QLabel* defensediagram = nullptr;  ///< the defender's chit or result
    QPushButton* combatbutton[5] = {};   ///< combatbutton1 .. combatbutton5
    QToolButton* SpeedButton[8] = {};    ///< SpeedButton1 .. SpeedButton8, troop types 0..7

protected:
    /// Refuses the close (also the system close command) before step 14.
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// The map inside the field: the log hidden, the panel's controls
    /// disabled and the map centred on the battle's area.
    void show_map_in_field();
    void set_panel_enabled(bool enabled);
    void apply_casualty_buttons();
    void fill_log();
    void show_diagrams(const struct BattleStepView& view);
    /// Applies the controls' visibility and places that the view changes.
    void apply_controls(const struct BattleStepView& view);
    void chit_list_changed(int side, QComboBox* list);
    void guard_button(int commitment);
    void battle_closes();
    void offer_reinforcements(const std::vector<int>& units);

    BattlePictures pictures_;
    int area_ = -1;
    int slot_ = 0;
    bool battle_closed_ = false;  ///< the continue button ended the battle in hand
};

/// Fights the prepared battle [area][slot] in a new battle window shown
/// modally, with the step captions of its kind; the window's modal result.
int fight_battle_in_window(int area, int slot);

}  // namespace ardensk
