/*
 * Plays battles in the battle window by clicking its widgets, so that tests run the window's own
 * handlers. One call of play makes one move: it records the step and the day, does what the step
 * asks, such as choosing a chit or removing losses, and clicks a button; play_to_end repeats this
 * until play refuses or the window closes. Units are found through the layout of the active
 * screen, and the battle through Edit_Area, battle_slot and combat_block, so these must describe
 * the battle shown. For windows opened modally by a button, a timer makes the moves.
 */
#include "battle_window_player.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <string>

#include "combat/battle_picks.h"
#include "combat/forms/battle_window.h"
#include "model/queries/battle_records.h"
#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "windows/player_clicks.h"

namespace ardensk::test {

namespace {

// In these steps play calls remove_losses, with the side taken from acting_side_of_step.
bool loss_step(int step) { return step == 5 || step == 6 || step == 9 || step == 10; }

// The controls of the side's lists that show a unit with factors, in
// control order: the main list first, then the outflanking group.
std::vector<int> side_unit_controls(int side, bool main_only)
{
    std::vector<int> controls;
    const SCREEN* s = screens.find(active_screen);
    if (s == nullptr) return controls;
    std::vector<std::string> lists{side == 0 ? "Aunits" : "Dunits"};
    if (!main_only) lists.emplace_back(side == 0 ? "AOunits" : "DOunits");
    for (const std::string& list : lists) {
        // A list is a run of controls sharing one name. The layer of its first control is used to
        // look up the unit in each of them, so it is fetched once here.
        const int first = screen_control_index(list);
        if (first == -1) continue;
        for (int c = 0; c < kScreenElements; ++c) {
            if (list != s->control_name[c] || s->control_visible[c] == 0) continue;
            const int unit = screen_unit_in(*s, c, s->control_layer[first]);
            // Empty places, leaders and units without current factors are dropped, so every
            // control returned shows a unit that still has something to lose.
            if (unit == -1 || unit_is_kind(unit, UNIT_KIND_LEADER) || !unit_has_current_factors(unit)) continue;
            controls.push_back(c);
        }
    }
    return controls;
}

int unit_at(int control)
{
    const SCREEN& s = screens[active_screen];
    const int first = screen_control_index(s.control_name[control]);
    return screen_unit_in(s, control, first == -1 ? 0 : s.control_layer[first]);
}

// An undecided battle has no loser, so that value is ruled out first. For side 0 the winner is
// compared with the nation of side 1, and the reverse.
bool side_lost(int side)
{
    const BATTLE& b = battles[Edit_Area][battle_slot];
    return b.winner != kBattleNoWinner && b.winner == battle_side_nation(b, 1 - side);
}

// The chit number is the row in the list, but the choice is made by that row's text. A hidden list
// means there is no chit to choose, as at sea, and is passed over.
void choose_chit(QComboBox* list, int chit)
{
    if (list->isHidden()) return;
    EXPECT_TRUE(choose_in_list(*list, list->itemText(chit).toStdString()));
}

}  // namespace

// Aims 4 pixels inside the control's top left corner, in the coordinates of Combatfield: a control
// at (100, 60) gives (104, 64).
void control_point(int control, int& x, int& y)
{
    const SCREEN& s = screens[active_screen];
    x = s.control_pos[control].x + 4;
    y = s.control_pos[control].y + 4;
}

// Searches every visible control of the screen, leaders included, and leaves x and y untouched
// when it returns false.
bool unit_point(int unit, int& x, int& y)
{
    const SCREEN* s = screens.find(active_screen);
    if (s == nullptr || unit == -1) return false;
    for (int c = 0; c < kScreenElements; ++c) {
        if (s->control_visible[c] == 0) continue;
        const int first = screen_control_index(s->control_name[c]);
        if (screen_unit_in(*s, c, first == -1 ? 0 : s->control_layer[first]) != unit) continue;
        control_point(c, x, y);
        return true;
    }
    return false;
}

bool press_field(Tcombatscr& window, int x, int y, Qt::MouseButton button)
{
    return click(window.Combatfield, button, QPoint(x, y));
}

bool double_click_field(Tcombatscr& window, int x, int y) { return double_click(window.Combatfield, QPoint(x, y)); }

bool double_click_panel(Tcombatscr& window)
{
    // Scans the strip below the field for a point where childAt finds no child widget, so that the
    // double click reaches the window itself and not a button.
    for (int y = window.Combatfield->height() + 2; y < window.height() - 2; y += 4)
        for (int x = 2; x < window.width() - 2; x += 8)
            if (window.childAt(x, y) == nullptr) return double_click(&window, QPoint(x, y));
    ADD_FAILURE() << "the panel has no place without a control";
    return false;
}

bool click_title(Tcombatscr& window)
{
    const SCREEN& s = screens[active_screen];
    for (int l = 0; l < kScreenElements; ++l) {
        if (std::string(s.label_name[l]) != "Title") continue;
        return press_field(window, s.label_pos[l].x + 4, s.label_pos[l].y + 4);
    }
    return false;
}

// Tries to take one casualty from the unit shown in this control; false lets remove_losses go on
// to the next unit.
bool BattleWindowPlayer::take_one(Tcombatscr& window, int side, int control)
{
    int x = 0, y = 0;
    control_point(control, x, y);
    const int unit = unit_at(control);
    // The press is skipped when the unit is already picked, because a press on a picked unit can
    // itself take a casualty.
    if (combat_block.picked_unit != unit) press_field(window, x, y);
    if (combat_block.picked_unit != unit) return false;
    std::vector<int> types;
    // The troop type already chosen is tried first, then the types whose buttons are visible,
    // without trying the first one twice.
    if (combat_block.loss_troop_type >= 0) types.push_back(combat_block.loss_troop_type);
    for (int t = 0; t < 8; ++t)
        if (!window.SpeedButton[t]->isHidden() && t != combat_block.loss_troop_type) types.push_back(t);
    for (int t : types) {
        const int owed = combat_block.losses_owed[side];
        click(window.SpeedButton[t]);
        // The pick is recorded before the press because its last flag depends on the losses still
        // owed. With 3 owed and a strength of 3 it is false, but after the press 2 < 3 would make
        // it true.
        TakenPick pick{combat_step, side, t, militia_loss_allowed(Edit_Area, battle_slot, side) == 1,
                       combat_block.cavalry_loss_due[side] == 1 && side_lost(side) &&
                           combat_block.losses_owed[side] < combat_block.land_strength[side]};
        press_field(window, x, y);
        // The count owed is the only sign of success: from 3 it must fall to 2. Otherwise this
        // type was refused and the next one is tried.
        if (combat_block.losses_owed[side] != owed - 1) continue;
        // The undo is tested once per player, on the first casualty taken. The type button is
        // clicked again before the retake, so the retake does not rely on the choice surviving the
        // undo.
        if (try_undo && undone == 0) {
            press_field(window, x, y, Qt::RightButton);
            EXPECT_EQ(combat_block.losses_owed[side], owed) << "the right click gave the casualty back";
            ++undone;
            click(window.SpeedButton[t]);
            press_field(window, x, y);
            EXPECT_EQ(combat_block.losses_owed[side], owed - 1) << "taken again after its undo";
        }
        picks.push_back(pick);
        return true;
    }
    return false;
}

void BattleWindowPlayer::remove_losses(Tcombatscr& window, int side)
{
    // Each pass takes one casualty and lists the units afresh, since the last one may have emptied
    // a unit. The bound of 200 keeps a count that never reaches zero from hanging the test.
    for (int guard = 0; guard < 200 && combat_block.losses_owed[side] != 0; ++guard) {
        bool took = false;
        for (int control : side_unit_controls(side, false))
            if ((took = take_one(window, side, control))) break;
        if (!took) {
            ADD_FAILURE() << "no casualty could be taken in step " << combat_step << ", owed "
                          << combat_block.losses_owed[side];
            return;
        }
    }
}

void BattleWindowPlayer::form_outflank_group(Tcombatscr& window, int side)
{
    // Only the main list counts, and it must show at least two units, so that one remains there
    // when the last is sent to the group.
    const std::vector<int> controls = side_unit_controls(side, true);
    if (controls.size() < 2) return;
    int x = 0, y = 0;
    control_point(controls.back(), x, y);
    double_click_field(window, x, y);
}

// Returns true while there is more to play. The limit counts all the steps this player has
// recorded, not those of one call.
bool BattleWindowPlayer::play(Tcombatscr& window, int limit)
{
    if (closed || static_cast<int>(steps.size()) >= limit) return false;
    const BATTLE* b = find_battle_const(Edit_Area, battle_slot);
    steps.push_back(combat_step);
    days.push_back(b != nullptr ? b->day : -1);
    // The step is copied because the clicks below can advance combat_step, and one move must not
    // run on into the work of the next step.
    const int step = combat_step;
    if (step == 0) choose_chit(window.ComboBox1, attack_chit);
    if (step == 1) choose_chit(window.ComboBox2, defense_chit);
    // Steps 2 and 3 belong to sides 0 and 1, hence step - 2.
    if (step == 2 || step == 3) form_outflank_group(window, step - 2);
    if (loss_step(step)) remove_losses(window, acting_side_of_step(step));
    // While combatbutton[1] is visible it answers these two steps, and the move ends without
    // asking whether the battle closed; that is read only after combatbutton[2].
    if ((step == 7 || step == 8) && !window.combatbutton[1]->isHidden()) {
        click(window.combatbutton[1]);
        return true;
    }
    click(window.combatbutton[2]);
    closed = window.battle_closed();
    return !closed;
}

// The click on the button does not return while a modal battle window is open, so the moves come
// from a timer that fires inside that window's event loop. The timer therefore has to start before
// the click. The result counts the calls of play, including any it refused.
int press_and_play_battles(QWidget* button, BattleWindowPlayer& player,
                           const std::function<void(Tcombatscr&)>& before_move)
{
    int moves_made = 0;
    QTimer moves;
    moves.setInterval(0);
    QObject::connect(&moves, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<Tcombatscr*>(w);
            if (window == nullptr || !window->showing_modal()) continue;
            if (before_move) before_move(*window);
            player.play(*window);
            ++moves_made;
        }
    });
    moves.start();
    EXPECT_TRUE(click(button)) << "the button is the widget at its place on its window";
    moves.stop();
    return moves_made;
}

int BattleWindowPlayer::play_to_end(Tcombatscr& window)
{
    int moves = 0;
    while (play(window)) ++moves;
    // The call that ended the loop is counted too: two moves that return true and a third that
    // closes the window give 3.
    return moves + 1;
}

}  // namespace ardensk::test
