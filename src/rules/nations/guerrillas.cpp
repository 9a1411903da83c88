#include "rules/nations/guerrillas.h"

#include <string>

#include "model/areas/area_finders.h"
#include "model/areas/area_placement.h"
#include "model/headlines/headline_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/relation_reads.h"
#include "rules/nations/rules_library.h"
#include "rules/nations/special_units.h"

namespace ardensk {

int remove_idle_guerrillas(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int removed = 0;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.nation != nation || !ainfo.used(u.area) || !unit_has_special_type(unit, SPECIAL_GUERRILLA)) continue;
        if (find_province_area_with_enemy(nation, ainfo[u.area].province) != -1) continue;
        u.factors[FACTOR_INFANTRY][1] = 0;
        u.factors[FACTOR_MILITIA][1] = 0;
        mark_unit_changed(unit);
        (void)move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        ++removed;
    }
    return removed;
}

int remove_all_guerrillas(int nation)
{
    if (nation_kind_of(nation) != NATION_KIND_MAJOR || nation_special_rule(nation, 1) == 0) return 0;
    if (guerrilla_target_enemy(nation) != -1) return 0;
    int removed = 0;
    for (int u : unit_info.used_indices()) {
        COUNTER& unit = unit_info[u];
        if (unit.nation != nation || !ainfo.valid_index(unit.area) || !unit_has_special_type(u, SPECIAL_GUERRILLA))
            continue;
        (void)remove_from_area(unit.area, unit.slot, u);
        reset_unit_to_pool(u);
        mark_unit_changed(u);
        ++removed;
    }
    add_headline(std::string(nation_info[nation].name) + " Removing ALL Guerrilla Units!");
    return removed;
}

}  // namespace ardensk
