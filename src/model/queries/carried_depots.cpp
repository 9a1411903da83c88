/*
 * Finds the first depot in a unit's cargo and can move it to the force pool, updating both the
 * cargo entry and the depot's own location.
 */
#include "model/queries/carried_depots.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

int get_carried_depot(int unit)
{
    if (!unit_info.valid_index(unit)) return -1;
    for (int cargo : unit_info[unit].cargo)
        if (unit_is_kind(cargo, UNIT_KIND_DEPOT)) return cargo;
    return -1;
}

int unload_depot_from_fleet(int unit)
{
    if (!unit_info.valid_index(unit)) return -1;
    for (auto& cargo : unit_info[unit].cargo) {
        if (!unit_is_kind(cargo, UNIT_KIND_DEPOT)) continue;
        // The number is copied first, because cargo is a reference and clearing the entry
        // overwrites it.
        const int depot = cargo;
        cargo = -1;
        COUNTER& d = unit_info[depot];
        d.area = LOCATION_FORCE_POOL;
        d.slot = LOCATION_FORCE_POOL;
        d.carrier = -1;
        mark_unit_changed(depot);
        mark_unit_changed(unit);
        return depot;
    }
    return -1;
}

}  // namespace ardensk
