// A city taken in a siege gets its first garrison from the victors.
#include "combat/capture.h"
#include "model/queries/battle_records.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "model/units/unit_record.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

// Garrison maxima per step of city size.
constexpr int kGarrisonPerCitySize = 5;

// The lowest-indexed unit that qualifies is taken, not the strongest. The comparison is strict:
// with a threshold of 1, one infantry and one militia factor are enough, but a single factor is
// not.
int garrison_donor(const BATTLE& b, int side, int threshold)
{
    const int nation = battle_side_nation(b, side);
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 || !unit_info[unit].in_use()) continue;
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || u.lender != -1) continue;
        if (unit_current_factors(unit, FACTOR_INFANTRY) + unit_current_factors(unit, FACTOR_MILITIA) > threshold)
            return unit;
    }
    return -1;
}

}  // namespace

int garrison_captured_city(int area, int slot, int side, int threshold)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return 0;
    const BATTLE& b = battles[area][slot];
    const int donor = garrison_donor(b, side, threshold);
    if (donor == -1) return 0;
    const int spare = get_spare_factor_type(donor);
    // A donor whose spare factor is of another type ends the attempt; no second donor is tried.
    if (spare != FACTOR_INFANTRY && spare != FACTOR_MILITIA) return 0;
    const int nation = battle_side_nation(b, side);
    const int garrison_class = find_garrison_class(nation);
    if (garrison_class < 0) return -1;
    // A city of size 3 gives 5 * 3 = 15, used for both maxima of the new garrison.
    const int size = kGarrisonPerCitySize * ainfo[area].city_size;
    const int garrison = create_garrison(garrison_class, nation, area, size, size);
    if (garrison < 0) return -1;
    // The factor leaves the donor only once the garrison exists, so a failed creation costs
    // nothing, and the side's total stays the same. It keeps its type: militia stays militia.
    unit_info[donor].factors[spare][COUNTER::factor_current]--;
    unit_info[garrison].factors[spare][COUNTER::factor_current]++;
    ainfo[area].city_controller = nation;
    mark_unit_changed(donor);
    mark_unit_changed(garrison);
    mark_area_changed(area);
    return garrison;
}

}  // namespace ardensk
