// Combat state beside the battle records: the copy of the battle most
// recently concluded, which a move reads after an interception.
#pragma once

#include "combat/battle_record.h"

namespace ardensk {

struct CombatState {
    BATTLE last_battle{};  ///< copy of the last concluded battle, taken before its slot may be cleared
};

}  // namespace ardensk
