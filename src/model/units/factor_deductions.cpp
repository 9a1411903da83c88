#include "model/units/factor_deductions.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_counters.h"
#include "model/units/unit_factors.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

// Least form until the unit factor operations are built: the losses in
// their order and the unit leaving the map when nothing is left.
bool deduct_factors_all_types(int unit, int count)
{
    COUNTER* u = unit_info.find(unit);
    if (u == nullptr) return false;
    constexpr int kOrder[] = {FACTOR_MILITIA,   FACTOR_INFANTRY,   FACTOR_GUARD,       FACTOR_CAVALRY,
                              FACTOR_ARTILLERY, FACTOR_TRANSPORTS, FACTOR_LIGHT_SHIPS, FACTOR_HEAVY_SHIPS};
    int budget = count < 0 ? 0 : count;
    for (int type : kOrder) {
        if (budget <= 0) break;
        auto& current = u->factors[type][COUNTER::factor_current];
        const int taken = current < budget ? current : budget;
        current = static_cast<std::int8_t>(current - taken);
        budget -= taken;
    }
    mark_unit_changed(unit);
    if (unit_has_no_strength(unit) != 1) return false;
    if (unit_is_kind(unit, UNIT_KIND_GARRISON)) {
        delete_unit_counter(unit);
    } else {
        (void)move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    }
    return true;
}

}  // namespace ardensk
