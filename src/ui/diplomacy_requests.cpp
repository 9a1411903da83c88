#include "ui/diplomacy_requests.h"

#include <string>

#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/alliance_calls.h"
#include "rules/diplomacy/war_declarations.h"
#include "rules/nations/alliances.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/library_queries.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_marks.h"
#include "rules/orders/map_action_checks.h"
#include "rules/peace/peace_resolution.h"
#include "rules/questions/question_codes.h"
#include "rules/questions/questions.h"
#include "turns/diplomacy_chain.h"
#include "ui/money_view.h"
#include "ui/map_action_frame.h"

namespace ardensk {
namespace {

constexpr int kNoCall = 48;
// The questions put to another nation's player, by the action asking.
constexpr int kLabelManipulated = 38;
constexpr int kNuisanceRollBase = 3;
constexpr int kNuisanceRollSpread = 12;

void status_and_headline(const std::string& text)
{
    show_status(text);
    add_headline(text);
}

void alliance_lost_headlines(int first, int second, int loser, int points)
{
    add_headline(
        bounded_text("%s / %s %s", nation_name_of(first), nation_name_of(second), label_line(LABEL_ALLIANCE_BROKEN)));
    add_headline(bounded_text("%s %s %d %s", nation_name_of(loser), label_line(LABEL_LOSES), points,
                              label_line(LABEL_PP)));
}

bool enforced_peace_between(int a, int b) { return nation_numbers(a, b) && nation_info[a].enforced_peace[b] >= 1; }

// The first enemy of the nation: the first nation it is at war with, -1 none.
int first_enemy(int nation)
{
    for (int j = 0; j < NATION::slot_count; ++j)
        if (relation_of(nation, j) == RELATION_WAR) return j;
    return -1;
}

// Puts the access question to the asked nation's player and sets its entry
// for the asking nation; true when granted.
bool answer_access(int asking, int asked)
{
    const bool granted = ask_player(asking, asked, QUESTION_ACCESS) == ANSWER_YES;
    set_access(asking, asked, granted ? ACCESS_VOLUNTARY : ACCESS_NONE);
    mark_nation_changed(asked);
    status_and_headline(granted ? bounded_text("Access Granted By %s To %s", nation_name_of(asked),
                                               nation_name_of(asking))
                                : bounded_text("%s Refused Access!", nation_name_of(asked)));
    return granted;
}

// A refused access request makes the asker more of a nuisance: its rating
// rises, and a roll of 3..14 below the rating costs it a political point.
void nuisance_roll(int nation)
{
    NATION& asker = nation_info[nation];
    asker.nuisance_rating += 1;
    mark_nation_changed(nation);
    const int roll = roll_dice(kNuisanceRollBase, kNuisanceRollSpread);
    status_and_headline(bounded_text("%s Nuisance Rating:%d  Nuisance Roll (1d12):%d", nation_name_of(nation),
                                     asker.nuisance_rating, roll));
    if (roll >= asker.nuisance_rating) return;
    status_and_headline(bounded_text("%s -1 PP Diplomatic Nuisance Penalty", nation_name_of(nation)));
    gain_political_points(nation, -1);
}

}  // namespace

void nextcall_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    int caller = -1;
    int enemy = -1;
    for (int i = 0; i < NATION::slot_count && caller < 0; ++i) {
        if (relation_of(nation, i) != RELATION_CALLED_TO_WAR) continue;
        const int j = first_enemy(i);
        if (j >= 0) {
            caller = i;
            enemy = j;
        }
    }
    if (caller < 0) return show_error(kNoCall);
    const bool refused = enforced_peace_between(nation, enemy) || ask_player(enemy, nation, QUESTION_CALL_TO_WAR) == ANSWER_NO;
    if (refused) {
        break_alliance(nation, caller);
        alliance_lost_headlines(caller, nation, nation, 1);
    } else {
        execute_dow(nation, enemy);
        status_and_headline(bounded_text("%s %s %s", nation_name_of(nation), label_line(LABEL_DECLARES_WAR_ON),
                                         nation_name_of(enemy)));
        const bool minor_caller = !is_major_power(caller);
        if (minor_caller) {
            nation_info[nation].relation[caller] = RELATION_FREE_STATE;
            nation_info[caller].relation[nation] = RELATION_FREE_STATE;
        }
        add_headline(bounded_text("%s %s %d %s", nation_name_of(nation), label_line(LABEL_LOSES), minor_caller ? 1 : 2,
                                  label_line(LABEL_PP)));
    }
    mark_nation_changed(nation);
    mark_nation_changed(caller);
    window.update_nation_panels();
}

