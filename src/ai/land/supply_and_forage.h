// The computer player's supply step after its land moves: paying for the
// supply of its corps, and letting the corps no depot reaches live off the
// land.
#pragma once

namespace ardensk {

/// Pays for the nation's supply: computes the cost (marking the corps out
/// of supply), runs the supply step (forage_nation) and writes the cost and
/// the treasury before and after to the developer log. Nothing for a number
/// that is no nation.
void ai_execute_supply(int nation);

/// Forages, in unit order, every regular corps on the map of the nation or
/// of its free states that has not foraged yet (supply state not 2, 3 or 4):
/// one whose forage value beats its modifiers by 6 or more forages at once;
/// one standing where the nation has a supply source is left alone; the
/// others roll (forage_unit), and a corps left without strength goes to the
/// force pool. Each outcome is a headline. Nothing for a number that is no
/// nation.
void ai_forage(int nation);

}  // namespace ardensk
