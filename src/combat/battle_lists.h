// The list of battles: emptying one battle record or all of them, making
// the combat block ready for the next battle, and the lookups that walk the
// battles of a phase.
#pragma once

#include "combat/battle_record.h"

namespace ardensk {

/// Empties the record's battle: not in use, undecided 0, no winner, day 1,
/// no nations, no units listed, every per-side value reset and, unless
/// `keep_tallies`, the tallies zeroed. Area, slot and round keep their
/// values. The combat block is not touched.
void empty_battle_record(BATTLE& b, bool keep_tallies);

/// Resets the combat block and empties the record; nothing for an index
/// outside.
void clear_battle(int area, int slot);

/// Empties every battle record (tallies kept) and frees the units listed in
/// their main lists from battle (battle state 0). The combat block is not
/// touched.
void clear_all_battles();

/// Clears the battle as clear_battle does, then empties its record wholly,
/// as a table never written holds it (what forget_all_battles leaves).
void forget_battle(int area, int slot);

/// Empties every battle record wholly, as a table never written holds it
/// (tallies, area, slot, type and round too), after clear_all_battles has
/// freed their units, and the battle window's unit lists; every area whose
/// battles were written since they were last emptied is marked changed, its
/// contact flag with them. Between machines the battles a part fought are the
/// writer's alone, and no file carries them: once the part is over, nothing
/// of them may stay that the other machines lack.
void forget_all_battles();

/// Makes the combat block ready for the next battle: day 1, no chits, no
/// pending picks (applied first to the battle they were made in), empty
/// log and tables; the interception
/// move, start morale, city controller, loss table and wind dice are kept.
void reset_combat_state();

/// The first slot, 0 then 1, of the area's battles that is in use with the
/// nation as attacker; -1 when none.
int find_attacker_battle_slot(int nation, int area);

/// The first area, in area order, whose contact flag is set, whose slot-0
/// battle fits phase record `phase_index` and in which the nation attacks;
/// -1 when none. A naval phase takes only naval battles, a land phase every
/// other kind, any other phase every kind.
int find_next_battle_area(int nation, int phase_index);

/// Clears the contact flag of every open-sea area (a sea area of no nation).
void clear_sea_contact_flags();

}  // namespace ardensk
