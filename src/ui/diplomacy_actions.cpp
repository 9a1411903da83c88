/*
 * Turns the player's diplomacy clicks into orders. An action first settles the acting nation and
 * its counterpart, usually the selected area's nation, and beeps if nation_numbers rejects them.
 * It then runs its refusals, asks the player where a choice is needed, and only after that calls
 * the order function that changes the store; the panels are refreshed last so that they show the
 * new state. A refusal returns early, which is why the checks must stay ahead of the order calls.
 */
#include "ui/diplomacy_actions.h"

#include <string>

#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/window_seam.h"
#include "rules/economy/trade.h"
#include "rules/orders/diplomacy_orders.h"
#include "rules/orders/map_action_checks.h"
#include "rules/orders/war_declaration_checks.h"
#include "ui/map_action_frame.h"

namespace ardensk {
namespace {

// The first five values go to show_error, the kLabel values to label_line and the last two to
// count_action_test_event, so a number from one group means nothing in another.
constexpr int kNotAMajorPower = 13;
constexpr int kSelfTarget = 9;
constexpr int kAlreadyAllied = 83;
constexpr int kAtWar = 10;
constexpr int kNotAtWarWithAmerica = 35;
constexpr int kLabelRecallOpening = 131;
constexpr int kLabelRecallOn = 51;
constexpr int kLabelRecallClosing = 132;
constexpr int kTestEventDowMinor = 6;
constexpr int kTestEventDowMajor = 7;

void message_to(int nation, const std::string& text) { show_game_message(nation, text, true); }

// The refusals of a declaration that end the action with a message box.
bool declaration_refused(int declarer, int target, MapClickWindow& window)
{
    // The refusals run from hard to soft: a numbered error, a written message, then a question the
    // player may override. Enforced peace is tested last, so agreeing to the reach question does
    // not get round it.
    const DeclarationRefusal refusal = declaration_refusal(declarer, target);
    if (refusal.error_line != -1) {
        // The map moves to the area named by the refusal before the error box opens, so the player
        // sees what the error is about.
        if (refusal.held_area >= 0) window.select_map_area(refusal.held_area);
        show_error(refusal.error_line);
        return true;
    }
    if (!refusal.message.empty()) {
        message_to(declarer, refusal.message);
        return true;
    }
    // Forces still to be placed this turn may yet reach the minor, so
    // the player decides.
    if (refusal.unreachable &&
        ask_yes_no(declarer,
                   "You MUST Be Able To Reach The Minor Nation In Order To DOW!\nYou MAY Have Units To Be "
                   "Placed To Reach It This Turn?",
                   "Do You Wish To Continue?") == ANSWER_NO)
        return true;
    // The entry counts months left: 3 refuses with that number in the message, and 0 lets the
    // declaration go on.
    if (nation_info[declarer].enforced_peace[target] >= 1) {
        message_to(declarer,
                   bounded_text("Enforced Peace For %d More Months!", nation_info[declarer].enforced_peace[target]));
        return true;
    }
    return false;
}

// The second line of the declaration's question; empty when the setup
// phase refuses the target (the refusal is shown).
std::string declaration_question(int declarer, int target)
{
    const char* name = nation_name_of(target);
    if (current_phase_type() == PHASE_SETUP) {
        if (!is_major_power(target)) {
            message_to(declarer, "You May Only Pre-Declare War On A Major Power!");
            return "";
        }
        return bounded_text("Pre-Declare War On %s (No PP Cost)?", name);
    }
    // A negative partner means that no minor alliance would be broken. Otherwise the question
    // names the partner and the 2 PP for the break on a line of its own, apart from the cost of
    // the declaration.
    const int partner = broken_minor_alliance(declarer, target);
    if (partner >= 0)
        return bounded_text("DECLARE WAR On %s (%d PP)\n%s Alliance Will Be Broken! (2 PP)", name, dow_pp_cost(target),
                            nation_name_of(partner));
    return bounded_text("DECLARE WAR On %s (%d PP)?", name, dow_pp_cost(target));
}

}  // namespace

void declarewar_action(MapClickWindow& window)
{
    const int declarer = get_local_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(declarer, target)) return refuse_with_beep();
    if (declaration_refused(declarer, target, window)) return;
    const std::string question = declaration_question(declarer, target);
    // An empty question means the setup phase has already told the player why, so the action ends
    // without another message.
    if (question.empty()) return;
    const int answer = ask_yes_no(declarer, "Declaration of War", question);
    // Only an explicit no holds the declaration back, unlike the actions below that go on only
    // after ANSWER_YES. The panels after this block are shown whichever answer is given.
    if (answer != ANSWER_NO) {
        post_declaration_of_war(declarer, target);
        const std::string text = bounded_text("%s %s %s", nation_name_of(acting_current_nation()),
                                              label_line(LABEL_DECLARES_WAR_ON), nation_name_of(target));
        show_status(text);
        count_action_test_event(is_major_power(target) ? kTestEventDowMajor : kTestEventDowMinor);
    }
    // The target's own panel shows the declaration: a major power's is the
    // selected-nation panel, a minor's the free-state panel; the declarer's
    // points to pay show on the top bar.
    if (is_major_power(target))
        window.show_nation_panel(target);
    else
        window.show_free_state_panel(target);
    window.update_nation_panels();
}

