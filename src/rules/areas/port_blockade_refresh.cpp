/*
 * Brings each area's blockade flag in line with its present blockader, moving fleets between port
 * and blockade box as the outcome requires. The port's fleets go out before the blockade is
 * tested, and a failed test takes the flag back.
 */
#include "rules/areas/port_blockade_refresh.h"

#include "model/areas/area_finders.h"
#include "model/areas/port_blockades.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/movement/port_fleet_moves.h"

namespace ardensk {

void refresh_port_blockades()
{
    for (int area = 0; area < kAreaCount; ++area) {
        AINFO& a = ainfo[area];
        const int b = port_blockader(area);
        if (b == -1) {
            a.portblockade = 0;
            blockade_fleets_enter_port(area);
            continue;
        }
        if (find_nation_fleet_in_port(b, area) != -1) port_fleets_to_blockade_box(area);
        mark_area_changed(area);
        a.portblockade = 1;
        if (port_blockade_ineffective(b, area) == 1) {
            blockade_fleets_enter_port(area);
            a.portblockade = 0;
        }
    }
}

}  // namespace ardensk