void callally_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionCallAlly, nation, -1); reason != -1) return show_error(reason);
    mark_allied_nations(nation);
    const int ally = window.choose_nations("Select Ally...");
    if (!nation_numbers(ally)) return;
    if (!is_major_power(ally) && count_major_enemies(nation) > 1) {
        accept_call_for_help(nation, ally, -1);
        window.update_nation_panels();
        redraw_and_refresh(window);
        add_headline(bounded_text("%s Has Been Called As An Ally!", nation_name_of(ally)));
    }
    mark_war_declarers(nation);
    const int aggressor = window.choose_nations("Select Aggressor...");
    if (!nation_numbers(aggressor)) return;
    mark_nation_changed(ally);
    mark_nation_changed(aggressor);
    mark_nation_changed(nation);
    const bool refused =
        enforced_peace_between(ally, aggressor) || ask_player(aggressor, ally, QUESTION_CALL_TO_WAR) == ANSWER_NO;
    if (refused) {
        add_headline(bounded_text("%s Refused A Call From An Ally!", nation_name_of(ally)));
        break_alliance(ally, nation);
        alliance_lost_headlines(ally, nation, ally, 2);
        window.update_nation_panels();
        return;
    }
    add_headline(
        bounded_text("%s Has Accepted A Call For Help From %s!", nation_name_of(ally), nation_name_of(nation)));
    accept_call_for_help(nation, ally, aggressor);
}

void sueforpeace_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    mark_enemy_majors(nation);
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
    if (unguarded >= 0 && count_major_enemies(nation) > 1) {
        if (ask_yes_no(nation,
                       bounded_text("%s Has No Forces In Your Home Nation So You MUST Sue For Peace ALL Nations At "
                                    "War With You If You Wish To Continue!",
                                    nation_name_of(unguarded)),
                       "Do You Wish To Continue?") != ANSWER_YES)
            return;
        mark_enemy_majors(nation);
    }
    ask_accept_unconditional(nation);
    store_nation_marks(nation);
    mark_nation_changed(nation);
    window.update_nation_panels();
}

void reqaccess_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target) || has_access(nation, target) == 1) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionAccess, nation, target); reason != -1) return show_error(reason);
    if (!answer_access(nation, target)) nuisance_roll(nation);
    window.update_nation_panels();
}

void denyaccess_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    const int given = nation_info[target].access[nation];
    if (given != ACCESS_VOLUNTARY && given < ACCESS_TEMPORARY_1) return refuse_with_beep();
    // The nation that gave the access is judged toward the one holding it:
    // judged toward no nation, the check could only ever refuse.
    if (const int reason = check_map_action(kMapActionAccess, target, nation); reason != -1) return show_error(reason);
    answer_access(nation, target);
    window.update_nation_panels();
}

void supportminor_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    const int result = declare_war_in_support(nation, target);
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
    const int points = nation_info[nation].vp_gain / 3;
    if (ask_yes_no(nation, bounded_text("You Will Deduct %d VPs From %s", points, nation_name_of(target)),
                   "Proceed?") != ANSWER_YES)
        return;
    nation_info[target].vp -= points;
    nation_info[nation].vp -= points;
    nation_info[nation].vp_gain = 0;
    mark_nation_changed(nation);
    mark_nation_changed(target);
    add_headline(bounded_text("%s Deducts %d VP(s) From %s", nation_name_of(nation), points, nation_name_of(target)));
    add_headline(bounded_text("%s Also Loses %d VP(s)", nation_name_of(nation), points));
    window.update_nation_panels();
}

void actonminor_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    NATION& record = nation_info[nation];
    for (int slot = 0; slot < 2; ++slot) {
        if (record.manipulation_target[slot] != target) continue;
        if (ask_yes_no(nation, bounded_text("Undo Manipulation On %s", nation_name_of(target)), "Proceed?") ==
            ANSWER_YES) {
            record.money += record.manipulation_money[slot] > 0 ? record.manipulation_money[slot] : 0;
            record.manipulation_target[slot] = -1;
            record.manipulation_money[slot] = -1;
            mark_nation_changed(nation);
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
    if (partner == -1 || partner == nation) {
        amount = window.ask_money(MONEY_USE_MINOR_MOVE, nation, target);
        if (amount < 0) return;
    }
    record.manipulation_target[slot] = target;
    record.manipulation_money[slot] = amount;
    record.money -= amount;
    mark_nation_changed(nation);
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
    if (amount <= 0) return;
    nation_info[nation].transfer_to[ally] -= amount;
    nation_info[nation].money -= amount;
    mark_nation_changed(nation);
    const std::string text = bounded_text("%s %s $%d From %s At Next Economic Phase", nation_name_of(ally),
                                          label_line(LABEL_GAINS), amount, nation_name_of(nation));
    add_headline(text);
    show_game_message(nation, text, true);
    window.update_nation_panels();
}

}  // namespace ardensk
