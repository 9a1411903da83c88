/*
 * Handles the diplomacy in which another nation has to answer, or in which the player picks from a
 * list. The lists work through nation marks kept outside this code: a mark function chooses the
 * candidates, choose_nations lets the player pick, and a later order may read the marks that
 * remain, so the marking must come directly before the list it serves. Questions to another player
 * go through ask_player, and their answer is handed to an order function that records it, whether
 * it is a yes or a no.
 */
#include "ui/diplomacy_requests.h"

#include <string>

#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/alliance_calls.h"
#include "rules/nations/alliances.h"
#include "rules/nations/nation_marks.h"
#include "rules/orders/diplomacy_request_orders.h"
#include "rules/orders/map_action_checks.h"
#include "rules/peace/peace_resolution.h"
#include "rules/questions/question_codes.h"
#include "rules/questions/questions.h"
#include "turns/diplomacy_chain.h"
#include "ui/money_view.h"
#include "ui/map_action_frame.h"

namespace ardensk {
namespace {

// kNoCall is a line for show_error, while kLabelManipulated is one for label_line.
constexpr int kNoCall = 48;
constexpr int kLabelManipulated = 38;

// Puts the access question to the asked nation's player and sets its entry
// for the asking nation; true when granted.
bool answer_access(int asking, int asked)
{
    // Anything but ANSWER_YES counts as a denial, and the denial is stored just as a grant is. The
    // order of the two nations matters: the first asks, the second decides.
    const bool granted = ask_player(asking, asked, QUESTION_ACCESS) == ANSWER_YES;
    answer_access_request(asking, asked, granted);
    return granted;
}

}  // namespace

void nextcall_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    int enemy = -1;
    // The call returns the nation asking for help and fills enemy with the one to be fought; a
    // negative caller means no call is waiting.
    const int caller = first_call_to_war(nation, enemy);
    if (caller < 0) return show_error(kNoCall);
    // Enforced peace settles the answer without troubling the player, because the || stops there.
    // Otherwise only ANSWER_NO refuses. The refusal is still passed on below, so the call is
    // answered either way.
    const bool refused = enforced_peace_between(nation, enemy) || ask_player(enemy, nation, QUESTION_CALL_TO_WAR) == ANSWER_NO;
    answer_call_to_war(nation, caller, enemy, !refused);
    window.update_nation_panels();
}

void callally_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionCallAlly, nation, -1); reason != -1) return show_error(reason);
    // The marks decide which nations the next list offers, so they must be set before it opens.
    mark_allied_nations(nation);
    const int ally = window.choose_nations("Select Ally...");
    if (!nation_numbers(ally)) return;
    if (!is_major_power(ally) && count_major_enemies(nation) > 1) {
        accept_call_for_help(nation, ally, -1);
        window.update_nation_panels();
        redraw_and_refresh(window);
        add_headline(bounded_text("%s Has Been Called As An Ally!", nation_name_of(ally)));
    }
    // The marks still describe allies at this point and have to be replaced before the aggressor
    // list opens.
    mark_war_declarers(nation);
    const int aggressor = window.choose_nations("Select Aggressor...");
    if (!nation_numbers(aggressor)) return;
    // The ally decides here, so both the enforced peace and the question concern the ally and the
    // aggressor, not the nation that called.
    const bool refused =
        enforced_peace_between(ally, aggressor) || ask_player(aggressor, ally, QUESTION_CALL_TO_WAR) == ANSWER_NO;
    answer_call_for_help(nation, ally, aggressor, !refused);
    if (refused) window.update_nation_panels();
}

void sueforpeace_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    mark_enemy_majors(nation);
    // In this state there is no choice to make: the marks set above for the enemy majors are
    // stored as they are, and the selection list never opens.
    if (nation_info[nation].status == NATION_STATUS_NO_HOME_MANPOWER) {
        show_game_message(nation,
                          "You Are In Civil Disorder And MUST Sue For Peace\nAll Nations That You Are At War With!",
                          true);
        store_nation_marks(nation);
        window.update_nation_panels();
        return;
    }
    // The enemies ticked keep their marks; the others are marked -1.
    if (window.choose_nations("Sue for Peace:") == -1) return;
    const int unguarded = find_enemy_to_offer_peace(nation);
    // With a single major enemy there is nothing to widen, so the question is left out. With three
    // enemies and one ticked, a yes marks the enemy majors afresh, undoing the narrower choice;
    // any other answer ends the action before a request is made.
    if (unguarded >= 0 && count_major_enemies(nation) > 1) {
        if (ask_yes_no(nation,
                       bounded_text("%s Has No Forces In Your Home Nation So You MUST Sue For Peace ALL Nations At "
                                    "War With You If You Wish To Continue!",
                                    nation_name_of(unguarded)),
                       "Do You Wish To Continue?") != ANSWER_YES)
            return;
        mark_enemy_majors(nation);
    }
    sue_for_peace(nation);
    window.update_nation_panels();
}

