#include "ai/naval/embarkation.h"

#include <cstddef>
#include <string>

#include "ai/moves/army_muster.h"
#include "ai/moves/unit_moves.h"
#include "ai/moves/unit_orders.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/headlines/debug_log.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/move_paths.h"
#include "rules/units/leader_postings.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

// The order a corps sent to a port meeting carries: the step of the land
// planner that stages invasions from ports.
constexpr int kAiGoalPortStaging = 12;

// The meeting gives up after as many tries as there are units.
constexpr int kMeetingTries = kUnitCount;

bool fights_for(int unit_nation, int fleet_nation)
{
    return unit_nation == fleet_nation || relation_of(unit_nation, fleet_nation) == RELATION_FREE_STATE;
}

// A corps too worn down (less than a fifth of its infantry) stays ashore.
bool strong_enough(const COUNTER& u)
{
    return area_scan::current_factor(u, FACTOR_INFANTRY) >= area_scan::maximum_factor(u, FACTOR_INFANTRY) / 5;
}

// A corps without infantry sails only from the lands of a minor the fleet's
// nation may campaign in.
bool may_sail_from_here(const COUNTER& u, int fleet_nation)
{
    if (area_scan::current_factor(u, FACTOR_INFANTRY) != 0) return true;
    return ai_minor_allowed(fleet_nation, ainfo[u.area].nation) > 0;
}

bool embarks(int unit, int fleet)
{
    const COUNTER& u = unit_info[unit];
    const COUNTER& f = unit_info[fleet];
    if (unit == fleet || unit_carries(unit, fleet) != -1 || u.area != f.area) return false;
    if (u.no_embark != 0 || u.land_flag == 0) return false;
    if (!fights_for(u.nation, f.nation) || !may_sail_from_here(u, f.nation) || !strong_enough(u)) return false;
    if (fleet_carry_capacity(fleet, unit) == -1) return false;
    const int kind = unit_kind(unit);
    return kind != UNIT_KIND_GARRISON && kind != UNIT_KIND_DEPOT && kind != UNIT_KIND_LEADER;
}

// The corps's leader stays behind, in the force pool.
void unassign_leader_before_sailing(int unit)
{
    COUNTER& u = unit_info[unit];
    const int leader = u.leader_link;
    if (leader == -1) return;
    const std::string leader_name = get_unit_display_name(leader);
    debug_log(bounded_text("%s Has Been Unassigned From %s", leader_name.c_str(), get_unit_display_name(unit)));
    send_leader_to_pool(leader, unit);
}

}  // namespace

int ai_load_transport(int fleet)
{
    if (!unit_info.used(fleet) || unit_info[fleet].nation < 0) return 0;
    int embarked = 0;
    for (int unit : unit_info.used_indices()) {
        if (!embarks(unit, fleet)) continue;
        unassign_leader_before_sailing(unit);
        const COUNTER& u = unit_info[unit];
        debug_log(bounded_text("<AMPHIB LOAD UNIT>[%d]%s", unit, u.name));
        if (move_unit_step(unit, LOCATION_ABOARD, fleet) == kPlacementDone) {
            embarked += area_scan::land_factors(u);
        } else {
            debug_log(bounded_text("<XPORT LOAD FAIL>(XPORT)[%d]%s (UNIT)[%d]%s", fleet, unit_info[fleet].name, unit,
                                   u.name));
        }
    }
    return embarked;
}

int ai_amphibious_meeting(int nation, int area, int factors)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return -1;
    if (sum_enemy_land_factors_in_area(nation, area) > 0 || sum_enemy_city_factors(nation, area) > 0 ||
        ainfo[area].portblockade != 0)
        return -1;
    const int owner = ainfo[area].nation;
    AiOfferedList offered;
    int sent = 0;
    for (int tries = 0; sent < factors && tries < kMeetingTries; ++tries) {
        const int unit = ai_nearest_corps(nation, owner, area, offered);
        if (!unit_info.used(unit)) return sent;
        offered.set(static_cast<std::size_t>(unit));
        COUNTER& u = unit_info[unit];
        // Only corps already in the lands of the port's owner are gathered.
        if (!ainfo.valid_index(u.area) || ainfo[u.area].nation != owner) return sent;
        sent += area_scan::land_factors(u);
        ai_move_unit(nation, unit, area);
        if (get_path_length(unit) <= 0) continue;
        debug_log(bounded_text("<MEETING AMPHIB> (UNIT)%s TO (AREA)%s", u.name, ainfo[area].name));
        set_unit_operation(unit, owner, area, kAiGoalPortStaging);
        ai_execute_unit_orders(nation);
    }
    return sent;
}

}  // namespace ardensk
