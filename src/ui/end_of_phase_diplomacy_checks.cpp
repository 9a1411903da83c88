/*
 * Holds up the end of a phase while questions of war and peace, or turns of other players, are
 * still open. Each check returns an empty result when its phase or its data does not apply, which
 * lets the end go on; a result that stops it carries the text the player saw. The checks read the
 * shared game tables and keep no state of their own between calls.
 */
#include "ui/end_of_phase_diplomacy_checks.h"

#include <string>

#include "games/pbem_turn_flow.h"
#include "games/player_record.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/play_order.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/cessions.h"
#include "rules/diplomacy/multiple_declarations.h"
#include "rules/nations/kingdoms.h"
#include "rules/peace/peace_resolution.h"

namespace ardensk {

namespace {


}  // namespace

PhaseEndCheck check_capital_held(MapClickWindow& window)
{
    const int local = get_local_nation();
    if (current_phase_type() != PHASE_DIPLOMACY || !nation_info.valid_index(local)) return {};
    if (nation_info[local].status != NATION_STATUS_NO_HOME_MANPOWER) return {};
    const int holder = capital_held_by_enemy(local);
    const int kind = nation_kind_of(holder);
    // A minor or creatable holder whose free state status is 1 skips this settlement and falls
    // through to the test of the city's controller below, as does a holder of any other kind.
    if ((kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE) && free_state_status(holder) != 1) {
        const std::string question = bounded_text(
            "%s Controls Your Capital. You MUST Settle\nA Peace (-1 PP) With %s To Continue!", nation_name_of(holder),
            nation_name_of(holder));
        // Any answer but No makes the peace, yet the end is still refused afterwards, so the
        // player has to end the phase again.
        if (ask_yes_no(local, question, "Proceed?") == ANSWER_NO) return {true, question};
        enforce_peace_with_minor(local, holder);
        window.redraw_map();
        return refused_end(question);
    }
    const int capital = nation_info[local].capital_area;
    if (!ainfo.valid_index(capital)) return {};
    const int k = ainfo[capital].city_controller;
    // A nation that holds its own capital city has nobody to sue.
    if (!nation_info.valid_index(k) || k == local) return {};
    // Requests are kept per opponent: for local nation 2 and controller 5 this reads entry 5 of
    // nation 2. Values 1 and 3 let the end go on, and any other value refuses it.
    const int request = nation_info[local].peace_request[k];
    if (request == 1 || request == 3) return {};
    const std::string text =
        bounded_text("%s Has Fallen To %s. So You MUST Sue %s For Peace!", ainfo[capital].city_name, nation_name_of(k),
                     nation_name_of(k));
    show_game_message(local, text, true);
    return refused_end(text);
}

PhaseEndCheck check_multiple_declarations(MapClickWindow& window)
{
    if (current_phase_type() != PHASE_DIPLOMACY_MULTI_DOW) return {};
    const int nation = game_state.current_nation;
    const int target = find_multiple_dow_target(nation);
    if (!nation_info.valid_index(target)) return {};
    const std::string question = bounded_text(
        "You Are Involved In A Multiple DOW Situation In %s.\nIf You Proceed You May Be Forced To DOW Another Major "
        "Power!",
        nation_name_of(target));
    // Only No stops the end, so any other answer counts as consent.
    if (ask_yes_no(nation, question, "Proceed?") != ANSWER_NO) return {};
    // The map shows the target's capital with its nation's panel.
    window.select_map_area(nation_info[target].capital_area);
    window.redraw_map();
    return {true, question};
}

PhaseEndCheck check_wars_without_conditions(MapClickWindow&)
{
    if (current_phase_type() == PHASE_SETUP) return {};
    const int local = get_local_nation();
    // The search starts from -1 and then continues from the enemy last asked about, until the
    // result is negative. If it finds 2 and then 5, the calls pass -1, 2 and 5; a No about 2
    // returns before 5 is looked up.
    for (int enemy = find_enemy_without_conditions(local, -1); enemy >= 0;
         enemy = find_enemy_without_conditions(local, enemy)) {
        const std::string question =
            bounded_text("%s Is AT WAR With %s But Has Pre-Selected No Victory Conditions!", nation_name_of(local),
                         nation_name_of(enemy));
        PhaseEndCheck asked = ask_to_go_on(local, question, "Proceed?");
        if (asked.stop) return asked;
    }
    return {};
}

PhaseEndCheck check_waiting_for_others(MapClickWindow&)
{
    if (current_phase_type() != PHASE_DIPLOMACY) return {};
    // A current nation outside the player table gives seat -1 instead of reading past the table.
    const int seat = player_info.valid_index(game_state.current_nation) ? player_info[game_state.current_nation].type : -1;
    const bool remote = is_email_play() || seat == PLAYER_TYPE_EMAIL_HOST || seat == PLAYER_TYPE_EMAIL_CLIENT;
    if (!remote) return {};
    const int local = get_local_nation();
    // Nations before the last one in the phase pass without waiting. The last one is held only
    // while all_others_finished returns 0.
    if (local != last_nation_in_phase(game_state.phase, 0) || all_others_finished() != 0) return {};
    const std::string text = "Waiting For MP Turns From:\n " + get_waiting_nations_text();
    show_game_message(local, text, true);
    return {true, text};
}

}  // namespace ardensk
