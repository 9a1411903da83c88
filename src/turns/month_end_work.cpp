// The work of end_of_month: before the calendar step, at the year's end,
// and after the calendar step.
#include <cstdint>

#include "ai/diplomacy/nation_setup.h"
#include "combat/battle_lists.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/move_paths.h"
#include "rules/nations/alliances.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/nation_turn_marker.h"
#include "rules/nations/relations.h"
#include "rules/nations/turn_housekeeping.h"
#include "rules/units/factor_operations.h"
#include "rules/units/leaders.h"
#include "rules/units/unassign_leader.h"
#include "turns/phase_work.h"

namespace ardensk {

namespace {

// A leader commanding a unit in another area (the unit moved on without
// it) goes to the pool, and the unit is left without a leader.
void send_stray_leaders_to_pool()
{
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        const int leader = u.leader_link;
        if (leader == unit || !unit_info.used(leader) || u.area < 0) continue;
        const COUNTER& l = unit_info[leader];
        if (l.leader_link != kLeaderLinkCommanding || unit_kind(leader) != UNIT_KIND_LEADER || l.area == u.area) continue;
        // Both links break: the leader no longer commands in the pool.
        detach_leader(leader);
        (void)move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        // As every rule that sends a leader away: given the leader, the
        // map's unassign step only sounds its warning.
        unassign_leader(leader);
        u.leader_link = -1;
        mark_unit_changed(unit);
    }
}

bool due_by(const COUNTER& u, int turn)
{
    if (u.id == -1 || u.area >= LOCATION_AVAILABLE_BASE) return false;
    // Wide arithmetic: the area comes from files.
    const std::int64_t available_turn = static_cast<std::int64_t>(LOCATION_AVAILABLE_BASE) - u.area;
    return available_turn < turn;
}

// Units waiting off the map for their turn come to the pool once it has
// passed, each with the headline of what may be done with it now.
void make_due_units_available()
{
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (!due_by(u, game_state.turn)) continue;
        // Off the map no box list holds the unit: its place is set directly.
        u.area = LOCATION_FORCE_POOL;
        u.slot = LOCATION_FORCE_POOL;
        mark_unit_changed(unit);
        const char* name = get_unit_display_name(unit);
        if (unit_kind(unit) == UNIT_KIND_LEADER)
            add_headline(bounded_text("%s Now Available To Place", name));
        else if (unit_has_special_type(unit, SPECIAL_FREIKORPS) != 0 || unit_has_special_type(unit, SPECIAL_COSSACK) != 0)
            add_headline(bounded_text("%s Can Be Placed In Next Eco Phase!", name));
        else
            add_headline(bounded_text("%s Now Available To Purchase", name));
    }
}

// Enforced peace and alliance bans run down by a month; allies whose
// enforced peace ends break their alliance.
void count_down_enforced_peace()
{
    for (int i : nation_info.used_indices()) {
        NATION& n = nation_info[i];
        for (int j = 0; j < kNationCount; ++j) {
            if (n.enforced_peace[j] > 0) {
                if (n.enforced_peace[j] == 1 && n.relation[j] == RELATION_ALLIED) {
                    mark_nation_changed(i);
                    (void)break_alliance(i, j);
                    add_headline(bounded_text("%s Breaks Alliance With %s", n.name, nation_name_of(j)));
                }
                --n.enforced_peace[j];
                mark_nation_changed(i);
            }
            if (n.alliance_ban[j] > 0) {
                --n.alliance_ban[j];
                mark_nation_changed(i);
            }
        }
    }
}

}  // namespace

void month_end_before_calendar()
{
    clear_newly_controlled();
    month_end_nation_reset();
    lapse_of_war();
    clear_all_battles();
    reset_all_move_paths();
    ai_eval_status();
    clear_all_dows_received();
    reset_nation_turn_marker();
    count_off_map_months();
    expire_temporary_access();
}

void count_off_map_months()
{
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.area != LOCATION_PIRACY) continue;
        if (u.supply_state < INT8_MAX) ++u.supply_state;
        mark_unit_changed(unit);
    }
}

void year_end_work()
{
    refill_pooled_insurrection_units();
}

void month_end_after_calendar()
{
    for (int unit : unit_info.used_indices()) unit_info[unit].battle_state = 0;
    send_stray_leaders_to_pool();
    make_due_units_available();
    count_down_enforced_peace();
}

}  // namespace ardensk
