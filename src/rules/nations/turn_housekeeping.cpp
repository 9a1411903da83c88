#include "rules/nations/turn_housekeeping.h"

#include "model/areas/city_holders.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_queries.h"

namespace ardensk {

void reset_nation_turn_fields(int nation)
{
    NATION* n = nation_info.find(nation);
    if (n == nullptr) return;
    for (int i = 0; i < 2; ++i) {
        n->manipulation_target[i] = -1;
        n->manipulation_money[i] = 0;
    }
    n->playback_direction = 1;
    n->reserved_6196 = 0;
    n->access_requests = 0;
    n->reserved_6256 = -1;
    n->trade_refused = 0;  // the "question put this turn" flag
    n->mutual_dow = 0;
    n->cessions = 0;
    n->pp_adjustment = 0;
}

void mark_new_minor_controls()
{
    for (int n : nation_info.used_indices()) {
        const NATION& nation = nation_info[n];
        if (nation.kind != NATION_KIND_MINOR && nation.kind != NATION_KIND_CREATABLE) continue;
        if (nation.newly_controlled == 1) mark_nation_changed(n);
    }
}

void clear_stale_path_starts(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int u : unit_info.used_indices()) {
        COUNTER& unit = unit_info[u];
        if (unit.nation != nation && controlling_power(unit.nation) != nation) continue;
        const int start = unit.move_path[0];
        if ((start != -1 && start != -5) || unit.move_path[1] < 0) continue;
        unit.move_path[0] = -1;
        unit.move_slots[0] = -1;
    }
}

void start_waiting_sieges()
{
    for (int a : ainfo.used_indices())
        if (ainfo[a].city_size > 0 && ainfo[a].city_controller == -1) (void)recheck_city_control(a);
}

void clear_dows_by(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int n = 0; n < kNationCount; ++n) nation_info[n].dow_received[nation] = -1;
}

void clear_all_dows_received()
{
    for (int nation = 0; nation < kNationCount; ++nation) clear_dows_by(nation);
}

}  // namespace ardensk
