#include "games/comm_clock_checks.h"

#include <cstring>

#include "games/comm_file_codes.h"
#include "games/pbem_turn_flow.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"

namespace ardensk {

namespace {

// Two turn files of one part: the same sender, and the same clock and
// nation to play after it.
bool same_part(const COMM_HEADER& a, const COMM_HEADER& b)
{
    return a.type == COMM_MOVE_FILE && b.type == COMM_MOVE_FILE && a.sender == b.sender && a.turn == b.turn &&
           a.phase == b.phase && a.next_nation == b.next_nation &&
           std::strncmp(a.game_name, b.game_name, sizeof a.game_name) == 0;
}

// A part already taken (read again, or sent again): taking it handed the
// turn on, to the clock and nation it names, even when that nation is its
// sender, which closed a phase and plays first in the next.
bool taken_before(const COMM_HEADER& h, const COMM_HEADER& last_taken)
{
    if (h.turn != game_state.turn || h.phase != game_state.phase) return false;
    if (current_phase_type() == PHASE_DIPLOMACY) {
        const NATION* sender = nation_info.find(h.sender);
        return sender != nullptr && sender->pbem_phase_done == 2;
    }
    return h.sender == game_state.current_nation && same_part(h, last_taken);
}

// Whose part it is: in the diplomacy every major power's whose file has
// not come yet, in any other phase the nation to play's alone.
bool senders_part(const COMM_HEADER& h)
{
    if (current_phase_type() != PHASE_DIPLOMACY) return h.sender == game_state.current_nation;
    const NATION* sender = nation_info.find(h.sender);
    return h.sender < kPlayerCount && sender != nullptr && sender->pbem_phase_done != 2;
}

// The file hands the clock to a later phase: one played in its turn, which
// is this one or, with the month's end marked, the next (or, the month
// ended, any phase of this turn); and the nation to play there is the
// first of that phase's order.
bool hands_on_to_a_later_phase(const COMM_HEADER& h)
{
    const bool month_ended = h.param3 == kCommEndOfMonth;
    if (h.turn != game_state.turn && !(month_ended && h.turn == game_state.turn + 1)) return false;
    if (!phase_played_in_turn(h.phase, h.turn) || phase_group_of_type(phase_type_at(h.phase)) < 0) return false;
    if (!month_ended && walk_position(h.phase) <= walk_position(game_state.phase)) return false;
    // The diplomacy, which every power plays at once, closes only after
    // every other power's file came.
    if (all_but_finished(h.sender) == 0) return false;
    return h.next_nation == first_nation_in_phase(h.phase);
}

// The file stays in this step of the walk: the sender goes on (its battles
// after its move) or the next nation of the order plays; in the diplomacy
// each machine plays its own power next, so any major power stands there.
bool stays_in_this_phase(const COMM_HEADER& h)
{
    if (h.turn != game_state.turn || h.param3 == kCommEndOfMonth) return false;
    if (walk_position(h.phase) != walk_position(game_state.phase) || phase_type_at(h.phase) < 0) return false;
    if (current_phase_type() == PHASE_DIPLOMACY) return h.phase == game_state.phase && h.next_nation >= 0 && h.next_nation < kPlayerCount;
    if (h.next_nation == h.sender) return true;
    if (phase_group_of_type(current_phase_type()) < 0) return false;
    int phase_changed = 0;
    const int next = next_nation_in_phase(phase_changed);
    return phase_changed == 0 && h.next_nation == next;
}

}  // namespace

int walk_position(int phase)
{
    if (phase > 0 && is_combat(phase_type_at(phase)) && is_movement(phase_type_at(phase - 1))) return phase - 1;
    return phase;
}

bool from_the_past(const COMM_HEADER& h)
{
    if (h.turn != game_state.turn) return h.turn < game_state.turn;
    return walk_position(h.phase) < walk_position(game_state.phase);
}

int check_received_clock(const COMM_HEADER& h, const COMM_HEADER& last_taken)
{
    if (taken_before(h, last_taken)) return kCommOutOfSequence;
    // A file of this very clock from a seat whose part it is not comes from
    // a part this machine has passed; one stamped later takes a part that
    // is not its sender's.
    const bool same_clock = h.turn == game_state.turn && h.phase == game_state.phase;
    if (!senders_part(h)) return same_clock ? kCommOutOfSequence : kCommNotAwaitedPart;
    if (h.param3 != 0 && h.param3 != kCommEndOfMonth) return kCommNotAwaitedPart;
    return stays_in_this_phase(h) || hands_on_to_a_later_phase(h) ? kCommDone : kCommNotAwaitedPart;
}

}  // namespace ardensk
