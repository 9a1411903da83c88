// The battles of a phase: marking the areas where the current nation's
// forces meet enemies, pairing the opposing units there, and building the
// phase's battles from those pairs.
#pragma once

#include "combat/battle_lists.h"

namespace ardensk {

/// Sets the contact flag of every land area whose two field boxes are held
/// by nations at war (either way), clearing its siege-battle mark; the
/// number of such areas.
int mark_all_field_contacts();

/// In a land movement phase, sets the contact flag of the area of every
/// placed Cossack or Freikorps unit that an enemy faces across its box.
void mark_irregular_contacts();

/// For the current nation: marks every area where its forces meet enemy
/// forces, then pairs the opposing units of every marked area (or only of
/// `area`; -1 every marked area) whose slot 0 holds no battle, numbering
/// each unit's contact pair in COUNTER.battle_state. Nothing is paired in a
/// naval movement phase.
void mark_battle_areas(int area);

/// Builds the current nation's battles of the phase type (4 or 6 from the
/// land boxes, 3 from the port and blockade boxes) in every area whose
/// contact flag is set, or only in `area` (-1: every marked area). The
/// current nation is always the attacker.
void create_phase_battles(int phase_type, int area);

}  // namespace ardensk
