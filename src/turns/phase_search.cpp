#include "turns/phase_search.h"

#include <cstdint>

#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/play_order.h"
#include "model/session/game_host.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "turns/phase_work.h"

namespace ardensk {

namespace {

// The economic record sits at this index; reached outside the quarter
// months it gives way to the diplomacy record.
constexpr int kEconomicIndex = 7;
constexpr int kDiplomacyIndex = 1;
// A scenario starting in this year jumps from its setup to the economic
// record.
constexpr int kJumpToEconomicYear = k1813;

// The test of the search: the turn tests are waived for the record the 1813
// setup jump lands on.
bool record_taken(int index, bool waive_turn_tests)
{
    if (!phase_defs.used(index)) return false;
    const int turn = game_state.turn;
    if (phase_defs[index].period == 0 && turn > 1) return false;
    return waive_turn_tests || phase_played_in_turn(index, turn);
}

}  // namespace


bool start_phase()
{
    phase_ending_work(current_phase_type());

    const bool jump_to_economic = current_phase_type() == PHASE_SETUP && game_state.year == kJumpToEconomicYear;
    bool jump_pending = jump_to_economic;
    bool month_ended = false;
    int k = game_state.phase;
    if (k < -1) k = -1;
    for (;;) {
        ++k;
        if (k >= kPhaseCount) return false;
        if (phase_defs[k].type == PHASE_MONTH_END) {
            // A second month end in one search would mean a whole month
            // passed with no phase a nation plays: the search stops.
            if (month_ended) return false;
            end_of_month();
            month_ended = true;
            k = 0;
        }
        bool waive_turn_tests = false;
        if (jump_pending) {
            // Only once: if the economic record cannot be played the search
            // goes on from there instead of jumping back to it.
            jump_pending = false;
            k = kEconomicIndex;
            waive_turn_tests = true;
        }
        if (!record_taken(k, waive_turn_tests)) continue;

        int index = k;
        if (k == kEconomicIndex && !is_quarter_month(game_state.month)) index = kDiplomacyIndex;
        if (first_nation_in_phase(index) == -1) continue;

        // The turn headlines gather from one builds phase to the next (the end
        // of a builds phase clears them), so that the turn file and the next
        // players' replay carry the events of every phase in between.
        game_state.phase = static_cast<std::int8_t>(index);
        new_phase_work(phase_type_at(index));
        return true;
    }
}

void end_of_month()
{
    month_end_before_calendar();
    if (game_state.turn < INT32_MAX) ++game_state.turn;
    int month = game_state.month + 1;
    if (month > 11) {
        year_end_work();
        ++game_state.year;
        month = 0;
    }
    game_state.month = static_cast<std::int8_t>(month);
    game_host().set_turn_controls(game_state.turn - 1);
    month_end_after_calendar();
}

bool game_definition_playable()
{
    return game_definition_has_month_end();
}

}  // namespace ardensk
