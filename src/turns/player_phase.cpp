#include "turns/player_phase.h"

#include <cstdint>
#include <optional>

#include "ai/answers/computer_setup_requests.h"
#include "ai/phase_driver.h"
#include "ai/phase_entries.h"
#include "combat/phase_battles.h"
#include "games/autosave.h"
#include "games/comm_admin.h"
#include "games/pbem_turn_flow.h"
#include "games/seat_password.h"
#include "model/areas/held_centroids.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/play_order.h"
#include "model/session/bounded_text.h"
#include "model/session/game_host.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/util/version.h"
#include "rules/phases/phase_skips.h"
#include "rules/units/unit_resets.h"
#include "turns/phase_search.h"
#include "turns/phase_work.h"

namespace ardensk {

namespace {

// Months of computer play after which a human seat that never got a turn
// stops the computer loop.
constexpr std::int64_t kMonthsOfComputerPlayForAHuman = 12;

// The clock as it stood when a part of a phase began, for the move file of
// that part.
struct PlayedPart {
    int nation;
    int phase;
    int year;
    int month;

    static PlayedPart now()
    {
        return {game_state.current_nation, game_state.phase, game_state.year, game_state.month};
    }
};


void step_phase_index(int by)
{
    const int index = game_state.phase + by;
    if (phase_defs.valid_index(index)) game_state.phase = static_cast<std::int8_t>(index);
}

bool battle_waiting_for(int nation)
{
    return find_next_battle_area(nation, game_state.phase) >= 0;
}

void send_move_file(const PlayedPart& played)
{
    comm_admin_override = 0;
    pbem_end_turn(played.phase, played.nation, played.year, played.month);
}

// Moves on from a phase whose last nation has played: announces the majors
// that passed it and enters the next phase. False when no phase is left
// that a nation plays (start_phase found none), which ends the walk.
bool advance_phase()
{
    announce_passed_phase(game_state.phase);
    return start_phase();
}

void announce_computer_turn(int nation, int type)
{
    const char* phase_name = phase_name_at(game_state.phase);
    if (type == PHASE_DIPLOMACY) add_headline(bounded_text("All Playing %s ...", phase_name));
    else add_headline(bounded_text("%s Playing %s ...", nation_info[nation].name, phase_name));
}

// Some major of the game is played by a person at this machine or by a
// remote player.
bool human_seat_in_game()
{
    for (int major = 0; major < kMajorPowerCount; ++major)
        if (nation_info.used(major) && nation_info[major].status != NATION_STATUS_OUT && is_computer_player(major) == 0)
            return true;
    return false;
}

// Moves the turn on from a nation that played its part of a phase of
// `type`: to the next nation in the order of play or, when the phase is
// over, into the next phase, past the combat phase of a movement phase (its
// nations fought their battles right after their moves). `changed` is 1
// when the phase changed. False when no nation is left to play.
bool pass_turn_on(int type, int& next, int& changed)
{
    changed = 0;
    next = next_nation_in_phase(changed);
    if (changed == 1) {
        game_state.current_nation = next;
        phase_over_work(type, true);
        if (is_movement(current_phase_type())) step_phase_index(+1);
        if (!advance_phase()) return false;
        next = first_nation_in_phase(game_state.phase);
    }
    if (next < 0) return false;
    game_state.current_nation = next;
    return true;
}

// The computer seats are the host's: in play between machines the host
// plays them and sends their turn files, which a client only applies. A
// client that played them too would play the computer's nations twice, with
// other dice.
bool computer_seat_played_here(int nation)
{
    const int mode = game_state.play_mode;
    return is_computer_player(nation) == 1 && mode != PLAY_MODE_PBEM_CLIENT && mode != PLAY_MODE_IP_CLIENT;
}

// A human seat is to play its part: its units and supply for a move, its
// password in hot seat, and the game saved for it.
int hand_to_human_seat(int nation, int type)
{
    human_seat_work(nation, type);
    if (game_state.play_mode == PLAY_MODE_LOCAL) run_password_step(nation);
    autosave_game();
    autosave_pbem_game();
    return nation;
}

}  // namespace

int play_computer_seats(int next)
{
    // A human seat that never comes to play (an order of play that gives
    // its place to another nation) must not keep the computer playing for
    // ever: after a whole year of computer turns the loop gives up.
    const bool human_waiting = human_seat_in_game();
    const std::int64_t first_turn = game_state.turn;
    for (;;) {
        if (human_waiting && game_state.turn - first_turn >= kMonthsOfComputerPlayForAHuman) return kNoNationToPlay;
        // From one computer part to the next nothing moves an outline: the
        // supply updates between parts measure from the held centroids too.
        std::optional<AreaCentroidHold> centroids(std::in_place);
        const int type = current_phase_type();
        // A computer-played nation wins like a human one when its part of an
        // economic phase begins.
        if (nation_wins_at_part_start(next, type)) return kVictoryResult;

        announce_computer_turn(next, type);
        play_owed_computer_setups();
        play_computer_part(next);
        if (is_dev_build()) {
            add_headline(bounded_text("%s Finished %s!", nation_info[game_state.current_nation].name,
                                      phase_name_at(game_state.phase)));
        }
        const PlayedPart played = PlayedPart::now();

        int changed = 0;
        if (!pass_turn_on(type, next, changed)) return kNoNationToPlay;

        if (is_email_play()) {
            send_move_file(played);
            add_headline(bounded_text("%s Turn File Created!", nation_info[played.nation].name));
            // Its part of the diplomacy is done here as on the machines that
            // read its file.
            if (type == PHASE_DIPLOMACY && changed == 0) nation_info[played.nation].pbem_phase_done = 2;
            // Each computer nation's file carries its own changes only.
            clear_change_marks();
        }
        // The buffers are emptied once the move file has carried them.
        if (changed == 1) after_phase_change_work();
        // A game that no person plays is saved as each phase begins, as a
        // person's game is when his part begins.
        if (changed == 1 && !human_waiting) {
            autosave_game();
            autosave_pbem_game();
        }
        const int next_type = current_phase_type();
        if (nation_part_start_work(next, played.nation, next_type)) return kVictoryResult;
        if (is_computer_player(next) == 0) {
            // A person's part follows: the hold ends before his windows.
            centroids.reset();
            after_computer_loop(next, next_type);
            if (game_state.play_mode == PLAY_MODE_LOCAL) run_password_step(next);
            // The human takes over a game the computer's turns have moved on:
            // it is autosaved as after a human's part.
            autosave_game();
            autosave_pbem_game();
            return next;
        }
    }
}

void play_computer_part(int nation)
{
    // The computer's route searches read the areas' centroids from a table
    // for the part: nothing it does moves an outline.
    const AreaCentroidHold centroids;
    const int type = current_phase_type();
    before_computer_turn(nation, type);
    AI_PLAY_PHASE(nation);
    after_computer_turn(nation, type);
    if (is_movement(type)) {
        step_phase_index(+1);
        if (battle_waiting_for(nation)) AI_PLAY_PHASE(nation);
        // The computer's land combat ends as a human's does: guerrillas,
        // ports the nation now holds, depots facing the enemy.
        combat_part_end_work(nation, current_phase_type());
        step_phase_index(-1);
    }
}

int end_player_phase()
{
    PlayedPart played = PlayedPart::now();
    const int nation = game_state.current_nation;
    const int type = current_phase_type();

    player_part_end_work(nation, type);

    // After its movement the nation fights its battles in the combat phase
    // that follows.
    if (is_movement(type)) {
        step_phase_index(+1);
        if (battle_waiting_for(nation)) {
            if (is_email_play()) send_move_file(played);
            return nation;
        }
    }
    if (is_combat(current_phase_type())) {
        // A move that made no battle ends its combat at once.
        combat_part_end_work(nation, current_phase_type());
        // The next nation starts with the movement phase; after the last one
        // the clock stays on the combat phase so that the search goes on
        // after it.
        if (nation != last_nation_in_phase(game_state.phase, 0)) step_phase_index(-1);
    }

    int changed = 0;
    int next = next_nation_in_phase(changed);
    if (changed == 1) {
        phase_over_work(current_phase_type(), false);
        next = advance_phase() ? first_nation_in_phase(game_state.phase) : kNoNationToPlay;
    }
    if (next < 0) return kNoNationToPlay;
    game_state.current_nation = next;

    if (is_email_play()) {
        if (phase_type_at(played.phase) == PHASE_DIPLOMACY) played.nation = get_local_nation();
        send_move_file(played);
        // The file carried the part's changes; the computer seats that play
        // next send only their own.
        clear_change_marks();
    }
    if (changed == 1) after_phase_change_work();

    const int next_type = current_phase_type();
    if (nation_part_start_work(next, played.nation, next_type)) return kVictoryResult;

    if (computer_seat_played_here(next)) return play_computer_seats(next);
    return hand_to_human_seat(next, next_type);
}

void start_received_part(int previous)
{
    if (!nation_info.valid_index(previous)) return;
    // A victory found here was the writer's to announce.
    const int type = current_phase_type();
    const int current = game_state.current_nation;
    // A person's part ended with every unit's factors cut back within their
    // maxima; the file carries only the records that its nation changed, so
    // the reader cuts them back as the writer did.
    if (is_computer_player(previous) == 0) normalize_unit_factors();
    if (nation_part_start_work(current, previous, type)) return;
    // A computer seat readies its own units as its turn begins at the host,
    // whose file of that turn brings them.
    if (is_computer_player(current) == 1) return;
    // The writer readied the units and supply of the human to play: as its
    // computer seats' loop ended, or as the part began after a human's.
    if (is_computer_player(previous) == 1) after_computer_loop(current, type);
    else human_seat_work(current, type);
}

namespace {

// run_ai_turns, with the administrator's file of the part played when
// `admin_part` names it: written as soon as the turn has moved on, so that
// the files of the computer seats that follow come after it.
int move_turn_on(const PlayedPart* admin_part)
{
    const int played = game_state.current_nation;
    int next = 0;
    int changed = 0;
    if (!pass_turn_on(current_phase_type(), next, changed)) return kNoNationToPlay;
    if (admin_part != nullptr && is_email_play()) {
        comm_admin_override = 1;
        pbem_end_turn(admin_part->phase, admin_part->nation, admin_part->year, admin_part->month);
        comm_admin_override = 0;
        clear_change_marks();
    }
    if (changed == 1) after_phase_change_work();
    const int next_type = current_phase_type();
    if (nation_part_start_work(next, played, next_type)) return kVictoryResult;
    if (computer_seat_played_here(next)) return play_computer_seats(next);
    return hand_to_human_seat(next, next_type);
}

}  // namespace

int run_ai_turns()
{
    return move_turn_on(nullptr);
}

int run_ai_turns_after_admin_file(int phase, int year, int month)
{
    const PlayedPart part{game_state.current_nation, phase, year, month};
    return move_turn_on(&part);
}

int run_ai_players()
{
    const int nation = game_state.current_nation;
    if (!computer_seat_played_here(nation)) return nation;
    return play_computer_seats(nation);
}

void play_owed_computer_setups()
{
    for (int nation : take_owed_computer_setups()) ai_play_setup(nation);
}

}  // namespace ardensk
