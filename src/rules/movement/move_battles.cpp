/*
 * Sets up and runs the naval battles of a move in slot 0 of an area's battle table. A battle
 * chosen by a blockade question goes through fight_move_battle, which ends the move whatever the
 * result. An interception goes through intercept_at_sea, which brings the enemy fleets in, clears
 * the table, prepares the battle and only then fights it. Both hand battles between two computer
 * players to ai_resolve_battle and may lend the defender's seat while a battle is shown.
 */
#include "rules/movement/move_battles.h"

#include "combat/battle_screen_setup.h"
#include "combat/battle_setup.h"
#include "combat/battle_start.h"
#include "combat/battle_window_steps.h"
#include "combat/computer_battle.h"
#include "combat/interception.h"
#include "model/areas/area_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/option_queries.h"
#include "model/session/sounds.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/move_step_rules.h"
#include "rules/movement/unit_halts.h"
#include "rules/questions/questions.h"

namespace ardensk {
namespace {

constexpr int kInterceptionAtSea = 12;

// In e-mail play the defender's seat is played by the computer while a
// battle needs none of its decisions.
int seat_lent_for(int area, int slot)
{
    // -1 means no seat is lent. In e-mail play the quick combat option lends it for every battle;
    // without the option, only a battle needing no defender input does.
    if (!is_email_play()) return -1;
    if (!is_option_on("PBEM Quick Combat") && battle_needs_no_defender_input(area, slot) != 1) return -1;
    return battles[area][slot].defender;
}

// A battle the computer's move concludes at once is shown in no window.
void show_battle(int area, bool in_window)
{
    if (in_window)
        setup_battle_screen(area, 0);
    else
        setup_unshown_battle(area, 0);
    battles[area][0].day = 1;
    battles[area][0].round = 0;
}

}  // namespace

bool fight_move_battle(MoveStepContext& move, int a)
{
    // Removing the transport takes the place of the battle, so this must come before the area is
    // marked as having one pending.
    if (eliminate_unescorted_transport(move, a, true)) return false;
    const int target = move.battle_target;
    if (!ainfo.valid_index(target)) return false;
    ainfo[target].battle_pending = 1;
    mark_area_changed(target);
    setup_interception_battle(target, -1, move.unit, move_stack_formed, move.start_area, move.start_box,
                              move.shown_area, 4);
    // Taken after the battle is set up, because the defender is read from the battle table. The
    // loan is held by this object and so lasts until the function returns.
    const SeatLoan seat(seat_lent_for(target, 0));
    const BATTLE& battle = battles[target][0];
    if (both_computer_players(battle.attacker, battle.defender) == 2) {
        ai_resolve_battle(game_state.current_nation, target, 0);
        return false;
    }
    play_sound(SOUND_NAVAL_BATTLE_INTRO);
    select_area_at_move_end(move, target);
    const bool computer_moves = is_computer_player(move.nation) == 1;
    show_battle(target, !computer_moves);
    if (computer_moves) conclude_battle(target, 0);
    // The last argument is 1 when the attacker won and 0 otherwise; the winner is read only now,
    // after the battle has been run.
    post_battle_retreats(target, 0, battles[target][0].winner == battles[target][0].attacker ? 1 : 0);
    return false;
}

void bring_interceptors_to(int area, int interceptor, int from_area)
{
    // Must run before prepare_interception_battle: the clearing below would wipe a battle already
    // set up in slot 0.
    move_nation_fleets_to_port(interceptor, from_area, area);
    clear_all_battles();
}

bool prepare_interception_battle(int area, int interceptor, int defender)
{
    if (setup_battle(area, interceptor, defender, kInterceptionAtSea) == 0) {
        show_game_message(game_state.current_nation, "ERROR! Could Not Create Naval Battle!", false);
        return false;
    }
    const int captures = pre_battle_captures(area, 0);
    // 0 means the attacker loses its transports and 1 that the defender does; with any other
    // result the battle is to be fought.
    if (captures == 0 || captures == 1) {
        const BATTLE& battle = battles[area][0];
        // Taken before clear_all_battles, as battle is a reference into the table being cleared.
        const int loser = captures == 0 ? battle.attacker : battle.defender;
        resolve_unescorted_transports(area, 0, captures);
        add_headline(format_text("%s Loses Transports", nation_name_of(loser)));
        clear_all_battles();
        return false;
    }
    return true;
}

StepOutcome intercept_at_sea(MoveStepContext& move, int a)
{
    if (current_phase_type() != PHASE_NAVAL_MOVE) return StepOutcome::go_on;
    int interceptor = -1;
    int from_area = -1;
    if (try_interception(a, interceptor, from_area) == -1) return StepOutcome::go_on;
    bring_interceptors_to(a, interceptor, from_area);
    select_area_at_move_end(move, a);
    int lender = -1;
    int owner_nation = -1;
    int defender = move_stack_owner(lender, owner_nation);
    // For a lent stack the lender, not the owner, is entered as the defender.
    if (lender != -1) defender = lender;
    if (!prepare_interception_battle(a, interceptor, defender)) return StepOutcome::stop;
    if (both_computer_players(game_state.current_nation, interceptor) == 2) {
        ai_resolve_battle(game_state.current_nation, a, 0);
        return StepOutcome::go_on;
    }
    play_sound(SOUND_NAVAL_BATTLE_INTRO);
    // The sides are written again before the seat is lent, because seat_lent_for takes the
    // defender from this record. From here the defender is the nation now playing.
    battles[a][0].attacker = interceptor;
    battles[a][0].defender = game_state.current_nation;
    {
        const SeatLoan seat(seat_lent_for(a, 0));
        show_battle(a, true);
    }
    if (last_battle.winner == last_battle.defender) return StepOutcome::stop;
    return StepOutcome::go_on;
}

}  // namespace ardensk
