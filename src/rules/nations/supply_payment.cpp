#include "rules/nations/supply_payment.h"

#include "model/areas/area_scan.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_record.h"
#include "rules/nations/relation_reads.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

void forage_nation(int) {}

int first_unsupplied_unit(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int u : unit_info.used_indices()) {
        const COUNTER& unit = unit_info[u];
        if (!ainfo.valid_index(unit.area)) continue;
        if (unit.nation != nation && relation_of(nation, unit.nation) != RELATION_FREE_STATE) continue;
        if (unit_kind(u) == UNIT_KIND_FLEET || unit.supply_state != -1 || area_scan::is_special(u)) continue;
        if (set_land_unit_supply(u) == -1) return u;
    }
    return -1;
}

}  // namespace ardensk
