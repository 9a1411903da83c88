// What the file that closes a phase may change beyond its sender's own
// records: its machine did the work of the phase's end and of the next
// phase's start for every nation, which weakens and removes units, sends
// fleets out of ports, passes areas and provinces between nations at war
// or under one power, and changes the treasuries, points and relations of
// every nation, but never gives a nation's forces to another, strengthens
// them, brings them onto the map or marches them across it, renames a
// nation or changes what it is.
#pragma once

#include "model/store/store.h"

namespace ardensk {

/// True when the phase's end may have made the received unit record of
/// the local one: the same nation and class, the same maxima, no more
/// factors on the map than it had, not brought onto the map, and moved
/// only off it, within its area, or (a fleet) out of a port onto a
/// neighbouring sea.
bool phase_end_may_change_unit(const COUNTER& received, const COUNTER& local);

/// True when the phase's end may have deleted the unit: one with no
/// factors left, or a garrison.
bool phase_end_may_delete_unit(int unit);

/// True when the phase's end may have made the received area record of the
/// local one: its pools and siege as they come, its owner, controller and
/// city holder each unchanged or passed on by war, back to its owner, or
/// within the control of one power.
bool phase_end_may_change_area(const AINFO& received, const AINFO& local);

/// The same for a province: the same province, its owner and controller
/// each unchanged or passed on as an area's.
bool phase_end_may_change_province(const PROVINCE& received, const PROVINCE& local);

/// True when the phase's end may have made the received nation record of
/// the local one: the same nation (number, name, kind, special rules,
/// colour, victory targets, kingdom rights and provinces) and its player's
/// own switches unchanged.
bool phase_end_may_change_nation(const NATION& received, const NATION& local);

}  // namespace ardensk
