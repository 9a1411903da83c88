#include "rules/movement/port_fleet_moves.h"

#include "model/areas/area_placement.h"
#include "model/store/store.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

void move_fleets(int area, int from_box, int to_box)
{
    if (!ainfo.valid_index(area) || ainfo[area].port == PORT_NONE) return;
    const ForcedPlacementScope exact;
    move_units_between(-1, area, from_box, area, to_box);
}

}  // namespace

// Least form until the relocation of an area's units is built.
void blockade_fleets_enter_port(int area) { move_fleets(area, AREALOC_BLOCKADE, AREALOC_PORT); }

// Least form until the relocation of an area's units is built.
void port_fleets_to_blockade_box(int area) { move_fleets(area, AREALOC_PORT, AREALOC_BLOCKADE); }

}  // namespace ardensk
