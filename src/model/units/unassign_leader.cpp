#include "model/units/unassign_leader.h"

#include <cstdio>

#include "model/headlines/headline_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"

namespace ardensk {

// Least form until the map window's unit organisation builds it: without
// the map's checks of whose unit it is.
void unassign_leader(int unit)
{
    if (!unit_info.used(unit)) return;
    if (unit_kind(unit) == UNIT_KIND_LEADER) {
        window_seam().beep();
        return;
    }
    const int leader = unit_info[unit].leader_link;
    if (!unit_info.used(leader)) return;
    char text[kMessageBufferSize];
    std::snprintf(text, sizeof text, "%s Has Been Unassigned From %s", get_unit_display_name(leader),
                  get_unit_display_name(unit));
    add_headline(text);
    mark_unit_changed(unit);
    unit_info[leader].leader_link = -1;
    unit_info[unit].leader_link = -1;
    mark_unit_changed(leader);
}

}  // namespace ardensk
