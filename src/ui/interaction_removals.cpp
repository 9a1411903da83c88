#include "ui/interaction_removals.h"

#include <initializer_list>

#include "games/interaction_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/leader_moves.h"
#include "rules/units/leaders.h"
#include "ui/map_clicks.h"

namespace ardensk {

namespace {

constexpr int kAreaForcePool = -5;
constexpr int kLeaderAwayMonths = 12;

// The kind of unit each removal mode takes.
int wanted_kind(int mode)
{
    switch (mode) {
    case MAP_MODE_REMOVE_CORPS: return UNIT_KIND_CORPS;
    case MAP_MODE_REMOVE_FLEETS: return UNIT_KIND_FLEET;
    case MAP_MODE_REMOVE_LEADER: return UNIT_KIND_LEADER;
    default: return -1;
    }
}

// The current nation's interaction that the mode works off: its first slot
// in use of that kind; -1 none.
int answered_interaction(int kind)
{
    const int current = game_state.current_nation;
    if (!pending_interactions.valid_index(current)) return -1;
    for (int slot = 0; slot < kInteractionsPerPlayer; ++slot) {
        const INTERACTION& entry = pending_interactions[current][slot];
        if (entry.in_use() && entry.kind == kind) return slot;
    }
    return -1;
}

// One removal done: the count due is written back, and the interaction
// closes at none with the next one opened.
void count_removal(int kind)
{
    const int current = game_state.current_nation;
    action_arg1 -= 1;
    const int slot = answered_interaction(kind);
    if (slot == -1) return;
    pending_interactions[current][slot].value1 = action_arg1;
    if (action_arg1 >= 1) return;
    close_pending_interaction(current, slot);
    if (first_pending_interaction(current) != -1) open_pending_interaction(current);
}

void zero_factors(COUNTER& u, std::initializer_list<int> types)
{
    for (int type : types) u.factors[type][COUNTER::factor_current] = 0;
}

void send_leader_away(int leader)
{
    detach_leader(leader);
    move_leader(leader, kAreaForcePool, kAreaForcePool);
    unit_info[leader].area = -1000 - (game_state.turn + kLeaderAwayMonths);
    const int current = game_state.current_nation;
    const std::string name = get_unit_display_name(leader);
    add_headline(bounded_text("%s Removed %s For %d Months",
                              nation_name_of(current), name.c_str(),
                              kLeaderAwayMonths));
    mark_unit_changed(leader);
}

// A corps' attached leader leaves the map with it; its record is changed
// only when it could be taken out of its box.
void take_leader_along(COUNTER& corps)
{
    const int link = corps.leader_link;
    if (!unit_info.used(link)) return;
    COUNTER& leader = unit_info[link];
    if (ainfo.valid_index(leader.area) && remove_from_area(leader.area, leader.slot, link) < 0) {
        show_message_box("CANNOT DELETE [LEADER] UNIT.");
        return;
    }
    leader.area = kAreaForcePool;
    leader.slot = -1;
    leader.leader_link = -1;
    corps.leader_link = -1;
    mark_unit_changed(link);
}

}  // namespace

bool unit_qualifies_for_removal(int unit, int mode)
{
    const int kind = wanted_kind(mode);
    if (kind == -1 || !unit_info.used(unit) || !unit_is_kind(unit, kind)) return false;
    const COUNTER& u = unit_info[unit];
    return u.nation == action_arg2 && ainfo.valid_index(u.area);
}

bool remove_unit_for_interaction(int unit, int mode)
{
    if (!unit_qualifies_for_removal(unit, mode)) return false;
    if (mode == MAP_MODE_REMOVE_LEADER) {
        send_leader_away(unit);
        return true;
    }
    const bool corps = mode == MAP_MODE_REMOVE_CORPS;
    COUNTER& u = unit_info[unit];
    if (remove_from_area(u.area, u.slot, unit) < 0) {
        show_message_box(corps ? "CANNOT DELETE UNIT." : "CANNOT DELETE SEA UNIT");
        return false;
    }
    if (corps) take_leader_along(u);
    u.area = kAreaForcePool;
    u.slot = -1;
    if (corps)
        zero_factors(u, {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_CAVALRY, FACTOR_ARTILLERY});
    else
        zero_factors(u, {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS});
    count_removal(corps ? INTERACTION_KIND_REMOVE_CORPS : INTERACTION_KIND_REMOVE_FLEETS);
    show_mode_status(map_action_mode);
    if (interaction_responder != -1 && action_arg1 == 0) next_pending_interaction();
    mark_unit_changed(unit);
    return true;
}

}  // namespace ardensk
