/*
 * Decides from the play mode, the current nation and the phase whether the local seat can only
 * watch, and derives the map mode from that. The caption does not test for view mode itself.
 */
#include "games/local_seat.h"

#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/pending_interactions.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"

namespace ardensk {

int is_pbem_view_mode()
{
    if (!is_email_play()) return 0;
    const int local = get_local_nation();
    if (local == game_state.current_nation) return 0;
    // In diplomacy a nation out of turn may still act: local 2 with current 5 gives 0 until nation
    // 2's pbem_phase_done is 1.
    if (current_phase_type() != PHASE_DIPLOMACY) return 1;
    return nation_info[local].pbem_phase_done == 1 ? 1 : 0;
}

int watching_map_mode() { return is_pbem_view_mode() == 1 ? kMapModeViewOnly : 0; }

std::string get_view_mode_caption()
{
    const char* phase = phase_name_at(game_state.phase);
    if (current_phase_type() == PHASE_DIPLOMACY)
        return bounded_text("View Mode (%s Completed %s Phase)", nation_info[get_local_nation()].name, phase);
    return bounded_text("View Mode (%s Playing %s Phase)", nation_info[game_state.current_nation].name, phase);
}

}  // namespace ardensk
