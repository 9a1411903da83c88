/*
 * Finds the next unit to place by scanning used records in index order and returning the first
 * match. Both searches depend on whether enemy corps stand in Austria's homeland, which is asked
 * once before the scan.
 */
#include "model/units/unplaced_units.h"

#include "model/areas/area_scan.h"
#include "model/queries/library_queries.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

using namespace area_scan;

namespace {

constexpr int kInsurrectionNation = MAJOR_AUSTRIA;

bool homeland_invaded() { return count_enemy_corps_in_homeland(kInsurrectionNation) > 0; }

bool holds_line_factors(const COUNTER& u)
{
    // Guard, cavalry or artillery alone do not qualify here, though they do in find_unplaced_unit.
    return current_factor(u, FACTOR_INFANTRY) > 0 || current_factor(u, FACTOR_MILITIA) > 0;
}

}  // namespace

int find_ready_insurrection_unit(int nation)
{
    if (!nation_info.valid_index(nation) || !homeland_invaded()) return -1;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation == nation && unit_has_special_type(unit, SPECIAL_INSURRECTION) && u.area == LOCATION_UNPLACED &&
            holds_line_factors(u))
            return unit;
    }
    return -1;
}

int find_unplaced_unit(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const bool held_back = nation == kInsurrectionNation && !homeland_invaded();
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation) continue;
        // This ends the scan instead of skipping the unit, and comes before the area test, so a
        // placed insurrection unit stops it too. With an insurrection unit at 12, an unplaced
        // corps at 10 is returned but one at 15 is not.
        if (held_back && unit_has_special_type(unit, SPECIAL_INSURRECTION)) return -1;
        if (u.area == LOCATION_UNPLACED && land_factors(u) > 0) return unit;
    }
    return -1;
}

}  // namespace ardensk
