#include "rules/movement/port_fleet_moves.h"

#include "model/areas/area_neighbours.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

// Every fleet of the port area's `from_box` moves to its `to_box`, exactly;
// a refused one to the port box of the first sea neighbour. Which fleets
// move depends on the box alone, whatever the turn.
void move_fleets(int area, int from_box, int to_box)
{
    if (!ainfo.used(area) || ainfo[area].port == PORT_NONE) return;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != area || u.slot != from_box || unit_kind(unit) != UNIT_KIND_FLEET) continue;
        int moved = 0;
        {
            const ForcedPlacementScope exact;
            moved = move_unit(unit, area, to_box);
        }
        if (moved == 0) {
            const int sea = find_neighbour_of_kind(area, 1);
            if (ainfo.used(sea)) (void)move_unit(unit, sea, AREALOC_PORT);
        }
        mark_unit_changed(unit);
    }
}

}  // namespace

void relocate_units_in_area(int area)
{
    if (!ainfo.used(area)) return;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != area) continue;
        const int box = choose_area_loc(unit, area, u.slot);
        if (box < 0 || box == u.slot) continue;
        (void)move_unit(unit, area, box);
        mark_unit_changed(unit);
    }
}

void blockade_fleets_enter_port(int area) { move_fleets(area, AREALOC_BLOCKADE, AREALOC_PORT); }

void port_fleets_to_blockade_box(int area) { move_fleets(area, AREALOC_PORT, AREALOC_BLOCKADE); }

}  // namespace ardensk