void recalldow_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    // The order function does its own checking and, when allowed, the recall itself. Anything but
    // kOrderDone is an error line to show, so the status text is written only after a recall that
    // took place.
    if (const int refusal = recall_declaration_of_war(nation, target); refusal != kOrderDone) return show_error(refusal);
    show_status(bounded_text("%s %s %s %s %s", label_line(kLabelRecallOpening), nation_name_of(nation),
                             label_line(kLabelRecallOn), nation_name_of(target), label_line(kLabelRecallClosing)));
    window.show_free_state_panel(target);
}

void tryalliance_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    if (!is_major_power(target)) return show_error(kNotAMajorPower);
    // The nation itself is ruled out before the relation reads, which only make sense between two
    // different nations.
    if (target == nation) return show_error(kSelfTarget);
    if (relation_of(target, nation) == RELATION_ALLIED) return show_error(kAlreadyAllied);
    if (relation_of(target, nation) == RELATION_WAR) return show_error(kAtWar);
    const NATION& record = nation_info[nation];
    // The ban is read from the asking nation's own record and counts months; it blocks the toggle
    // below, so while it lasts a request can be neither made nor withdrawn here.
    if (record.alliance_ban[target] > 0) {
        show_game_message(nation,
                          bounded_text("You CANNOT Ally With %s For Another %d Months!", nation_name_of(target),
                                       record.alliance_ban[target]),
                          true);
        return;
    }
    // The call has already changed the request when it returns; true means an earlier request was
    // withdrawn, false that a new one was made.
    if (toggle_alliance_request(nation, target)) {
        message_to(nation, bounded_text("%s Is Withdrawing Alliance Request From %s", nation_name_of(nation),
                                        nation_name_of(target)));
    } else {
        message_to(nation,
                   bounded_text("%s Is Requesting Alliance With %s", nation_name_of(nation), nation_name_of(target)));
    }
    window.update_nation_panels();
}

void breakally_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    // Checking and breaking happen in the one call, so the panels are refreshed only when it
    // reports kOrderDone.
    if (const int refusal = break_alliance_with_major(nation, target); refusal != kOrderDone) return show_error(refusal);
    window.update_nation_panels();
}

void truce_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    // Here -1 is the passing result; any other value is the error line to show.
    const int reason = check_map_action(kMapActionInformalPeace, nation, target);
    if (reason != -1) return show_error(reason);
    const int request = nation_info[nation].peace_request[target];
    if (request == 1 || request == 3) return message_to(nation, "Already Suing This Nation For Peace!");
    // Only an entry of 2 brings up the question, since the && stops at other values. An entry of
    // 0, for example, goes straight on with cancel false and is handled as a request.
    const bool cancel =
        request == 2 && ask_yes_no(nation, bounded_text("Cancel Informal Peace Request With %s.", nation_name_of(target)),
                                   "Proceed?") == ANSWER_YES;
    sue_informal_peace(nation, target, cancel);
    window.update_nation_panels();
}

void startstopusatrade_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    const int us = united_states_nation();
    if (!nation_numbers(nation, us) || !is_major_power(nation)) return refuse_with_beep();
    const char* name = nation_name_of(nation);
    const char* us_name = nation_name_of(us);
    // The state is read from the American record at the player's nation: 1 offers to stop trade, 0
    // tries to start it, and any other value leaves everything as it is.
    const int entry = nation_info[us].trade[nation];
    if (entry == 1) {
        if (ask_yes_no(nation, bounded_text("%s Is About To Stop Trade With %s", name, us_name), "Proceed?") !=
            ANSWER_YES)
            return;
        set_american_trade(nation, us, false);
        window.update_nation_panels();
        return;
    }
    if (entry != 0) return;
    // A no-trade term imposed on the nation has to be dealt with before trade can start; a false
    // result leaves the trade entries untouched.
    if (!break_no_trade_term(nation, first_no_trade_imposer(nation))) return;
    // The start is what the stop above tests for: both entries become 1.
    set_american_trade(nation, us, true);
    window.update_nation_panels();
}

void denyusatrade_action(MapClickWindow& window)
{
    const int britain = find_nation("Great Britain");
    const int us = united_states_nation();
    const int target = selected_area_nation();
    // nation_numbers stands first so that the later parts index and compare only numbers it has
    // accepted. The local player must be Great Britain, and the target a major at war with it that
    // has a nonzero American trade entry.
    if (!nation_numbers(britain, us, target) || get_local_nation() != britain || !is_major_power(target) ||
        nation_info[target].trade[us] == 0 || relation_of(target, britain) != RELATION_WAR)
        return refuse_with_beep();
    deny_american_trade(britain, target, us);
    window.update_nation_panels();
}

void usapeace_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    const int us = united_states_nation();
    if (!nation_numbers(nation, us)) return refuse_with_beep();
    if (relation_of(nation, us) != RELATION_WAR) return show_error(kNotAtWarWithAmerica);
    // The cost is named only in the question's text; make_american_peace is not given an amount,
    // so a change of price must be made in both places.
    if (ask_yes_no(nation, "Negotiate Peace With America (-5 PP)?", "Are You Sure?") != ANSWER_YES) return;
    make_american_peace(nation, us);
    window.update_nation_panels();
}

}  // namespace ardensk
