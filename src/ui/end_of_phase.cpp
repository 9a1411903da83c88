#include "ui/end_of_phase.h"

#include <cstdio>

#include "games/autosave.h"
#include "games/local_seat.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/calendar.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/play_order.h"
#include "model/session/load_counters.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/move_stack_table.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/orders/phase_orders.h"
#include "turns/phase_work.h"
#include "turns/player_phase.h"
#include "ui/end_of_phase_checks.h"
#include "ui/password_violation.h"

namespace ardensk {

namespace {

constexpr int kViewMode = 13;

// The end of the part on the map: the received moves shown to their end,
// the map's pick mode left, the ended part's records closed.
void close_ended_phase(MapClickWindow& window, int type)
{
    const int ended = game_state.current_nation;
    const int index = game_state.phase;
    if (index >= 3 && index <= 6 && first_nation_in_phase(index) != ended) window.run_action("pbemfastforward");
    map_action_mode = 0;
    close_ended_part(ended, get_local_nation(), type);
    window.after_phase_ended();
    if (is_email_play()) warn_repeated_load(running_game_load_key(ended));
}

// The window made ready for the nation and phase that are current now.
void open_next_phase(MapClickWindow& window)
{
    const int nation = game_state.current_nation;
    const int type = current_phase_type();
    const int local = get_local_nation();
    open_part_after_person_end(nation, local);
    unit_selected = -1;
    // A fleet's move leaves the stack it moved in formed; the next part
    // must not move that stack in place of the unit its player selects.
    clear_move_stack();
    window.redraw_map();
    if (nation_info.valid_index(nation)) window.center_map_on_area(nation_info[nation].capital_area);
    // The sequencing has autosaved the game for the nation to play.
    backup_pbem_game_when_due();
    window.show_turn();
    game_context.phase_buttons.phase_button_page = 0;
    if (auto view = set_phase_buttons(game_state.phase, 0)) window.show_phase_buttons(*view);
    if (type == PHASE_SETUP && local == nation) replay_headlines();
    map_action_mode = is_pbem_view_mode() != 0 ? kViewMode : 0;
    show_status(map_action_mode == kViewMode ? get_view_mode_caption() : std::string());
}

// Hands the game to the sequencing; the result of end_player_phase.
int hand_over(MapClickWindow& window)
{
    const int ended = game_state.current_nation;
    close_ended_phase(window, current_phase_type());
    const int result = end_player_phase();
    if (leave_game_after_last_password_step()) {
        window.back_to_main_menu();
        return result;
    }
    if (result == kVictoryResult) {
        window.show_victory(find_winning_nation());
        add_headline(final_manpower_headline());
        return result;
    }
    // The commands the ended nation recorded have gone out with its part
    // of the phase; they are cleared for that nation, not for another.
    mc_clear(ended);
    open_next_phase(window);
    return result;
}

}  // namespace

std::string final_manpower_headline()
{
    static const char* const kPowers[kMajorPowerCount] = {"France", "Great Britain", "Spain", "Prussia",
                                                      "Turkey", "Russia",        "Austria"};
    std::string text;
    for (int n = 0; n < kMajorPowerCount; ++n) {
        char line[80];
        if (std::snprintf(line, sizeof line, "%s Final Manpower Level =%d\n", kPowers[n], sum_forces(n, kForceCorps)) < 0)
            line[0] = '\0';
        text += line;
    }
    return text;
}

PhaseEndOutcome end_phase(MapClickWindow& window)
{
    PhaseEndOutcome outcome;
    int count = 0;
    const PhaseEndCheckEntry* checks = phase_end_checks(count);
    for (int i = 0; i < count; ++i) {
        PhaseEndCheck check = checks[i].run(window);
        if (!check.stop) continue;
        outcome.stopped_at = checks[i].number;
        outcome.text = std::move(check.text);
        return outcome;
    }
    outcome.end_result = hand_over(window);
    return outcome;
}

}  // namespace ardensk
