// The battle window's step machine: what the battle in hand waits for
// (combat_step), one move of it per click of the continue button, the end
// of the battle and the hand-over of a battle between two e-mail players.
// Headless: the battle form, the computer and the tests drive it alike, and
// the form shows the state it leaves.
#pragma once

namespace ardensk {

/// COMBAT_STEP: what the battle shown in the battle window waits for.
enum COMBAT_STEP : int {
    STEP_ATTACKER = 0,          ///< the attacker's chit (field battle); the naval start
    STEP_DEFENDER = 1,          ///< the defender's chit (field battle)
    STEP_ATTACKER_OUTFLANK = 2, ///< the attacker forms its outflank group
    STEP_DEFENDER_OUTFLANK = 3, ///< the defender's outflank group, else passing on to the round
    STEP_ROUND = 4,             ///< a round is resolved in the click that reaches it
    STEP_ATTACKER_DONE = 5,     ///< the attacker removes its losses
    STEP_DEFENDER_DONE = 6,     ///< the defender removes its losses
    STEP_ATTACKER_PURSUIT = 7,  ///< the attacker may pursue
    STEP_DEFENDER_PURSUIT = 8,  ///< the defender may pursue
    STEP_ATTACKER_PURSUED = 9,  ///< the attacker removes its pursuit losses
    STEP_DEFENDER_PURSUED = 10, ///< the defender removes its pursuit losses
    STEP_SIEGE_START = 13,      ///< start of a siege, garrison attack or trivial combat
    STEP_OVER = 14,             ///< over: the next click concludes it and closes the window
    STEP_HANDED_OVER = 15,      ///< sent to the other e-mail player: the next click closes the window
};

/// What the window does after a click of the continue button.
enum class ContinueOutcome {
    stays_open,    ///< the battle goes on in the window
    closes,        ///< the battle is concluded (or handed over) and the window closes with OK
};

/// The side's chit list selection in the window (0 attack, 1 defence) for
/// the battle battles[area][slot]: the chit index, -1 to clear it. A chit
/// outside the list is refused (false) and the selection stays.
bool select_battle_chit(int area, int slot, int side, int chit);

/// The side's current chit selection, -1 none.
int selected_battle_chit(int side);

/// One move of the machine for the battle battles[area][slot]; the new
/// step. Waiting steps, and a battle that is none, return unchanged.
int advance_combat_step(int area, int slot);

/// The continue button of the window showing battles[area][slot]: clears
/// the screen's selections, moves the machine, hands an e-mail battle over,
/// and at step 14 concludes the battle. A battle that is none stays open.
ContinueOutcome press_continue_button(int area, int slot);

/// The pursuit button in the pursuit steps 7 (attacker) and 8 (defender):
/// the pursuit resolved and told to all, then the beaten side removes its
/// pursuit losses (step 10 or 9; a computer side at once). The new step;
/// other steps, and a battle that is none, are left as they are.
int press_pursuit_button(int area, int slot);

/// The first unit shown in "Aunits" (side 0) or "Dunits" (side 1) of the
/// current screen becomes the picked unit; nothing when none shows.
void pick_first_side_unit(int side);

/// The hand-over of a battle between two human e-mail players after a
/// click moved it from `previous_step` to `step`: writes the battle file
/// for the side to act and waits at step 15. True when the battle was
/// handed over or concluded by it (the window closes).
bool pbem_hand_over(int area, int slot, int step, int previous_step);

/// Whether the player may close the window: only once the battle is over
/// or handed over (step 14 or 15).
bool battle_window_may_close();

/// Ends the window's battle: the area's pending flag cleared, the sound
/// stopped, the chit pictures freed, the battle layouts showing again what
/// they showed before the window opened; the window then closes with OK.
void close_battle_window(int area);

/// The developer's quick end of the battle battles[area][slot] (a double
/// click on the day label): only in a developer build ("DEV"); the battle
/// goes to step 14. False and nothing changed otherwise.
bool developer_end_battle(int area, int slot);

}  // namespace ardensk
