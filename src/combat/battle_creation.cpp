#include "combat/battle_creation.h"

#include "combat/battle_records.h"
#include "model/store/store.h"

namespace ardensk {

// Least form of the side's lender until battle creation is built.
int get_side_lender_nation(int area, int slot, int side)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return -1;
    const int own = side == 0 ? b->attacker : b->defender;
    int lender = -1;
    for (int unit : unit_info.used_indices()) {
        if (unit >= kUnitCount || b->units[side][unit] == -1 || unit_info[unit].lender == -1) continue;
        if (unit_info[unit].lender == own) return own;
        lender = unit_info[unit].lender;
    }
    return lender != -1 ? lender : own;
}

}  // namespace ardensk
