#include "rules/movement/port_captures.h"

#include <vector>

#include "model/areas/area_scan.h"
#include "model/store/change_marks.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

// Least form until the port capture rules are built.
void capture_units_in_area(int nation, int area, int captor)
{
    std::vector<int> taken;
    area_scan::each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (u.slot == AREALOC_PORT && area_scan::belongs_to(u, nation)) taken.push_back(unit);
    });
    for (int unit : taken) {
        mark_unit_changed(unit);
        if (unit_kind(unit) == UNIT_KIND_LEADER)
            move_leader(unit, LOCATION_CAPTURED, captor);
        else
            move_unit(unit, LOCATION_FORCE_POOL, -1);
    }
}

}  // namespace ardensk
