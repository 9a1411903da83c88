// What a received battle file may bring into the battle in hand: its
// battle record and combat block must hold values in their ranges (finite
// morale, units, troop types, chits and sides that exist), and of its unit
// records only the factors a battle can take away are taken.
#pragma once

#include "combat/battle_record.h"
#include "model/units/unit_record.h"

namespace ardensk {

/// The largest morale, morale loss or start morale (either sign) a battle
/// file may carry; a morale table's values lie far inside it.
inline constexpr float kLargestReceivedMorale = 100.0f;

/// True when `value` is finite and within +-kLargestReceivedMorale.
bool received_morale_in_range(float value);

/// True when the received battle record `file` may stand for the battle in
/// hand `hand`: the same battle (in use, sides and type), every unit in its
/// outflanking groups listed by the battle in hand, every unit on a side
/// one the battle in hand lists there or one of that side's nation (or of a
/// nation it controls), its commanding leaders none, the battle in hand's
/// or units, and its day, round, winner, morale, ratings and counts within
/// their ranges. The turn files' battle block passes the same checks.
bool received_battle_in_range(const BATTLE& file, const BATTLE& hand);

/// True when the received combat block holds values in their ranges: finite
/// morale, units that are unit numbers, troop types, chits and sides that
/// exist. Its texts are not looked at (terminate_texts ends them).
bool received_combat_block_in_range(const COMBAT_BLOCK& block);

/// True when a received unit record may update the live unit of its
/// number, which `hand` (the battle in hand) lists: the same unit of the same nation, and current factors between
/// none and the live unit's maximum of each type.
bool received_unit_in_range(const COUNTER& file, const COUNTER& live, const BATTLE& hand);

/// Takes from a received unit record what a battle can change: its current
/// factors. Place, links, class and every other field stay the live unit's.
void take_battle_changes(COUNTER& live, const COUNTER& file);

}  // namespace ardensk
