#include "rules/units/unassign_leader.h"

#include "model/headlines/headline_log.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/orders/map_action_checks.h"

#include <string>

namespace ardensk {

void unassign_leader(int unit)
{
    if (!unit_info.used(unit)) return;
    if (unit_kind(unit) == UNIT_KIND_LEADER) {
        window_seam().beep();
        return;
    }
    if (const int refusal = check_map_action(kMapActionUnassignLeader, game_state.current_nation, -1); refusal != -1) {
        show_error(refusal);
        return;
    }
    const int leader = unit_info[unit].leader_link;
    // The link of a unit read from a file may name no unit: it is only cleared.
    if (unit_info.used(leader)) {
        // Each name comes from the same buffer: the first is copied.
        const std::string leader_name = get_unit_display_name(leader);
        add_headline(bounded_text("%s Has Been Unassigned From %s", leader_name.c_str(), get_unit_display_name(unit)));
        unit_info[leader].leader_link = -1;
        mark_unit_changed(leader);
    }
    unit_info[unit].leader_link = -1;
    mark_unit_changed(unit);
}

}  // namespace ardensk
