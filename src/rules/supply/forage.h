// A corps living off the land: one forage with its die roll, its losses on
// failure, and the developer dialog's "Always Forage" switch.
#pragma once

namespace ardensk {

/// 1 success, 0 failure (or already failed this turn), -1 when the unit
/// cannot forage (out of range, no forage value, already foraged or fed by
/// an enemy depot, a garrison outside a siege). `roll` is the die (1 for a
/// forage without a roll, 0 under "Always Forage"), `loss` the factors lost
/// on failure. Leaves the game's message in message_buffer (empty when a
/// failed forage leaves the unit alive).
int forage_unit(int unit, int with_move, int& roll, int& loss);

/// Ends the unit's forage in the supply state (2 foraged, 3 failed): no
/// movement points left, the forage flag set, the unit marked changed.
/// Nothing for a free slot.
void end_unit_forage(int unit, int supply_state);

/// The developer dialog's "Always Forage" check box: read as off in every
/// build but a "DEV" one.
bool always_forage();

/// Sets the check box (the developer dialog, in a "DEV" build).
void set_always_forage(bool on);

}  // namespace ardensk
