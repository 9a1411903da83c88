/*
 * Answers questions about phase records and the calendar from the shared game state, where turn,
 * year and month have to agree, which set_clock_date ensures by writing all three.
 */
#include "model/queries/game_clock.h"

#include <cstdint>

#include "model/store/store.h"
#include "model/tables/game_definition_file.h"

namespace ardensk {

int phase_type_at(int index)
{
    return phase_defs.valid_index(index) ? phase_defs[index].type : -1;
}

int current_phase_type()
{
    return phase_type_at(game_state.phase);
}

const char* phase_name_at(int index)
{
    return phase_defs.valid_index(index) ? phase_defs[index].name : "";
}

bool is_quarter_month(int month)
{
    return month == 2 || month == 5 || month == 8 || month == 11;
}

bool phase_played_in_turn(int index, int turn)
{
    if (!phase_defs.used(index)) return false;
    const PHASE_DEF& phase = phase_defs[index];
    const std::int64_t period = phase.period;
    // Tested first because a period of 0 cannot be a divisor. A period of 3 gives turns 3, 6, 9
    // and so on.
    if (period == 0) return turn == 1;
    // Wide arithmetic: both numbers come from files.
    return turn >= 1 && static_cast<std::int64_t>(turn) % period == 0;
}

int turn_of_date(int year, int month)
{
    // Months count from 0: March 1806 is (1806 - 1805) * 12 + 2 + 1 = 15.
    return (year - kFirstGameYear) * 12 + month + 1;
}

void set_clock_date(int year, int month)
{
    game_state.year = year;
    game_state.month = static_cast<std::int8_t>(month);
    game_state.turn = turn_of_date(year, month);
}

int next_phase_index()
{
    const int current = game_state.phase;
    for (int k = current < 0 ? 0 : current + 1; k < kPhaseCount; ++k) {
        // Checked before the played test, so a month-end record wraps to 0 whatever its period.
        if (phase_defs[k].type == PHASE_MONTH_END) return 0;
        if (phase_played_in_turn(k, game_state.turn)) return k;
    }
    return 0;
}

}  // namespace ardensk
