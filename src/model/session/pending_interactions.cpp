/*
 * Keeps a small queue for each nation of things its player must settle, and leads the map through
 * them. Entries are added to a free slot; opening a queue makes its nation the
 * interaction_responder, and each step closes the responder's current entry and moves on to the
 * next. When none is left, the turn goes back to the responder and the map mode returns to 0.
 * Entries are taken in slot order, not in order of arrival, since a freed slot is used again.
 */
#include "model/session/pending_interactions.h"

#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/session/game_host.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"

namespace ardensk {

namespace {

bool has_queue(int nation)
{
    // Also turns away -1, the value of interaction_responder when no queue is being worked off.
    return pending_interactions.valid_index(nation);
}

// The nation's first slot in use, of any kind, or -1.
int first_slot_in_use(int nation)
{
    if (!has_queue(nation)) return -1;
    const SeatInteractions& queue = pending_interactions[nation];
    for (int slot = 0; slot < kInteractionsPerPlayer; ++slot)
        if (queue[slot].in_use()) return slot;
    return -1;
}

// Puts the map into the mode of the interaction; removing corps and
// leaders also names what the clicks work on.
void enter_interaction_mode(const INTERACTION& entry)
{
    // The entry's value2 is not handed to the map: next_pending_interaction compares it with the
    // current nation.
    map_action_mode = interaction_map_mode(entry.kind);
    if (entry.kind == INTERACTION_KIND_REMOVE_CORPS || entry.kind == INTERACTION_KIND_REMOVE_LEADER) {
        action_arg1 = entry.value1;
        action_arg2 = entry.value3;
    }
}

}  // namespace

int interaction_map_mode(int kind)
{
    switch (kind) {
    case INTERACTION_KIND_REMOVE_CORPS: return kMapModeRemoveCorps;
    case INTERACTION_KIND_REMOVE_FLEETS: return kMapModeRemoveFleets;
    case INTERACTION_KIND_CEDE_PROVINCE: return kMapModeCedeProvince;
    case INTERACTION_KIND_REMOVE_LEADER: return kMapModeRemoveLeader;
    case INTERACTION_KIND_MESSAGE: return kMapModeViewOnly;
    // The same mode the map gets when a queue is empty.
    default: return 0;
    }
}

int free_interaction_slot(int nation)
{
    if (!has_queue(nation)) return -1;
    const SeatInteractions& queue = pending_interactions[nation];
    for (int slot = 0; slot < kInteractionsPerPlayer; ++slot)
        if (!queue[slot].in_use()) return slot;
    return -1;
}

int add_pending_interaction(int nation, int kind, int value1, int value2, int value3, const std::string& text)
{
    // A full queue and a nation without one both give -1, and then nothing is stored, so the
    // caller must look at the result.
    const int slot = free_interaction_slot(nation);
    if (slot < 0) return -1;
    INTERACTION& entry = pending_interactions[nation][slot];
    // Cleared first so that nothing from the slot's earlier use stays behind.
    entry.clear();
    entry.owner = nation;
    entry.slot = slot;
    entry.kind = kind;
    entry.value1 = value1;
    entry.value2 = value2;
    entry.value3 = value3;
    set_text(entry.text, text.c_str());
    return slot;
}

void close_pending_interaction(int nation, int slot)
{
    if (!has_queue(nation) || !pending_interactions[nation].valid_index(slot)) return;
    SeatInteractions& queue = pending_interactions[nation];
    // Kind and value1 are copied before the entry is cleared, because the loop below still needs
    // them. Closing one entry closes its whole group: if slots 0 and 2 have the same kind and
    // value1 4, closing 0 clears both, while slot 1 with value1 5 stays.
    const int kind = queue[slot].kind;
    const int value1 = queue[slot].value1;
    queue[slot].clear();
    for (INTERACTION& other : queue)
        if (other.in_use() && other.kind == kind && other.value1 == value1) other.clear();
}

void clear_pending_interactions(int nation)
{
    if (!has_queue(nation)) return;
    for (INTERACTION& entry : pending_interactions[nation]) entry.clear();
}

// Looks for messages alone, and has a side effect: outside the land combat phase it clears the
// nation's messages, so the answer is then -1. Entries of other kinds stay.
int first_pending_interaction(int nation)
{
    if (!has_queue(nation)) return -1;
    SeatInteractions& queue = pending_interactions[nation];
    // A battle's message waits only while the land battles are fought.
    if (current_phase_type() != PHASE_LAND_COMBAT)
        for (INTERACTION& entry : queue)
            if (entry.in_use() && entry.kind == INTERACTION_KIND_MESSAGE) entry.clear();
    for (int slot = 0; slot < kInteractionsPerPlayer; ++slot)
        if (queue[slot].in_use() && queue[slot].kind == INTERACTION_KIND_MESSAGE) return slot;
    return -1;
}

void open_pending_interaction(int nation)
{
    const int slot = first_slot_in_use(nation);
    if (slot < 0) {
        map_action_mode = 0;
        show_mode_status(map_action_mode);
        return;
    }
    // The nation must answer before play goes on: it is the responder, so
    // that working the queue off comes back to it and to no other nation.
    interaction_responder = nation;
    const INTERACTION& entry = pending_interactions[nation][slot];
    if (entry.kind == INTERACTION_KIND_MESSAGE) {
        // Set before the message is shown, so that the map is already view-only while its window
        // is open.
        map_action_mode = kMapModeViewOnly;
        // Nation -1 gives the general title and keeps SeatHandOver from asking for a change of
        // seat. The entry stays in use afterwards; next_pending_interaction closes it.
        show_game_message(-1, entry.text, true);
    }
    game_host().update_nation_panels();
}

int show_pending_message()
{
    const int nation = game_state.current_nation;
    const int slot = first_slot_in_use(nation);
    // The first entry of any kind decides, so a message that stands behind another kind waits its
    // turn.
    if (slot < 0 || pending_interactions[nation][slot].kind != INTERACTION_KIND_MESSAGE) return 0;
    open_pending_interaction(nation);
    return 1;
}

void next_pending_interaction()
{
    // Copied because interaction_responder is reset below, while the nation is still needed.
    const int responder = interaction_responder;
    const int current = first_slot_in_use(responder);
    if (current >= 0) close_pending_interaction(responder, current);
    // Searched afresh, since closing the current entry may have cleared later ones of its group
    // too.
    const int next = first_slot_in_use(responder);
    if (next < 0) {
        map_action_mode = 0;
        // With no responder the current nation keeps the turn, and the call below opens whatever
        // waits in its own queue.
        if (responder >= 0) game_state.current_nation = responder;
        interaction_responder = -1;
        show_mode_status(map_action_mode);
        game_host().show_turn_info();
        open_pending_interaction(game_state.current_nation);
        return;
    }
    const INTERACTION& entry = pending_interactions[responder][next];
    // The next entry is tied to another nation than the current one, so the turn passes to the
    // responder first. With responder 3, current nation 1 and value2 3, nation 3 becomes current,
    // and open_pending_interaction makes it the responder again. A following entry with value2 3
    // then goes straight to its map mode.
    if (entry.value2 != game_state.current_nation) {
        game_state.current_nation = responder;
        interaction_responder = -1;
        game_host().show_turn_info();
        open_pending_interaction(game_state.current_nation);
        show_mode_status(map_action_mode);
        return;
    }
    enter_interaction_mode(entry);
}

}  // namespace ardensk
