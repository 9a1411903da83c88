// Combat state beside the battle records: the transient block of the battle
// being fought, and the copy of the battle most recently concluded, which a
// move reads after an interception.
#pragma once

#include "combat/battle_record.h"

namespace ardensk {

struct CombatState {
    BATTLE last_battle{};          ///< copy of the last concluded battle, taken before its slot may be cleared
    COMBAT_BLOCK combat_block{};   ///< days, chits, round tables, picks and log of the battle being fought
};

}  // namespace ardensk
