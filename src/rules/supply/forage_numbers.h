// The numbers of a forage: the forage value that applies to a unit and the
// five modifiers its die roll takes.
#pragma once

namespace ardensk {

/// The five forage modifiers, lower is better.
struct ForageModifiers {
    int move = 0;       ///< minus the movement points left; 0 without movement or facing enemies in a city box
    int season = 0;     ///< 2 in winter in weather zones 0..2
    int territory = 0;  ///< -1 when the unit's place and path are all its nation's
    int stack = 0;      ///< the nation's regular corps in the area less 1, within 0..2
    int status = 0;     ///< 1 when the unit's forage status is 1

    int sum() const { return move + season + territory + stack + status; }
};

/// The forage value that applies to the unit: the lowest positive value on
/// its path, its own area's when it has not moved, inside a siege the
/// area's (the besieger) or the city's size (the besieged, 1 less under a
/// computer-played besieger). -1 none (also for a unit out of range).
int get_best_forage_value(int unit);

/// The unit's nation when its area and every area on its path are
/// controlled by its nation; else -1.
int path_in_own_territory(int unit);

/// 2 when the forage succeeds without a roll, 1 when it needs one, -1 when
/// the unit cannot forage (no unit, no forage value, already foraged or fed
/// by an enemy depot), -2 when it already failed. Fills the modifiers; a
/// besieged unit gets only its stack modifier (its box's land factors / 5,
/// at most 2) and always rolls.
int get_forage_numbers(int unit, int with_move, ForageModifiers& mods);

}  // namespace ardensk
