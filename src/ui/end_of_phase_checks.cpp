/*
 * Holds the checks between a player's wish to end his part of a phase and the handover of the
 * game. end_phase fetches the table through phase_end_checks and runs its entries in order until
 * one returns stop as true; an empty result, written {}, lets the end go on. Some checks refuse
 * with a message, some ask the player, and some put the position in order without a word, so an
 * earlier entry can change what a later one finds. Checks tied to certain phases return at once in
 * the others.
 */
#include "ui/end_of_phase_checks.h"

#include <cstdio>

#include "games/player_record.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/building_ports.h"
#include "model/context/developer_dice_switches.h"
#include "model/headlines/headline_log.h"
#include "model/queries/calendar.h"
#include "model/queries/forces_due_texts.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rule_options.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/session/program_texts.h"
#include "model/session/systems_test_log.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unplaced_units.h"
#include "platform/window_seam.h"
#include "rules/areas/city_control.h"
#include "rules/economy/nation_unit_searches.h"
#include "rules/economy/trade.h"
#include "rules/movement/carriers.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/supply_payment.h"
#include "rules/orders/battle_orders.h"
#include "rules/orders/phase_orders.h"
#include "rules/phases/phase_end_findings.h"
#include "rules/questions/question_codes.h"
#include "rules/questions/questions.h"
#include "rules/units/leaders.h"
#include "rules/units/unit_support_check.h"
#include "ui/end_of_phase_diplomacy_checks.h"

