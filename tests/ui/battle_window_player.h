// Plays a battle through the battle window as the players at one machine
// would, by real clicks where the window draws its controls: the chits
// chosen in the lists, the outflanking groups formed and the casualties
// picked by clicks on the field (the troop-type buttons pressed where the
// rules refuse the first choice), pursuit where it is offered, and the
// continue button pressed after each of these.
#pragma once

#include <Qt>
#include <functional>
#include <vector>

class QWidget;

namespace ardensk {
class Tcombatscr;
}

namespace ardensk::test {

/// A casualty the player took, as the window counted it.
struct TakenPick {
    int step = -1;              ///< the loss step it was taken in
    int side = -1;              ///< 0 attacker, 1 defender
    int troop_type = -1;        ///< FACTOR_TYPE taken
    bool militia_allowed = false;  ///< the militia rule let the side take militia just before
    bool cavalry_due = false;   ///< the side owed its one cavalry factor just before, having lost
};

struct BattleWindowPlayer {
    int attack_chit = 1;   ///< the attack chit chosen each day (its list index)
    int defense_chit = 5;  ///< the defence chit chosen each day
    bool try_undo = true;  ///< the first casualty is taken back by a right click and taken again

    std::vector<int> steps;         ///< the step the window showed before each move, in order
    std::vector<int> days;          ///< the battle's day before each move
    std::vector<TakenPick> picks;   ///< every casualty taken, in order
    int undone = 0;                 ///< casualties given back by a right click
    bool closed = false;            ///< the continue button closed the window

    /// One move on the window's current step; false once the window has
    /// closed or after `limit` moves.
    bool play(Tcombatscr& window, int limit = 400);

    /// Plays until the window closes; the moves made.
    int play_to_end(Tcombatscr& window);

private:
    void remove_losses(Tcombatscr& window, int side);
    bool take_one(Tcombatscr& window, int side, int control);
    void form_outflank_group(Tcombatscr& window, int side);
};

/// Presses the button where its window draws it (through the clicking
/// support) and plays every battle window that opens meanwhile to its end,
/// calling `before_move`, when given, with the window before each move; the
/// moves made in battle windows, 0 when none opened.
int press_and_play_battles(QWidget* button, BattleWindowPlayer& player,
                           const std::function<void(Tcombatscr&)>& before_move = {});

/// A press and release on the battle field at field pixel x, y, where the
/// window draws it; false (a test failure) when a player could not click
/// there.
bool press_field(Tcombatscr& window, int x, int y, Qt::MouseButton button = Qt::LeftButton);

/// A double click on the field at x, y (a press first, then the double
/// click), as a player's mouse sends it.
bool double_click_field(Tcombatscr& window, int x, int y);

/// The field pixel inside a control of the current layout.
void control_point(int control, int& x, int& y);

/// A double click on the panel under the field, at a place where no
/// control lies; false (a test failure) when there is none.
bool double_click_panel(Tcombatscr& window);

/// The field pixel inside the control that shows the unit on its list's
/// page of the current layout; false when no shown control holds it.
bool unit_point(int unit, int& x, int& y);

/// A click on the current layout's "Title" label (which shows the map in
/// the field); false when the layout has no title or a player could not
/// click there.
bool click_title(Tcombatscr& window);

}  // namespace ardensk::test
