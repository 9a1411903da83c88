// Feeding a nation's land units at the end of its land movement: the
// treasury pays for those a depot supplies, the others forage; and the
// warning search for a unit that would go unsupplied.
#pragma once

namespace ardensk {

/// Pays for, or lets forage, every corps and garrison the nation feeds (its
/// own, its controlled nations' and its free states', on the map or aboard
/// its side's carriers), in unit order: units shut in a besieged city that
/// the sea cannot feed forage on the spot; the others are paid at their
/// supply cost while the treasury lasts (a cost of 0 counts as 0.5) and
/// forage otherwise. Units that already foraged this phase are skipped. The
/// paid total, truncated, leaves the treasury. Nothing for a number that is
/// no nation.
void forage_nation(int nation);

/// The first unit on the map of the nation or of its free states that is
/// no fleet and no Cossack, Freikorps or guerrilla, is still out of supply
/// this phase (state -1) and for which no depot is found; -1 when none or
/// for a number that is no nation.
int first_unsupplied_unit(int nation);

}  // namespace ardensk
