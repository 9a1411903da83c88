// Turning the losses a battle side owes into factors removed from its units,
// troop type by troop type in a fixed order, for the battle window's computer
// sides and the computer's own battles; wiping out a pursued side; and the
// loss table of the current step with its text.
#pragma once

#include <string>

namespace ardensk {

/// Passes over a side's units after which losses that no unit can take are
/// dropped.
inline constexpr int kMostLossPasses = 550;

/// Every factor of every unit fighting in the side (is_unit_in_battle_side)
/// counts as a pursuit loss (COMBAT_BLOCK.side_eliminated_factors) and is
/// set to 0; the side owes nothing more. The tallies and strengths follow.
void eliminate_side_factors(int area, int slot, int side);

/// Removes the side's owed losses from the units fighting in it, the
/// battle window's way (also for the computer's naval rounds): militia
/// first (cavalry when a cavalry loss is due, light ships at sea), nations
/// in descending number, units in ascending number. In pursuit (window
/// steps 7 to 10, or round 4) a loss costs 6 militia, 3 guard, infantry or
/// artillery, or 1 cavalry and is counted as a pursuit loss, and the
/// window's pursuit removal steps 9 and 10 go back to 5 and 6; otherwise a
/// loss costs one factor and enters the day's casualties of round - 1.
/// Every factor taken is added to the loss table. The side then owes
/// nothing (losses no unit can take are dropped after kMostLossPasses
/// passes) and the battle is re-tallied.
void allocate_combat_losses(int area, int slot, int side);

/// The same for the computer's land rounds: pursuit only in round 4, the
/// casualties entered for the current round, and no window steps.
void allocate_round_losses(int area, int slot, int side);

/// Removes pursuit losses in blocks (6 militia, 3 infantry, 3 guard or
/// artillery, 1 cavalry per loss), the battle window's way: what no unit
/// can take stays owed; in the window's pursuit (steps 7 to 10, or round
/// 4) with everything placed, steps 9 and 10 go back to 5 and 6. Returns
/// the side's land strength afterwards (COMBAT_BLOCK.land_strength).
int allocate_pursuit_losses_by_state(int area, int slot, int side);

/// The same for the computer's battle, without the window's steps.
int allocate_pursuit_losses(int area, int slot, int side);

/// Sets the eight entries of the loss table (COMBAT_BLOCK.combat_loss_table)
/// to 0.
void clear_combat_loss_table();

/// The losses of the current step as a text: the nation's name and label
/// line 109, then "%d%c  " (count, first letter of the troop type's name)
/// for each troop type lost; at most 254 characters.
std::string combat_loss_text(int nation);

}  // namespace ardensk
