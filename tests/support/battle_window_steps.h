// The battle window's step machine played from code as the persons at one
// machine play it, without the window's form: each side's chit at its step
// ("Assault" against "Defend"), the losses each side owes, no pursuit.
#pragma once

namespace ardensk::test {

/// Presses the window's continue button after each step's choices, from
/// the step the window stands at, until the window closes (the battle
/// concluded or handed over to the other machine) or after `limit` presses;
/// true when it closed.
bool play_battle_window_steps(int area, int slot, int limit = 200);

}  // namespace ardensk::test
