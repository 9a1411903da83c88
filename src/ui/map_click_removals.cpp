// Left clicks that remove units for a pending interaction: corps (mode 8),
// fleets (mode 9) and leaders for twelve months (mode 15). Each corps or
// fleet removed lowers the count still due; at none the interaction closes
// and the next one opens.
#include <cstdio>

#include "dialogs/questions.h"
#include "games/interaction_record.h"
#include "games/pending_interactions.h"
#include "model/areas/area_placement.h"
#include "model/headlines/headline_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/leaders.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/movement/leader_moves.h"
#include "ui/map_click_modes.h"
#include "ui/map_clicks.h"
#include "ui/map_selection.h"

namespace ardensk {

namespace {

constexpr int kAreaForcePool = -5;
constexpr int kLeaderAwayMonths = 12;

bool ask_removal(int unit)
{
    char text[160];
    if (std::snprintf(text, sizeof text, "Remove %s From Map. (Eliminating Factors.)", get_unit_display_name(unit)) <
        0)
        text[0] = '\0';
    return ask_yes_no(game_state.current_nation, text, "Proceed?") == ANSWER_YES;
}

void tell_record_failure(const char* text) { window_seam().show_message("Ardensk", text, true); }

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
    first_pending_interaction(current);
    open_pending_interaction(current);
}

void zero_factors(COUNTER& u, std::initializer_list<int> types)
{
    for (int type : types) u.factors[type][COUNTER::factor_current] = 0;
}

void remove_leader_for_a_year(MapClickWindow& window, int area)
{
    const int leader = unit_selected;
    if (unit_info.used(leader) && unit_is_kind(leader, UNIT_KIND_LEADER) && unit_info[leader].nation == action_arg2 &&
        unit_info[leader].area >= 0 && ask_removal(leader)) {
        detach_leader(leader);
        move_leader(leader, kAreaForcePool, kAreaForcePool);
        unit_info[leader].area = -1000 - (game_state.turn + kLeaderAwayMonths);
        char text[200];
        if (std::snprintf(text, sizeof text, "%s Removed %s For %d Months", nation_info[game_state.current_nation].name,
                          get_unit_display_name(leader), kLeaderAwayMonths) < 0)
            text[0] = '\0';
        add_headline(text);
        mark_unit_changed(leader);
    }
    click_common_tail(window, area);
}

}  // namespace

void click_mode_removal(MapClickWindow& window, int area)
{
    if (map_action_mode == MAP_MODE_REMOVE_LEADER) {
        remove_leader_for_a_year(window, area);
        return;
    }
    const int unit = unit_selected;
    if (unit == -1) {
        click_common_tail(window, area);
        return;
    }
    const bool corps = map_action_mode == MAP_MODE_REMOVE_CORPS;
    const int kind = corps ? UNIT_KIND_CORPS : UNIT_KIND_FLEET;
    if (!unit_info.used(unit) || unit_info[unit].nation != action_arg2 || !unit_is_kind(unit, kind) ||
        unit_info[unit].area == -1 || unit_info[unit].area == -2) {
        window_seam().beep();
        return;
    }
    if (!ask_removal(unit)) return;
    COUNTER& u = unit_info[unit];
    if (remove_from_area(u.area, u.slot, unit) < 0) {
        tell_record_failure(corps ? "CANNOT DELETE UNIT." : "CANNOT DELETE SEA UNIT");
        return;
    }
    if (corps && unit_info.used(u.leader_link)) {
        COUNTER& leader = unit_info[u.leader_link];
        if (remove_from_area(leader.area, leader.slot, u.leader_link) < 0) {
            tell_record_failure("CANNOT DELETE [LEADER] UNIT.");
        } else {
            leader.area = kAreaForcePool;
            leader.slot = -1;
            leader.leader_link = -1;
            u.leader_link = -1;
        }
    }
    u.area = kAreaForcePool;
    u.slot = -1;
    if (corps)
        zero_factors(u, {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_CAVALRY, FACTOR_ARTILLERY});
    else
        zero_factors(u, {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS});
    count_removal(corps ? INTERACTION_KIND_REMOVE_CORPS : INTERACTION_KIND_REMOVE_FLEETS);
    show_mode_status(map_action_mode);
    window.redraw_map_overlays();
    window.refresh_map();
    if (interaction_responder != -1 && action_arg1 == 0) next_pending_interaction();
    mark_unit_changed(unit);
}

}  // namespace ardensk