void reqaccess_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target) || has_access(nation, target) == 1) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionAccess, nation, target); reason != -1) return show_error(reason);
    // The nuisance roll is made for the asking nation, and only when access is denied.
    if (!answer_access(nation, target)) access_nuisance_roll(nation);
    window.update_nation_panels();
}

void denyaccess_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    // The entry lies in the giver's record at the holder's index. Voluntary access and values from
    // ACCESS_TEMPORARY_1 upward can be put in question; anything else beeps.
    const int given = nation_info[target].access[nation];
    if (given != ACCESS_VOLUNTARY && given < ACCESS_TEMPORARY_1) return refuse_with_beep();
    // The nation that gave the access is judged toward the one holding it:
    // judged toward no nation, the check could only ever refuse.
    if (const int reason = check_map_action(kMapActionAccess, target, nation); reason != -1) return show_error(reason);
    // This puts the same question as a request does, so a yes leaves access granted and a no takes
    // it away. Unlike a fresh request, a denial brings no nuisance roll.
    answer_access(nation, target);
    window.update_nation_panels();
}

void supportminor_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    const int result = declare_war_in_support(nation, target);
    // -1 is the success value of this order; other results are error lines.
    if (result != -1) return show_error(result);
    window.update_nation_panels();
}

void deductvps_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target) || nation_info[nation].vp_gain == 0) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionDeductVictoryPoints, nation, target); reason != -1)
        return show_error(reason);
    // Whole-number division drops the remainder, so a gain of 10 shows 3. The figure serves the
    // question only and is not passed to deduct_victory_points, so the two must agree.
    const int points = nation_info[nation].vp_gain / 3;
    if (ask_yes_no(nation, bounded_text("You Will Deduct %d VPs From %s", points, nation_name_of(target)),
                   "Proceed?") != ANSWER_YES)
        return;
    deduct_victory_points(nation, target);
    window.update_nation_panels();
}

void actonminor_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    const NATION& record = nation_info[nation];
    for (int slot = 0; slot < 2; ++slot) {
        // A minor already held in a slot can only be released: the action ends here whatever the
        // answer, so the same target never takes up both slots.
        if (record.manipulation_target[slot] != target) continue;
        if (ask_yes_no(nation, bounded_text("Undo Manipulation On %s", nation_name_of(target)), "Proceed?") ==
            ANSWER_YES) {
            undo_manipulation(nation, slot);
        }
        if (slot == 0) window.show_free_state_panel(target);
        return;
    }
    if (const int reason = check_map_action(kMapActionManipulation, nation, target); reason != -1)
        return show_error(reason);
    const int control = area_control_kind(target);
    if (control == -1)
        return show_game_message(
            nation, bounded_text("%s CANNOT Be Manipulated (Conquered Or Free State)!", nation_name_of(target)), true);
    if (control == -2)
        return show_game_message(nation, "You CANNOT Manipulate An Ally's Influenced Or Allied Minor Country!", true);
    // Both slots taken: a third manipulation would write over the second
    // and lose the money committed to it.
    const int slot = record.manipulation_target[0] == -1 ? 0 : (record.manipulation_target[1] == -1 ? 1 : -1);
    if (slot < 0) return refuse_with_beep();
    int partner = -1;
    int code = 0;
    political_status(target, partner, code);
    int amount = 0;
    // Money is asked for only when the minor has no partner or the partner is the nation itself;
    // with another partner the amount stays 0. A negative amount means the player backed out,
    // while 0 is accepted.
    if (partner == -1 || partner == nation) {
        amount = window.ask_money(MONEY_USE_MINOR_MOVE, nation, target);
        if (amount < 0) return;
    }
    manipulate_minor(nation, target, slot, amount);
    show_status(bounded_text("%s %s", label_line(kLabelManipulated), nation_name_of(target)));
    window.update_nation_panels();
}

void lendtomp_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    mark_allied_nations(nation);
    const int ally = window.choose_nations("Select Ally...");
    if (!nation_numbers(ally)) return;
    const int amount = window.ask_money(MONEY_USE_GIFT, nation, ally);
    // Unlike the manipulation above, a gift of 0 ends the action too.
    if (amount <= 0) return;
    // lend_to_ally carries out the loan and returns the text to show, so it must be called just
    // once.
    show_game_message(nation, lend_to_ally(nation, ally, amount), true);
    window.update_nation_panels();
}

}  // namespace ardensk
