/*
 * Answers two separate questions about holding ground: a count of units decides who leads in a
 * box, while the city's holder is read from the area record and filled in from the controller on
 * first need.
 */
#include "model/areas/area_control.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

int box_majority_nation(int area, int box)
{
    if (!ainfo.valid_index(area) || box < 0 || box >= AREALOC_BOX_COUNT) return -1;
    int tally[kNationCount] = {};
    for (int unit : ainfo[area].loc_units[box]) {
        if (!unit_info.used(unit)) continue;
        const int kind = unit_kind(unit);
        if (kind == UNIT_KIND_LEADER || kind == UNIT_KIND_DEPOT) continue;
        const int n = unit_info[unit].nation;
        if (nation_info.valid_index(n)) ++tally[n];
    }
    // The strict comparison keeps the earlier nation on a tie: with 3 units each for nations 2 and
    // 5, the result is 2.
    int best = -1;
    for (int n = 0; n < kNationCount; ++n)
        if (tally[n] > 0 && (best < 0 || tally[n] > tally[best])) best = n;
    return best;
}

// Least form until the control rules are built.
int resolve_area_control(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    AINFO& a = ainfo[area];
    if (a.is_sea != 0 || a.nation == -1) return -1;
    // Runs only while no holder is stored; afterwards a change of controller no longer alters the
    // answer.
    if (a.city_controller == -1 && a.controller != -1) {
        a.city_controller = a.controller;
        mark_area_changed(area);
    }
    return a.city_controller;
}

}  // namespace ardensk
