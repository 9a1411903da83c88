// The computer player's own execution of a unit's move and its battles
// fought without the battle window.
#pragma once

namespace ardensk {

/// Carries out the move of the nation's unit to the destination area: 0
/// when it fails, else 1.
int ai_move_unit(int nation, int unit, int destination);

/// 2 when both nations are played by the computer, else 0.
int both_computer_players(int nation_a, int nation_b);

/// The first unit in the box list of (area, box) of the nation or of one of
/// its free states; -1 when none or for a place outside the tables.
int find_nation_unit_at(int nation, int area, int box);

/// Resolves one battle for both sides without the battle window.
void ai_resolve_battle(int nation, int area, int slot);

}  // namespace ardensk
