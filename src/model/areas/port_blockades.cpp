#include "model/areas/port_blockades.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

int port_blockader(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    AINFO& a = ainfo[area];
    if (a.port != PORT_NONE) {
        for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
            const int unit = a.loc_units[AREALOC_BLOCKADE][i];
            if (unit_is_kind(unit, UNIT_KIND_FLEET)) return unit_info[unit].nation;
        }
    }
    a.portblockade = 0;
    mark_area_changed(area);
    return -1;
}

}  // namespace ardensk
