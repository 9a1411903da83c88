// Feeding a nation's land units at the end of its land movement: the
// treasury pays for those a depot supplies, the others forage; and the
// warning search for a unit that would go unsupplied.
#pragma once

namespace ardensk {

/// Pays for, or lets forage, every land unit the nation commands.
/// Least form: nothing is paid and nobody forages yet.
void forage_nation(int nation);

/// The first unit on the map of the nation or of its free states that is
/// no fleet and no Cossack, Freikorps or guerrilla, is still out of supply
/// this phase (state -1) and for which no depot is found; -1 when none or
/// for a number that is no nation.
int first_unsupplied_unit(int nation);

}  // namespace ardensk
