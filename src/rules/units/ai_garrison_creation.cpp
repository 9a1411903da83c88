// The corps are looked at in unit order; the first that fits decides, and
// when it can settle nothing (it cannot spare infantry, the garrison is big
// enough) the next one is asked.
#include "rules/units/ai_garrison_creation.h"

#include <cstring>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/sieges.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/nations/port_losses.h"
#include "rules/units/unit_counters.h"
#include "rules/units/unit_factors.h"

namespace ardensk {

namespace {

// The capitals of these minors get a second infantry factor in a new
// garrison, so that a single loss does not empty it.
constexpr int kDoubleGarrisonMinors[] = {7, 15, 26, 30, 33, 35, 40};

// The states that record the previous owners of the provinces they were
// made from.
constexpr int kRecordingStates[] = {76, 77};

// The corps settles nothing; the next corps is asked.
constexpr int kNextCorps = -2;

// What the garrison may hold at most in the capital or a blockaded port,
// and elsewhere, before it is fed no more.
constexpr int kFedUpToInStronghold = 5;
constexpr int kFedUpToElsewhere = 1;

int current_of(int unit, int type)
{
    return unit_info[unit].factors[type][COUNTER::factor_current];
}

// Infantry and militia share one capacity.
bool has_room_for(int unit, int type)
{
    int current = 0;
    int room = 0;
    get_unit_factors(unit, type, current, room);
    return current < room;
}

int move_factor(int from, int to, int type)
{
    --unit_info[from].factors[type][COUNTER::factor_current];
    ++unit_info[to].factors[type][COUNTER::factor_current];
    mark_unit_changed(from);
    mark_unit_changed(to);
    return 1;
}

bool is_capital_of(int nation, int area)
{
    return nation_info.valid_index(nation) && nation_info[nation].capital_area == area;
}

bool is_double_garrison_capital(int area)
{
    for (int minor : kDoubleGarrisonMinors)
        if (is_capital_of(minor, area)) return true;
    return false;
}

// The capital of the nation a recording state names as the previous owner
// of the area's province.
bool is_previous_owners_capital(int area)
{
    const int province = ainfo[area].province;
    if (!province_info.valid_index(province)) return false;
    for (int state : kRecordingStates) {
        if (!nation_info.used(state)) continue;
        if (is_capital_of(nation_info[state].province_prev_owner[province], area)) return true;
    }
    return false;
}

// A regular corps of the nation or of a nation it controls, with at least
// two infantry and militia.
bool can_give_factors(int nation, int area, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (u.area != area || !area_scan::belongs_to(u, nation)) return false;
    if (!unit_is_kind(unit, UNIT_KIND_CORPS) || area_scan::is_special(unit)) return false;
    return current_of(unit, FACTOR_INFANTRY) + current_of(unit, FACTOR_MILITIA) >= 2;
}

bool refused_city(int nation, int area)
{
    const AINFO& a = ainfo[area];
    if (std::strcmp(a.city_name, "None") == 0) return true;
    if (a.city_controller != nation && !at_war(nation, a.nation)) return true;
    return a.siege != 0;
}

bool enemies_bar(int nation, int area, int unit)
{
    return enemy_faces_box(nation, area, unit_info[unit].slot, 0) != 0 ||
           sum_enemy_city_factors(nation, area) > 0 || sum_enemy_land_factors_in_area(nation, area) > 0;
}

// No garrison and no land factors of the nation in the city yet, and a
// city worth a garrison of its own.
bool wants_new_garrison(int nation, int area)
{
    if (find_nation_garrison_in_area(nation, area) != -1) return false;
    if (sum_own_city_land_factors(nation, area) != 0) return false;
    const AINFO& a = ainfo[area];
    if (is_capital_of(a.nation, area) || is_previous_owners_capital(area)) return true;
    return a.port != PORT_NONE && (count_nation_fleets_in_area(nation, area) > 0 || port_ship_build_state(area) != 0);
}

bool has_garrison_of(int nation, int area)
{
    return nation_info.valid_index(nation) && find_nation_garrison_in_area(nation, area) != -1;
}

// A lent corps raises the garrison for its lender, except in the states
// that hold lent corps of their own.
int garrison_owner(int unit)
{
    const COUNTER& u = unit_info[unit];
    const bool recording_state = u.nation == kRecordingStates[0] || u.nation == kRecordingStates[1];
    if (nation_info.valid_index(u.lender) && !recording_state) return u.lender;
    return u.nation;
}

int new_garrison(int nation, int area, int unit)
{
    AINFO& a = ainfo[area];
    const int home = a.nation;
    const int side = unit_info[unit].nation;
    const int side_power = controlling_power(side);
    const bool holds_area = a.controller == side || (side_power >= 0 && a.controller == side_power);
    if (!holds_area && !at_war(nation, home)) return -1;
    if (has_garrison_of(home, area) || has_garrison_of(a.controller, area)) return -1;
    if (get_spare_factor_type(unit) != FACTOR_INFANTRY) return kNextCorps;

    const int owner = garrison_owner(unit);
    const int garrison_class = find_garrison_class(owner);
    if (garrison_class < 0) {
        show_message_box("AI_GARRISON NOT CREATED");
        return -1;
    }
    const int maxima = 5 * a.city_size;
    const int garrison = create_garrison(garrison_class, owner, area, maxima, maxima);
    if (garrison < 0) return -1;
    debug_log(bounded_text("%s Creating Garrison In %s", nation_info[owner].name, a.name));

    // A garrison that may hold no militia takes infantry instead.
    int moved = 0;
    if (current_of(unit, FACTOR_MILITIA) > 0 && has_room_for(garrison, FACTOR_MILITIA)) {
        moved = move_factor(unit, garrison, FACTOR_MILITIA);
    } else {
        moved = move_factor(unit, garrison, FACTOR_INFANTRY);
        if (current_of(unit, FACTOR_INFANTRY) >= 2 && is_double_garrison_capital(area))
            moved += move_factor(unit, garrison, FACTOR_INFANTRY);
    }

    a.city_controller = owner;
    mark_area_changed(area);
    mark_unit_changed(garrison);
    if (a.port != PORT_NONE && port_ship_build_state(area) != 0 && at_war(owner, home)) destroy_ships_building(area);
    return moved;
}

// One factor of the spare type from the corps to the garrison while the
// city box has room, or back again when it is full; each side keeps what
// it cannot spare and takes no more than its capacity.
int feed_garrison(int garrison, int unit, int area)
{
    const int spare = get_spare_factor_type(unit);
    if (spare != FACTOR_INFANTRY && spare != FACTOR_MILITIA) return 0;
    if (city_box_below_capacity(area) == 1) {
        if (current_of(unit, spare) > 2 && has_room_for(garrison, spare)) return move_factor(unit, garrison, spare);
    } else if (current_of(garrison, spare) > 1 && has_room_for(unit, spare)) {
        return move_factor(garrison, unit, spare);
    }
    return 0;
}

int reinforce_garrison(int nation, int area, int unit)
{
    const int garrison = find_nation_garrison_in_area(nation, area);
    if (garrison < 0) return kNextCorps;
    const int held = current_of(garrison, FACTOR_INFANTRY) + current_of(garrison, FACTOR_MILITIA);
    const bool stronghold = is_capital_of(nation, area) || ainfo[area].portblockade == 1;
    if (held > (stronghold ? kFedUpToInStronghold : kFedUpToElsewhere)) return kNextCorps;
    int moved = 0;
    if (unit_info[garrison].nation == unit_info[unit].nation) moved = feed_garrison(garrison, unit, area);
    mark_unit_changed(garrison);
    return moved;
}

}  // namespace

int ai_create_garrison(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    if (refused_city(nation, area)) return -1;
    for (int unit : unit_info.used_indices()) {
        if (!can_give_factors(nation, area, unit)) continue;
        if (enemies_bar(nation, area, unit)) return -1;
        const int result =
            wants_new_garrison(nation, area) ? new_garrison(nation, area, unit) : reinforce_garrison(nation, area, unit);
        if (result != kNextCorps) return result;
    }
    return 0;
}

}  // namespace ardensk
