// The rules a creation applies to the sides it has gathered: whose loan a
// side fights with, whether one side overwhelms the other, and which lent
// units stay out of a battle their lender does not fight.
#include <set>

#include "combat/battle_creation.h"
#include "model/areas/area_unit_sums.h"
#include "model/queries/battle_records.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {
namespace {

constexpr int kOverwhelmingRatio = 6;

// The nations of a side's listed units (both groups), with their lenders.
std::set<int> side_nations(const BATTLE& b, int side)
{
    std::set<int> nations;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 && b.outflank_units[side][unit] == -1) continue;
        if (!unit_info.used(unit)) continue;
        nations.insert(unit_info[unit].nation);
        if (unit_info[unit].lender >= 0) nations.insert(unit_info[unit].lender);
    }
    return nations;
}

}  // namespace

int get_side_lender_nation(int area, int slot, int side)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr) return -1;
    const int nation = battle_side_nation(*b, side);
    int last_lender = -1;
    for (int unit : listed_units(area, slot, side)) {
        const int lender = unit_info[unit].lender;
        if (lender < 0) continue;
        if (lender == nation) return nation;
        last_lender = lender;
    }
    return last_lender != -1 ? last_lender : nation;
}

int overwhelming_land_ratio(int area, int slot)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr) return -1;
    const int attacker = sum_own_field_land_factors(b->attacker, area);
    const int defender = sum_own_field_land_factors(b->defender, area);
    if (defender > 0 && attacker / defender >= kOverwhelmingRatio) return 1;
    if (attacker > 0 && defender / attacker >= kOverwhelmingRatio) return 1;
    return -1;
}

void drop_uncommitted_loans(int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr) return;
    const std::set<int> nations[2] = {side_nations(*b, 0), side_nations(*b, 1)};
    for (int side = 0; side < 2; ++side) {
        for (int unit : listed_units(area, slot, side)) {
            const COUNTER& u = unit_info[unit];
            if (u.lender < 0 || !nation_info.used(u.nation) || nation_info[u.nation].kind == NATION_KIND_CREATABLE)
                continue;
            for (int other : nations[1 - side]) {
                if (at_war(u.lender, other)) continue;
                b->units[side][unit] = -1;
                break;
            }
        }
    }
}

}  // namespace ardensk
