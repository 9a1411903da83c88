/*
 * Finds a carried depot by scanning the unit's cargo entries in order, so the earliest match wins.
 */
#include "model/units/carried_depots.h"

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

}  // namespace ardensk
