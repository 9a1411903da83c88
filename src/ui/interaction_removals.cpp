#include "ui/interaction_removals.h"

#include "games/interaction_record.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/orders/interaction_orders.h"
#include "ui/map_clicks.h"

namespace ardensk {

namespace {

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
        send_leader_away(unit, game_state.current_nation);
        return true;
    }
    const bool corps = mode == MAP_MODE_REMOVE_CORPS;
    if (!give_up_unit(unit)) {
        show_message_box(corps ? "CANNOT DELETE UNIT." : "CANNOT DELETE SEA UNIT");
        return false;
    }
    count_removal(corps ? INTERACTION_KIND_REMOVE_CORPS : INTERACTION_KIND_REMOVE_FLEETS);
    show_mode_status(map_action_mode);
    if (interaction_responder != -1 && action_arg1 == 0) next_pending_interaction();
    return true;
}

}  // namespace ardensk
