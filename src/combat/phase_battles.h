// The battles of a phase: creating the current nation's battles after its
// movement, and finding the battles a nation is to fight as attacker.
#pragma once

namespace ardensk {

/// Marks and pairs the contacts of the current nation in the area (every
/// area for -1), for create_phase_battles.
void mark_battle_areas(int area);

/// Builds the current nation's battles of the phase type in every area
/// whose contact flag is set, or only in `area` (-1: every marked area).
void create_phase_battles(int phase_type, int area);

/// The first slot, 0 then 1, of the area's battles that is in use with the
/// nation as attacker; -1 when none.
int find_attacker_battle_slot(int nation, int area);

/// The first area, in area order, whose contact flag is set, whose slot-0
/// battle fits phase record `phase_index` and in which the nation attacks;
/// -1 when none. A naval phase takes only naval battles, a land phase every
/// other kind, any other phase every kind.
int find_next_battle_area(int nation, int phase_index);

}  // namespace ardensk
