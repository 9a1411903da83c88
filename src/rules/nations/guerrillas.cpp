#include "rules/nations/guerrillas.h"

#include "model/areas/area_finders.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/movement/unit_moves.h"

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

}  // namespace ardensk
