#include "ai/answers/ai_combat_groups.h"

#include <vector>

#include "model/queries/battle_records.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"

namespace ardensk {

namespace {

bool has_land_factors(int unit)
{
    for (int t = FACTOR_GUARD; t <= FACTOR_ARTILLERY; ++t)
        if (unit_current_factors(unit, t) > 0) return true;
    return false;
}

}  // namespace

// Least form until the computer's battle planning is built: the last unit
// with land factors of a main group of two or more outflanks.
void combat_shift_side_units(int area, int slot, int side)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return;
    std::vector<int> fighting;
    for (const int unit : listed_units(area, slot, side))
        if (b->units[side][unit] != -1 && has_land_factors(unit)) fighting.push_back(unit);
    if (fighting.size() < 2) return;
    const int unit = fighting.back();
    b->outflank_units[side][unit] = b->units[side][unit];
    b->units[side][unit] = -1;
    tally_battle_side_factors(area, slot);
}

}  // namespace ardensk
