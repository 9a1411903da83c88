/*
 * Closes a seat's part of a phase in e-mail play and tells who is still awaited in a diplomacy
 * phase. At the end of a part the replay records are made first and the turn file is written after
 * them, so a required record that fails stops the file. The waiting queries share
 * diplomacy_part_awaited, which reads a nation's skip setting and its pbem_phase_done;
 * reset_phase_done_flags sets the latter back to 0 for the major powers.
 */
#include "games/pbem_turn_flow.h"

#include <algorithm>

#include "games/comm_admin.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/local_seat.h"
#include "games/player_record.h"
#include "model/context/game_context.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/calendar.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_host.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/minicode/minicode_builders.h"
#include "rules/minicode/minicode_replay_checks.h"

namespace ardensk {

namespace {

constexpr int kMajorPowerSeats = 7;


// Records what the other machines replay of the part, by the type of the
// phase played; false (after its message) when a record the file must carry
// failed. A playback marker that fails is shown and the file still goes.
bool record_part(int type, int nation)
{
    // The host's seat in a setup phase needs both the moves and the options, in that order; a
    // builds phase needs the moves alone.
    if (type == PHASE_SETUP || type == PHASE_BUILDS) {
        if (record_setup_moves(nation) != 1) {
            show_message_box("Could Not Record Setup Moves!");
            return false;
        }
    }
    // The options are the host's to send: the others replay them only from
    // the host's seat, so another seat's would be refused on every machine.
    if (type == PHASE_SETUP && is_host_seat(nation) && mc_add_options(nation) != 1) {
        show_message_box("Could Not Record Options!");
        return false;
    }
    if (type == PHASE_NAVAL_COMBAT || type == PHASE_LAND_COMBAT) {
        if (mc_add_playback_shutdown(nation) != 1) show_message_box("COULD NOT ADD PLAYBACK SHUTDOWN IN PBEM_END_TURN");
    } else if (type == PHASE_NAVAL_MOVE || type == PHASE_LAND_MOVE || type == PHASE_ECONOMIC) {
        if (mc_add_playback_on(nation) != 1) show_message_box("COULD NOT ADD PLAYBACK_ON IN PBEM_END_TURN");
    }
    return true;
}

// Used only once record_part has succeeded, so the text names the file as what failed, not a
// record.
const char* turn_file_failure_text(int type)
{
    switch (type) {
    case PHASE_SETUP: return "Could Not Create Move File For Setup!";
    case PHASE_BUILDS: return "Could Not Create Move File For Reinforcement!";
    case PHASE_NAVAL_MOVE:
    case PHASE_LAND_MOVE:
    case PHASE_NAVAL_COMBAT:
    case PHASE_LAND_COMBAT:
    case PHASE_ECONOMIC: return "Could Not Create PBEM File For SEA/LAND MOVES!";
    default: return "Could Not Create PBEM File For DEFAULT!";
    }
}

}  // namespace

std::string turn_file_due_line(int phase, int nation, int year, int month, int admin_marker)
{
    return bounded_text("Turn File Due: Phase %d Nation %d %d %d Marker %d", phase, nation, year, month, admin_marker);
}

void pbem_end_turn(int phase, int nation, int year, int month)
{
    const bool email = is_email_play();
    if (!email || game_context.combat.seat_on_loan != -1) return;
    // Logged before anything is recorded, so the line is there even when no file follows.
    debug_log(turn_file_due_line(phase, nation, year, month, comm_admin_override));
    const int type = phase_type_at(phase);
    if (!record_part(type, nation)) return;
    if (write_comm_file(COMM_MOVE_FILE, nation, year, month, phase) != kCommDone) {
        show_message_box(turn_file_failure_text(type));
        return;
    }
    const bool view_only = is_pbem_view_mode() == 1;
    if (view_only) game_host().set_map_action_mode(kMapModeViewOnly);
    // A seat already in view-only mode gets the caption too, even when is_pbem_view_mode does not
    // return 1.
    if (view_only || map_action_mode == kMapModeViewOnly) show_status(get_view_mode_caption());
}

std::string get_waiting_nations_text()
{
    std::string text;
    if (current_phase_type() != PHASE_DIPLOMACY) return text;
    const int local = get_local_nation();
    // The smaller count keeps n within nation_info.
    const int powers = std::min(count_major_powers(), kNationCount);
    for (int n = 0; n < powers; ++n) {
        if (!diplomacy_part_awaited(n, local)) continue;
        if (!text.empty()) text += ", ";
        text += nation_info[n].name;
    }
    return text;
}

// Tests neither the phase nor whether the nation is a major power, so callers must settle both
// first, as the two loops here do by checking for a diplomacy phase and keeping to the low nation
// numbers.
bool diplomacy_part_awaited(int nation, int local)
{
    if (nation == local || !nation_info.valid_index(nation)) return false;
    const NATION& n = nation_info[nation];
    return n.phase_skip[0] == PHASE_SKIP_NONE && n.pbem_phase_done == 0;
}

int all_others_finished()
{
    // The local nation is left out in any case, so passing it as the other one excludes nobody
    // else.
    return all_but_finished(get_local_nation());
}

int all_but_finished(int other)
{
    if (current_phase_type() != PHASE_DIPLOMACY) return 1;
    const int local = get_local_nation();
    // With local 2 and other 4, a nation 4 that has not finished still gives 1, while an
    // unfinished nation 5 that does not skip the phase gives 0.
    for (int n = 0; n < kMajorPowerSeats; ++n)
        if (n != other && diplomacy_part_awaited(n, local)) return 0;
    return 1;
}

void reset_phase_done_flags()
{
    // Judged by the phase current at the call, so this must run before the clock moves on;
    // otherwise the change marks would follow the wrong phase.
    const bool diplomacy = current_phase_type() == PHASE_DIPLOMACY;
    for (int nation = 0; nation < kPlayerCount; ++nation) {
        if (!is_major_power(nation)) continue;
        nation_info[nation].pbem_phase_done = 0;
        if (diplomacy && nation != game_state.current_nation) change_marks.changed_nations[nation] = 0;
    }
}

}  // namespace ardensk
