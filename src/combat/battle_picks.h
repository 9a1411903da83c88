// The player's picks in the battle window, without the window: the chit
// choice, the casualties taken factor by factor with their undo, the
// militia and cavalry rules that steer them, and which side a unit fights on.
// Every operation works on the battle (area, slot) and the combat block.
#pragma once

#include <string>

namespace ardensk {

/// Pending casualty picks each side may hold in the combat block.
inline constexpr int kCasualtyPickSlots = 100;

/// The side that acts in a combat step: 0 (attacker) in steps 0, 2, 5, 7
/// and 9, 1 (defender) in 1, 3, 6, 8 and 10; -1 in any other step.
int acting_side_of_step(int step);

/// True in the pursuit-loss steps 9 and 10.
bool is_pursuit_loss_step(int step);

/// Units of the side's main list that are neither leaders nor garrisons;
/// 0 for a battle or side outside.
int count_side_combat_units(int area, int slot, int side);

/// The first troop type of which the unit has current factors, in the order
/// militia, infantry, guard, cavalry, artillery, heavy ships, light ships,
/// transports; -1 when it has none or is no unit.
int default_loss_troop_type(int unit);

/// 1 when the side may take militia as its next casualty, 0 when other
/// troop types go first (also for a battle or side outside).
int militia_loss_allowed(int area, int slot, int side);

/// Moves factors of troop type t from the side's other main-list units into
/// `unit` until it holds `needed`; returns needed when it got there, -1
/// when the unit has none of t, already holds enough, or the others ran out
/// (what moved stays moved).
int gather_factors_for_loss(int area, int slot, int side, int unit, int t, int needed);

/// Takes `count` factors of t from the unit for a casualty pick of the
/// battle (area, slot) at the current combat step (in the pursuit-loss
/// steps guard, infantry and artillery count three times and militia six,
/// gathered from the side's other units first). 1 when all its factors of t
/// went, 2 when part went, 0 when nothing; `removed` receives the factors.
int remove_unit_factors(int area, int slot, int unit, int t, int count, int& removed);

/// Stores a pick in the side's first free slot and adds its count to the
/// casualty table of the current step; returns the slot, -1 when the side's
/// slots are all in use or an argument is outside (nothing is changed then).
int record_casualty_pick(int area, int slot, int side, int t, int unit, int count, int owed);

/// Takes back the side's last pick: factors, owed losses, strength,
/// light-ship allowance, cavalry rule and casualty table; returns the slot
/// freed, -1 when the side has none.
int undo_casualty_pick(int area, int slot, int side);

/// Picks in use of the side; 0 for a side outside.
int count_casualty_picks(int side);

/// How a second click on the picked unit ended.
enum CasualtyPickResult : int {
    CASUALTY_TAKEN = 0,                ///< one factor of the chosen type was taken and recorded
    CASUALTY_NOTHING_OWED = 1,         ///< the side owes nothing, or no unit or side fits
    CASUALTY_MILITIA_REFUSED = 2,      ///< militia may not be taken yet (a beep)
    CASUALTY_CAVALRY_FIRST = 3,        ///< the losing side must take one cavalry factor first
    CASUALTY_HEAVY_SHIPS_FIRST = 4,    ///< no more light ships may be taken
    CASUALTY_NO_FACTORS = 5,           ///< the unit has no factors of the chosen type
    CASUALTY_PICKS_FULL = 6,           ///< every pick slot of the side is in use; nothing was taken
};

/// The second click on the picked unit in a loss step: takes one casualty
/// of COMBAT_BLOCK.loss_troop_type from COMBAT_BLOCK.picked_unit for the
/// step's acting side, refusing with a beep or a message as the rules say.
int take_casualty_pick(int area, int slot);

/// 0 when the unit is in the attacker's main list, 1 in the defender's, -1
/// otherwise or for -1.
int battle_side_of_unit(int area, int slot, int unit);

/// The chit list of a side changed to `index` with the item text `text`
/// (-1 no item): returns the chit now chosen, -1 when none is. "Outflank"
/// on a side with fewer than two combat units is refused with a beep.
int choose_battle_chit(int area, int slot, int side, int index, const std::string& text);

}  // namespace ardensk