namespace ardensk {

namespace {

constexpr int kErrorCityOverfull = 106;  // a city holds more units than it may
constexpr int kIllegalTurnAdvance = 5;  // the systems-test event of a refused end

void count_illegal_turn_advance()
{
    if (systems_test_switch_on()) count_systems_test_event(kIllegalTurnAdvance);
}

}  // namespace

// The result for an end refused outright, which also counts the attempt for the systems test. It
// shows nothing itself: the caller has already put the text before the player.
PhaseEndCheck refused_end(std::string text)
{
    count_illegal_turn_advance();
    return {true, std::move(text)};
}

// Only a no stops the end; yes and cancel both let it go on. The question is returned in either
// case, but end_phase reads it only after a stop.
PhaseEndCheck ask_to_go_on(int nation, const std::string& question, const char* prompt)
{
    return {ask_yes_no(nation, question, prompt) == ANSWER_NO, question};
}

namespace {

constexpr int kVoluntaryAccess = 1;
constexpr int kFreeStateRelation = 3;

int phase_type() { return current_phase_type(); }
// The nation whose part is ending. It can differ from get_local_nation(), the nation at this
// machine, so each check has to choose between the two on purpose.
int current() { return game_state.current_nation; }

PhaseEndCheck refused_error_line(int line)
{
    show_error(line);
    return refused_end(error_text(line));
}

// A battle of e-mail play whose result this machine awaits: the player may
// load the battle file now; a battle fought to its end is concluded.
PhaseEndCheck check_awaited_battle(MapClickWindow& window)
{
    const int local = get_local_nation();
    const int slot = first_pending_interaction(local);
    if (slot < 0 || !pending_interactions.valid_index(current())) return {};
    if (pending_interactions[current()][slot].kind != INTERACTION_KIND_MESSAGE) return {};
    const INTERACTION& awaited = pending_interactions[local][slot];
    // Area and battle number are copied out before open_pending_interaction runs, so the later
    // steps do not depend on the entry staying as it is. If the player then picks no file, the end
    // simply goes on.
    const int area = awaited.value1;
    const int battle = awaited.value2;
    open_pending_interaction(local);
    const std::optional<std::string> path = window.choose_battle_file();
    if (!path) return {};
    const int taken = take_awaited_battle_result(area, battle, *path);
    if (taken == kOrderBattleFileNotLoaded) {
        show_game_message(local, "Could Not Load Battle!", true);
        return {true, "Could Not Load Battle!"};
    }
    if (taken == kOrderBattleNotConcluded) {
        show_game_message(local, "Battle Has Not Been Concluded!", true);
        return {true, "Battle Has Not Been Concluded!"};
    }
    return {};
}

// While the map waits in modes 8 to 10 or in mode 13, the end is stopped without a message: the
// returned text is empty. Mode 0, for instance, passes.
PhaseEndCheck check_pick_pending(MapClickWindow&)
{
    const int mode = map_action_mode;
    return {(mode >= 8 && mode <= 10) || mode == 13, {}};
}

// Cannot stop the end; it stands in the list so that unit support is settled before the later
// checks look at the units.
PhaseEndCheck check_unit_support_now(MapClickWindow&)
{
    check_unit_support();
    return {};
}

// In the two combat phases an attack still to be fought blocks the end. One area is enough to
// refuse, and the map is centred on it first so that the player sees where the error line applies.
PhaseEndCheck check_attacks_fought(MapClickWindow& window)
{
    const int type = phase_type();
    if (type != PHASE_NAVAL_COMBAT && type != PHASE_LAND_COMBAT) return {};
    int slot = 0;
    const int area = first_area_with_attack(current(), slot);
    if (area < 0) return {};
    window.center_map_on_area(area);
    return refused_error_line(45);
}

// Housekeeping that lets the end go on; the checks after it then meet no units that
// remove_empty_units has taken away.
PhaseEndCheck check_empty_units(MapClickWindow&)
{
    remove_empty_units();
    return {};
}

// A major power with special rule 1 takes its guerrillas off once no enemy
// stands on its soil; the end goes on.
PhaseEndCheck check_guerrillas_home(MapClickWindow&)
{
    if (!take_guerrillas_home(get_local_nation(), phase_type())) return {};
    // The attempt is counted here directly, because the end is not refused and so does not pass
    // through refused_end.
    count_illegal_turn_advance();
    return {};
}

// The December economy also checks that the nation has no more Cossacks
// out than its provinces allow.
PhaseEndCheck check_restack(MapClickWindow&)
{
    if (!restack_at_part_end(get_local_nation(), phase_type(), game_state.month)) return refused_error_line(76);
    return {};
}

// Carriers still loaded at the end of the land movement: their cargo
// starves unless the player keeps the phase going.
PhaseEndCheck check_loaded_carriers(MapClickWindow& window)
{
    if (phase_type() != PHASE_LAND_MOVE || get_rule_option("wqmnw rules") == 0) return {};
    // A negative number means that no loaded carrier is left. The search also releases the cargo
    // of unplaced carriers, so calling it has effects of its own.
    int carrier = release_cargo_of_unplaced_carriers(current());
    if (carrier < 0) return {};
    const int owner = unit_info[carrier].nation;
    if (owner != current() && controlling_power(owner) != current()) return {};
    // Goes from carrier to carrier. Yes returns the cargo to the pool and fetches the next one, no
    // stops the end, and another answer puts the same question again. With two loaded carriers, a
    // yes and then a no leave the first without its cargo and the phase still open.
    while (carrier >= 0) {
        previous_edit_area = Edit_Area;
        previous_unit_selected = unit_selected;
        Edit_Area = unit_info[carrier].area;
        window.center_map_on_area(Edit_Area);
        window.redraw_map();
        const std::string question = bounded_text("%s Is Still Loaded!", get_unit_display_name(carrier));
        const int answer = ask_yes_no(current(), question, "Proceed And Let Forces Starve?");
        if (answer == ANSWER_NO) return {true, question};
        if (answer == ANSWER_YES) {
            return_cargo_to_pool(carrier);
            carrier = release_cargo_of_unplaced_carriers(current());
        }
    }
    return {};
}

PhaseEndCheck check_unsupplied_unit(MapClickWindow& window)
{
    if (phase_type() != PHASE_LAND_MOVE) return {};
    const int unit = first_unsupplied_unit(current());
    if (unit < 0) return {};
    // The unit is selected on the map before the question, so that the player can see which one is
    // meant. Only the first unit found is asked about, and a depot gets its own wording.
    window.select_map_area(unit_info[unit].area);
    const char* name = get_unit_display_name(unit);
    const std::string question = unit_kind(unit) == UNIT_KIND_DEPOT
                                     ? bounded_text("%s Is Not In A Valid Supply Chain!", name)
                                     : bounded_text("%s Is Out Of Supply!", name);
    return ask_to_go_on(current(), question, "Proceed?");
}

// The treasury must cover the supply cost once in the last month of a
// quarter, twice in its second month and three times in its first.
PhaseEndCheck check_treasury(MapClickWindow&)
{
    if (phase_type() != PHASE_LAND_MOVE) return {};
    const int nation = current();
    if (!treasury_short_of_supply(nation, game_state.month)) return {};
    // ask_player puts the question by its code, so no wording is at hand here and a short tag is
    // returned as the text instead.
    return {ask_player(nation, nation, QUESTION_END_LAND_MOVE) == ANSWER_NO, "question 47"};
}

PhaseEndCheck check_sieges(MapClickWindow&)
{
    if (phase_type() != PHASE_LAND_MOVE) return {};
    const int nation = current();
    // Each city gets its own question, and the first no ends the round. Three cities answered yes,
    // yes, no stop the end with the third city's text.
    for (int a : unbesieged_cities_before_corps(nation)) {
        const int owner = ainfo[a].nation;
        const char* owner_name = nation_name_of(owner);
        char question[160];
        if (std::snprintf(question, sizeof question, "%s In %s Is Not Under Siege.", ainfo[a].city_name, owner_name) < 0)
            question[0] = '\0';
        PhaseEndCheck asked = ask_to_go_on(nation, question, "Do You Wish To Proceed?");
        if (asked.stop) return asked;
    }
    return {};
}

PhaseEndCheck check_phase_skips(MapClickWindow&)
{
    const int local = get_local_nation();
    if (!phase_skips_need_verifying(local, current())) return {};
    return ask_to_go_on(local, "Please Verify Your Phase Skips For The Next PBEM Turn.", "Proceed?");
}

PhaseEndCheck check_unassigned_leader(MapClickWindow& window)
{
    const int type = phase_type();
    if (type != PHASE_BUILDS && type != PHASE_NAVAL_MOVE && type != PHASE_LAND_MOVE) return {};
    const int leader = find_unassigned_leader(current());
    if (leader < 0) return {};
    window.select_map_area(unit_info[leader].area);
    // The name is copied into a string because it is needed again after the leader has been sent
    // away.
    const std::string name = get_unit_display_name(leader);
    const std::string question = bounded_text("%s Is An Unassigned Leader!\nLeaders MUST Be Assigned!", name.c_str());
    if (ask_yes_no(current(), question, "Remove For (1d6) Months?") == ANSWER_YES) {
        const int m = send_unassigned_leader_away(leader);
        show_game_message(current(), bounded_text("%s Is Missing! Out For %d Months!", name.c_str(), m), true);
    }
    // The end is refused whatever the answer. After a yes the player has to end the phase again,
    // and the checks then run afresh and may find another leader.
    return refused_end(question);
}

PhaseEndCheck check_setup_limit(MapClickWindow& window)
{
    if (phase_type() != PHASE_SETUP) return {};
    const int area = find_area_over_setup_limit(current());
    if (area < 0) return {};
    const std::string text =
        bounded_text("%s Has More Than The Allowed %d Factors At Setup!", ainfo[area].name, ainfo[area].setup_limit);
    // One area is reported at a time; with several over their limit, the next appears when the
    // player tries again.
    show_game_message(get_local_nation(), text, true);
    window.center_map_on_area(area);
    return refused_end(text);
}

PhaseEndCheck check_unplaced_unit(MapClickWindow&)
{
    const int type = phase_type();
    if (type != PHASE_SETUP && type != PHASE_BUILDS) return {};
    const int unit = find_unplaced_unit(current());
    if (unit < 0) return {};
    const char* name = get_unit_display_name(unit);
    // In a builds phase a feudal unit gives rise to a notice and no question, since it is placed
    // later, in the land phase. At setup the same unit leads to the ordinary question.
    if (type == PHASE_BUILDS && unit_has_special_type(unit, SPECIAL_FEUDAL)) {
        show_game_message(-1, bounded_text("%s Is Ready To Be Placed During The Land Phase!", name), true);
        return {};
    }
    return ask_to_go_on(current(), bounded_text("%s Is Ready To Be Placed!", name), "Proceed?");
}

PhaseEndCheck check_insurrection_ready(MapClickWindow&)
{
    const int type = phase_type();
    // The tests rest on the current nation, so Austria's own part of a setup or builds phase is
    // the one moment for this question.
    if ((type != PHASE_SETUP && type != PHASE_BUILDS) || current() != MAJOR_AUSTRIA) return {};
    if (!insurrection_ready_against_invaders(MAJOR_AUSTRIA)) return {};
    return ask_to_go_on(current(), "Insurrection Units Ready!", "Proceed?");
}

PhaseEndCheck check_overfull_city(MapClickWindow& window)
{
    const int type = phase_type();
    if (type != PHASE_SETUP && type != PHASE_BUILDS) return {};
    const int area = recheck_cities_find_overfull();
    if (area < 0) return {};
    // The player must find the city to empty it: it is named on the line
    // and selected on the map.
    window.select_map_area(area);
    window.center_map_on_area(area);
    // The returned text is read back from the status line, so it is what show_error put there,
    // city name included. The result is built directly and not through refused_end, so this stop
    // is not counted as an illegal advance.
    show_error(kErrorCityOverfull, true, ainfo[area].name);
    return {true, status_line().text};
}

// Factors due this turn must all be placed at setup; in a builds phase the
// player (or the computer's rule) may leave them. The nation's capital is
// shown.
PhaseEndCheck forces_due_of(MapClickWindow& window, int nation, const std::string& text, const char* setup_pattern)
{
    // Tested before the map is moved: a nation with nothing due this turn leaves the player's view
    // as it was.
    if (!nation_info.valid_index(nation) || forces_due_count(nation, game_state.turn) <= 0) return {};
    Edit_Area = nation_info[nation].capital_area;
    window.center_map_on_area(Edit_Area);
    window.redraw_map();
    if (phase_type() == PHASE_SETUP) {
        const std::string message = bounded_text(setup_pattern, text.c_str());
        show_game_message(get_local_nation(), message, true);
        return refused_end(message);
    }
    return {ask_player(nation, current(), QUESTION_UNPLACED_FACTORS) == ANSWER_NO, text};
}

// Indexes nation_info without a test, so the caller must pass a valid nation. The text is built
// before forces_due_of makes its own test, which cannot protect this call.
std::string not_placed_text(int nation)
{
    return std::string(nation_info[nation].name) + " Factors Not Placed! " + forces_due_text(nation);
}

// The nation's own factors come first, then those of its free states. The first stop is returned
// at once, so at setup the player meets one refusal at a time.
PhaseEndCheck check_forces_due(MapClickWindow& window)
{
    const int type = phase_type();
    const int nation = current();
    if ((type != PHASE_SETUP && type != PHASE_BUILDS) || !nation_info.valid_index(nation)) return {};
    PhaseEndCheck own =
        forces_due_of(window, nation, not_placed_text(nation), "%s\nALL Factors Must Be Placed At Setup!");
    if (own.stop) return own;
    for (int fs : nation_info.used_indices()) {
        if (fs == nation || relation_of(nation, fs) != kFreeStateRelation) continue;
        PhaseEndCheck free_state =
            forces_due_of(window, fs, not_placed_text(fs), "%s\nMUST Place All Forces At Setup!");
        if (free_state.stop) return free_state;
    }
    return {};
}

PhaseEndCheck check_ships_due(MapClickWindow& window)
{
    const int type = phase_type();
    const int nation = current();
    if ((type != PHASE_SETUP && type != PHASE_BUILDS) || !nation_info.valid_index(nation)) return {};
    const int port = first_building_port(nation);
    // Without a building port, or with the nation's naval warnings switched off, the question is
    // not asked and the map does not move.
    if (port < 0 || nation_info[nation].naval_warnings_off == 1) return {};
    Edit_Area = port;
    window.center_map_on_area(port);
    return {ask_player(nation, nation, QUESTION_SHIPS_DUE) == ANSWER_NO, "question 49"};
}

PhaseEndCheck check_awaiting_replies(MapClickWindow&)
{
    const int local = get_local_nation();
    if (phase_type() != PHASE_DIPLOMACY || !nation_info.valid_index(local)) return {};
    // The replies counted are those of the nation at this machine, and a count of zero or less
    // passes without a question.
    const int count = nation_info[local].awaiting_replies;
    if (count <= 0) return {};
    char text[160];
    if (std::snprintf(text, sizeof text,
                      "You Are Awaiting %d Replies. You Cannot Accept These\nReplies If You Proceed.", count) < 0)
        text[0] = '\0';
    return ask_to_go_on(local, text, "Proceed?");
}

// Austria is reminded to choose its insurrection areas while insurrection
// units with infantry or militia wait in its pool.
PhaseEndCheck check_insurrection_areas(MapClickWindow&)
{
    if (phase_type() != PHASE_DIPLOMACY || get_local_nation() != MAJOR_AUSTRIA) return {};
    if (!insurrection_units_wait_without_areas(MAJOR_AUSTRIA)) return {};
    return ask_to_go_on(MAJOR_AUSTRIA, "Austria Has Not Set Any Insurrection Areas.", "Proceed?");
}

// A human Prussia or Austria at war with France beside a computer Russia
// it is allied with is asked to let Russia in; cancel goes on without it.
PhaseEndCheck check_access_for_russia(int nation, const char* question)
{
    if (phase_type() != PHASE_DIPLOMACY || current() != nation) return {};
    if (!russia_access_wanted(nation)) return {};
    const int answer = ask_yes_no(nation, question, "Grant Access For Help Against France?");
    if (answer == ANSWER_CANCEL) return {};
    if (answer == ANSWER_YES) set_access(MAJOR_RUSSIA, nation, kVoluntaryAccess);
    // Both yes and no end up here and keep the phase open, unlike in ask_to_go_on. After a yes the
    // access has been set, and the player ends the phase again.
    return {true, question};
}

PhaseEndCheck check_prussian_access(MapClickWindow&)
{
    return check_access_for_russia(MAJOR_PRUSSIA, "Prussia Has Not Granted Russia Access.");
}

PhaseEndCheck check_austrian_access(MapClickWindow&)
{
    return check_access_for_russia(MAJOR_AUSTRIA, "Austria Has Not Granted Russia Access.");
}

// A trade request made while another nation's no-trade peace term binds the
// nation may cost it a declaration of war: a no withdraws the request.
PhaseEndCheck check_trade_violation(MapClickWindow&)
{
    const int local = get_local_nation();
    if (phase_type() != PHASE_DIPLOMACY || !nation_info.valid_index(local)) return {};
    const int imposer = first_no_trade_imposer(local);
    if (!nation_info.valid_index(imposer)) return {};
    NATION& n = nation_info[local];
    // Each open request is asked about separately. A no withdraws that one request and stops the
    // end, so requests further on wait for the next try. With requests to nations 2 and 5, a yes
    // and then a no keep the first and withdraw the second.
    for (int i = 0; i < kNationCount; ++i) {
        if (n.reactions.trade_requests[i] != 1) continue;
        const std::string question = bounded_text(
            "You Are Violating An Agreement With %s\nAnd They Can DOW You In The Next Diplomacy Phase!",
            nation_info[imposer].name);
        if (ask_yes_no(local, question, "Proceed With Trade Request?") != ANSWER_NO) continue;
        withdraw_trade_request(local, i);
        return {true, question};
    }
    return {};
}

// The advisories of an economic phase's end: for the local nation, then
// for each of its free states.
PhaseEndCheck check_advisories(std::string (*advisory)(int nation))
{
    const int local = get_local_nation();
    if (phase_type() != PHASE_ECONOMIC || !nation_info.valid_index(local)) return {};
    // The value -1 stands for the local nation, which puts it ahead of the others; its own number
    // is skipped later so that it is not asked twice. If local is 4, the order is 4, then its free
    // states among the remaining numbers from 0 upwards. An empty advisory raises no question.
    for (int n = -1; n < kNationCount; ++n) {
        const int nation = n < 0 ? local : n;
        if (n >= 0 && (n == local || !nation_info.used(n) || relation_of(local, n) != kFreeStateRelation)) continue;
        const std::string text = advisory(nation);
        if (text.empty()) continue;
        PhaseEndCheck asked = ask_to_go_on(local, text, "Proceed?");
        if (asked.stop) return asked;
    }
    return {};
}

PhaseEndCheck check_build_advisory(MapClickWindow&) { return check_advisories(build_advisory); }

PhaseEndCheck check_counter_advisory(MapClickWindow&) { return check_advisories(counter_advisory); }

// In an e-mail game the last nation of a phase clears the skip-once flags
// of the phase group that just ended.
PhaseEndCheck check_skip_once_flags(MapClickWindow&)
{
    clear_ended_skip_once_flags(get_local_nation());
    return {};
}

PhaseEndCheck check_victory(MapClickWindow& window)
{
    // Once the players have chosen to play on, a winner no longer stops the end. Otherwise the
    // victory is shown here and the phase stays open.
    if (game_context.end_of_phase.play_on_after_victory != 0) return {};
    const int winner = find_winning_nation();
    if (winner < 0) return {};
    window.show_victory(winner);
    return {true, "victory"};
}

// The order of the rows is the order of running, and a stop does not undo what earlier rows have
// done. Row 24 therefore stands near the end: the skip-once flags are not cleared when an earlier
// check keeps the phase open. Several rows share the numbers 9 and 12, so the number reported in
// stopped_at names a group and not a single function.
const PhaseEndCheckEntry kChecks[] = {
    {1, check_awaited_battle},
    {2, check_pick_pending},
    {3, check_unit_support_now},
    {4, check_attacks_fought},
    {5, check_empty_units},
    {6, check_guerrillas_home},
    {7, check_restack},  // 7, 8 and 9.1
    {9, check_loaded_carriers},
    {9, check_unsupplied_unit},
    {9, check_treasury},
    {9, check_sieges},
    {10, check_phase_skips},
    {11, check_unassigned_leader},
    {12, check_setup_limit},
    {12, check_unplaced_unit},
    {12, check_insurrection_ready},
    {12, check_overfull_city},
    {12, check_forces_due},
    {12, check_ships_due},
    {13, check_capital_held},
    {14, check_awaiting_replies},
    {15, check_insurrection_areas},
    {16, check_prussian_access},
    {17, check_austrian_access},
    {18, check_multiple_declarations},
    {19, check_wars_without_conditions},
    {20, check_trade_violation},
    {21, check_build_advisory},
    {22, check_counter_advisory},
    {23, check_waiting_for_others},
    {24, check_skip_once_flags},
    {25, check_victory},
};

}  // namespace

// The count is that of the rows, 32, and not the highest check number, 25. The table is static, so
// the pointer stays valid and the caller must not free it.
const PhaseEndCheckEntry* phase_end_checks(int& count)
{
    count = static_cast<int>(std::size(kChecks));
    return kChecks;
}

}  // namespace ardensk
