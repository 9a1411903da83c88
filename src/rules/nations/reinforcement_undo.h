// Undoing the last step of a builds phase: factors put into a unit go back
// to the pool they came from, a unit placed or removed goes back to where
// it stood.
#pragma once

#include <string>

namespace ardensk {

/// Takes the nation's last undo record and undoes it. Returns the status
/// line text: "Undid Adding Of %d %s Factors To %s", "CANNOT Undo Last
/// Factor Addition" when the unit has lost factors since (nothing goes
/// back), "No Reinforcements To Undo" for a record with no factor type,
/// "Undoing Placement/Removal Of %s"; empty when there is nothing to undo.
/// The text is also shown on the status line.
std::string undo_last_reinforcement(int nation);

}  // namespace ardensk
