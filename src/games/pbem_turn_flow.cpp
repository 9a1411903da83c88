#include "games/pbem_turn_flow.h"

#include <algorithm>

#include "games/comm_admin.h"
#include "games/player_record.h"
#include "model/context/game_context.h"
#include "model/headlines/debug_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/phases/calendar.h"
#include "rules/phases/phase_codes.h"

namespace ardensk {

namespace {

constexpr int kMajorPowerSeats = 7;

// A power other than the local one that has neither skipped the diplomacy
// phase nor ended its part of it.
bool awaited(int nation, int local)
{
    if (nation == local || !nation_info.valid_index(nation)) return false;
    const NATION& n = nation_info[nation];
    return n.phase_skip[0] == PHASE_SKIP_NONE && n.pbem_phase_done == 0;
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
    debug_log(turn_file_due_line(phase, nation, year, month, comm_admin_override));
}

std::string get_waiting_nations_text()
{
    std::string text;
    if (current_phase_type() != PHASE_DIPLOMACY) return text;
    const int local = get_local_nation();
    const int powers = std::min(count_major_powers(), kNationCount);
    for (int n = 0; n < powers; ++n) {
        if (!awaited(n, local)) continue;
        if (!text.empty()) text += ", ";
        text += nation_info[n].name;
    }
    return text;
}

int all_others_finished()
{
    if (current_phase_type() != PHASE_DIPLOMACY) return 1;
    const int local = get_local_nation();
    for (int n = 0; n < kMajorPowerSeats; ++n)
        if (awaited(n, local)) return 0;
    return 1;
}

void reset_phase_done_flags()
{
    const bool diplomacy = current_phase_type() == PHASE_DIPLOMACY;
    for (int nation = 0; nation < kPlayerCount; ++nation) {
        if (!is_major_power(nation)) continue;
        nation_info[nation].pbem_phase_done = 0;
        if (diplomacy && nation != game_state.current_nation) change_marks.changed_nations[nation] = 0;
    }
}

}  // namespace ardensk
