// Besiegers taken out into the field for a battle and put back after it,
// and sieges broken by a relieving army.
#pragma once

namespace ardensk {

/// Moves the besiegers from their city box into their field box for a
/// battle and records the siege marker (1003 from box 3, 1001 from box 1).
void lift_siege_for_battle(int area);

/// Puts the besiegers the marker names back into their city box and
/// clears the marker; the siege flag is set in every case.
void restore_siege_after_battle(int area);

/// Where the nation's army in a field box relieves a besieged city whose
/// holder it is not at war with: the garrison leaves the battle, the
/// besiegers go out to face the army, the siege ends and a battle is due.
void release_sieges_of_nation(int nation);

}  // namespace ardensk
