#include "ui/end_of_phase.h"

#include <cstdio>
#include <cstring>

#include "combat/battle_lists.h"
#include "games/autosave.h"
#include "games/local_seat.h"
#include "games/player_record.h"
#include "model/areas/siege_contacts.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/load_counters.h"
#include "model/session/map_selection.h"
#include "model/session/sounds.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/loans.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/economy/strength_sums.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_pool_relocation.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/supply_payment.h"
#include "rules/nations/turn_housekeeping.h"
#include "rules/phases/calendar.h"
#include "rules/phases/phase_codes.h"
#include "rules/phases/play_order.h"
#include "rules/questions/questions.h"
#include "rules/units/unassign_leader.h"
#include "rules/units/unit_resets.h"
#include "turns/phase_work.h"
#include "turns/player_phase.h"
#include "ui/end_of_phase_checks.h"
#include "ui/password_violation.h"

namespace ardensk {

namespace {

constexpr int kOutOfGame = -7;
constexpr int kViewMode = 13;

// The work of the phase that ends, before the sequencing takes over.
void close_ended_phase(MapClickWindow& window, int type)
{
    const int local = get_local_nation();
    const int ended = game_state.current_nation;
    if (type == PHASE_DIPLOMACY && nation_info.valid_index(local)) nation_info[local].pbem_phase_done = 1;
    const int index = game_state.phase;
    if (index >= 3 && index <= 6 && first_nation_in_phase(index) != ended) window.run_action("pbemfastforward");
    map_action_mode = 0;
    mark_new_minor_controls();
    mark_majors_changed();
    start_waiting_sieges();
    if (type == PHASE_SETUP) return_unplaced_units_to_pool(ended);
    if (type == PHASE_BUILDS) {
        clear_stale_path_starts(ended);
        clear_turn_headlines();
    }
    if (type != PHASE_NAVAL_MOVE && type != PHASE_LAND_MOVE) clear_all_contact_flags();
    if (type == PHASE_LAND_MOVE) {
        clear_all_assault_marks();
        forage_nation(ended);
    }
    if (type == PHASE_LAND_MOVE || type == PHASE_LAND_COMBAT) {
        evacuate_fleets_from_lost_ports();
        clear_sea_contact_flags();
    }
    window.after_phase_ended();
    if (is_email_play()) warn_repeated_load(running_game_load_key(ended));
}

// The window made ready for the nation and phase that are current now.
void open_next_phase(MapClickWindow& window)
{
    const int nation = game_state.current_nation;
    const int type = current_phase_type();
    const int local = get_local_nation();
    reset_nation_turn_fields(nation);
    if (type == PHASE_DIPLOMACY) {
        drop_old_load_counts();
        reclaim_loaned_units(nation);
    }
    if (type == PHASE_BUILDS) {
        if (local == nation) replay_headlines();
        update_nation_supply(nation);
    }
    if (type == PHASE_NAVAL_MOVE || type == PHASE_LAND_MOVE) {
        play_sound(type == PHASE_NAVAL_MOVE ? SOUND_START_SEA : SOUND_START_LAND);
        // Between machines the part opens as the machine that reads this
        // part's file opens it, or the two would part.
        if (is_email_play()) {
            open_movement_part_between_machines(nation);
        } else {
            reset_units_for_turn(nation);
            if (type == PHASE_LAND_MOVE) update_nation_supply(nation);
            clear_all_contact_flags();
        }
    }
    run_scripted_1810_event();
    if (nation_info.valid_index(nation))
        nation_info[nation].log_mark = static_cast<std::int32_t>(headline_log().headlines.size());
    clear_change_marks();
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

bool is_auvrenac(int unit)
{
    const COUNTER& counter = unit_info[unit];
    return counter.nation == MAJOR_FRANCE && unit_kind(unit) == UNIT_KIND_LEADER &&
           std::strcmp(get_unit_display_name(unit), "Auvrenac") == 0 &&
           !(counter.area == kOutOfGame && counter.slot == kOutOfGame);
}

}  // namespace

bool run_scripted_1810_event()
{
    const int type = current_phase_type();
    if (type != PHASE_BUILDS && type != PHASE_LAND_MOVE) return false;
    if (game_state.month != 7 || game_state.year != 1810) return false;
    const int nation = game_state.current_nation;
    if (nation != MAJOR_FRANCE && get_local_nation() != MAJOR_FRANCE && is_computer_player(MAJOR_FRANCE) == 0) return false;
    int leader = -1;
    for (int unit : unit_info.used_indices()) {
        if (!is_auvrenac(unit)) continue;
        char line[80];
        if (std::snprintf(line, sizeof line, "%s Unit %d", get_unit_display_name(unit), unit) < 0) line[0] = '\0';
        add_headline(line);
        leader = unit;
    }
    if (leader < 0) return false;
    unassign_leader(leader);
    move_leader(leader, kOutOfGame, kOutOfGame);
    unit_info[leader].area = kOutOfGame;
    unit_info[leader].slot = kOutOfGame;
    mark_unit_changed(leader);
    const char* text = "French Leader Auvrenac Removed From Game.\nAugust, 1810. Auvrenac Becomes Crown Prince of Sweden!";
    show_game_message(nation, text, true);
    add_headline(text);
    return true;
}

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
