#include "ui/diplomacy_actions.h"

#include <string>

#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/window_seam.h"
#include "rules/areas/ai_routes.h"
#include "rules/economy/american_trade_roll.h"
#include "rules/economy/trade.h"
#include "rules/nations/alliances.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/library_queries.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "rules/orders/map_action_checks.h"
#include "rules/questions/questions.h"
#include "ui/map_action_frame.h"

namespace ardensk {
namespace {

constexpr int kNotAMajorPower = 13;
constexpr int kSelfTarget = 9;
constexpr int kAlreadyAllied = 83;
constexpr int kAtWar = 10;
constexpr int kNoDeclarationToRecall = 88;
constexpr int kNotAllied = 49;
constexpr int kNotAtWarWithAmerica = 35;
constexpr int kLabelRecallOpening = 131;
constexpr int kLabelRecallOn = 51;
constexpr int kLabelRecallClosing = 132;
constexpr int kUsPeaceCost = 5;
constexpr int kAllianceWithdrawalCost = 2;
constexpr int kBrokenAllianceCost = 2;
constexpr int kTestEventDowMinor = 6;
constexpr int kTestEventDowMajor = 7;

void message_to(int nation, const std::string& text) { show_game_message(nation, text, true); }

bool declarer_is_recorded(int nation)
{
    const PLAYER* seat = player_info.find(nation);
    const bool human_seat =
        seat != nullptr && (seat->type == PLAYER_TYPE_HUMAN || seat->type == PLAYER_TYPE_EMAIL_HOST);
    return human_seat || is_email_play();
}

// The allied partner of the target that is no major power and is allied to
// the declarer too: its alliance with the declarer breaks with the war.
int broken_minor_alliance(int declarer, int target)
{
    for (int partner : nation_info.used_indices())
        if (partner != declarer && partner != target && !is_major_power(partner) &&
            relation_of(target, partner) == RELATION_ALLIED && relation_of(partner, declarer) == RELATION_ALLIED)
            return partner;
    return -1;
}

// The refusals of a declaration that end the action with a message box.
bool declaration_refused(int declarer, int target, MapClickWindow& window)
{
    const int reason = check_map_action(kMapActionDeclareWar, declarer, target);
    if (reason != -1) {
        if (reason == 107) {
            const int area = area_of_province_held(target, declarer);
            if (area >= 0) window.select_map_area(area);
        }
        show_error(reason);
        return true;
    }
    if (unit_in_own_province(declarer, target) >= 0) {
        message_to(declarer, "You Have Forces In This Nation Which Prevents A DOW!");
        return true;
    }
    if (is_major_power(target) && count_enemy_corps_in_homeland(declarer) > 0) {
        message_to(declarer, "You CANNOT Declare War On Another Major Power While Enemy Forces Are Inside of Your "
                             "Home Nation!");
        return true;
    }
    if (nation_kind_of(target) == NATION_KIND_MINOR) {
        if (area_control_kind(target) == -2) {
            message_to(declarer, "You CANNOT Declare War On An Ally's Influenced Or Allied Minor Country!");
            return true;
        }
        // Forces still to be placed this turn may yet reach the minor, so
        // the player decides.
        int by_sea = 0;
        if (ai_route_to_target(declarer, target, by_sea) == -1 &&
            ask_yes_no(declarer,
                       "You MUST Be Able To Reach The Minor Nation In Order To DOW!\nYou MAY Have Units To Be "
                       "Placed To Reach It This Turn?",
                       "Do You Wish To Continue?") == ANSWER_NO)
            return true;
    }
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
    const int partner = broken_minor_alliance(declarer, target);
    if (partner >= 0)
        return bounded_text("DECLARE WAR On %s (%d PP)\n%s Alliance Will Be Broken! (2 PP)", name, dow_pp_cost(target),
                            nation_name_of(partner));
    return bounded_text("DECLARE WAR On %s (%d PP)?", name, dow_pp_cost(target));
}

void alliance_broken_headlines(int a, int b, int points)
{
    add_headline(bounded_text("%s / %s %s", nation_name_of(a), nation_name_of(b), label_line(LABEL_ALLIANCE_BROKEN)));
    add_headline(bounded_text("%s %s %d %s", nation_name_of(a), label_line(LABEL_LOSES), points, label_line(LABEL_PP)));
}

void set_us_trade_both_ways(int nation, int us, int value)
{
    NATION* trader = nation_info.find(nation);
    NATION* america = nation_info.find(us);
    if (trader == nullptr || america == nullptr || !nation_numbers(nation, us)) return;
    trader->trade[us] = static_cast<std::int8_t>(value);
    america->trade[nation] = static_cast<std::int8_t>(value);
    trader->us_trade = value;
    mark_nation_changed(nation);
    mark_nation_changed(us);
}

}  // namespace

void declarewar_action(MapClickWindow& window)
{
    const int declarer = get_local_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(declarer, target)) return refuse_with_beep();
    if (declaration_refused(declarer, target, window)) return;
    const std::string question = declaration_question(declarer, target);
    if (question.empty()) return;
    const int answer = ask_yes_no(declarer, "Declaration of War", question);
    if (answer != ANSWER_NO) {
        NATION& record = nation_info[declarer];
        const int code = relation_of(declarer, target) == RELATION_ALLIED ? RELATION_DOW_PENDING_ALLY
                                                                          : RELATION_DOW_PENDING;
        record.relation[target] = static_cast<std::int8_t>(code);
        if (declarer_is_recorded(declarer)) record.declared_war[target] = static_cast<std::int8_t>(code);
        if (current_phase_type() != PHASE_SETUP) record.pp_adjustment -= dow_pp_cost(target);
        mark_nation_changed(declarer);
        mark_nation_changed(target);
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
    const int code = relation_of(nation, target);
    if (code != RELATION_DOW_PENDING && code != RELATION_DOW_PENDING_ALLY) return show_error(kNoDeclarationToRecall);
    const int restored = code == RELATION_DOW_PENDING_ALLY ? RELATION_ALLIED : RELATION_NEUTRAL;
    nation_info[nation].relation[target] = static_cast<std::int8_t>(restored);
    nation_info[nation].declared_war[target] = 0;
    mark_nation_changed(nation);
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
    if (target == nation) return show_error(kSelfTarget);
    if (relation_of(target, nation) == RELATION_ALLIED) return show_error(kAlreadyAllied);
    if (relation_of(target, nation) == RELATION_WAR) return show_error(kAtWar);
    NATION& record = nation_info[nation];
    if (record.alliance_ban[target] > 0) {
        show_game_message(nation,
                          bounded_text("You CANNOT Ally With %s For Another %d Months!", nation_name_of(target),
                                       record.alliance_ban[target]),
                          true);
        return;
    }
    if (record.relation[target] == RELATION_ALLIANCE_REQUESTED) {
        record.relation[target] = RELATION_NEUTRAL;
        record.pp_adjustment -= kAllianceWithdrawalCost;
        mark_nation_changed(nation);
        message_to(nation, bounded_text("%s Is Withdrawing Alliance Request From %s", nation_name_of(nation),
                                        nation_name_of(target)));
        window.update_nation_panels();
        return;
    }
    message_to(nation,
               bounded_text("%s Is Requesting Alliance With %s", nation_name_of(nation), nation_name_of(target)));
    record.relation[target] = RELATION_ALLIANCE_REQUESTED;
    mark_nation_changed(nation);
    window.update_nation_panels();
}

void breakally_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    if (relation_of(nation, target) != RELATION_ALLIED) return show_error(kNotAllied);
    if (!is_major_power(target)) return show_error(kNotAMajorPower);
    break_alliance(nation, target);
    alliance_broken_headlines(nation, target, kBrokenAllianceCost);
    nation_info[nation].access[target] = ACCESS_NONE;
    nation_info[target].access[nation] = ACCESS_NONE;
    mark_nation_changed(nation);
    mark_nation_changed(target);
    window.update_nation_panels();
}

void truce_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    const int reason = check_map_action(kMapActionInformalPeace, nation, target);
    if (reason != -1) return show_error(reason);
    std::int32_t& request = nation_info[nation].peace_request[target];
    if (request == 1 || request == 3) return message_to(nation, "Already Suing This Nation For Peace!");
    if (request == 2) {
        if (ask_yes_no(nation, bounded_text("Cancel Informal Peace Request With %s.", nation_name_of(target)),
                       "Proceed?") == ANSWER_YES)
            request = 0;
    } else {
        request = 2;
        add_headline(
            bounded_text("%s Attempting Informal Peace With %s!", nation_name_of(nation), nation_name_of(target)));
    }
    mark_nation_changed(nation);
    window.update_nation_panels();
}

void startstopusatrade_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    const int us = united_states_nation();
    if (!nation_numbers(nation, us) || !is_major_power(nation)) return refuse_with_beep();
    const char* name = nation_name_of(nation);
    const char* us_name = nation_name_of(us);
    const int entry = nation_info[us].trade[nation];
    if (entry == 1) {
        if (ask_yes_no(nation, bounded_text("%s Is About To Stop Trade With %s", name, us_name), "Proceed?") !=
            ANSWER_YES)
            return;
        set_us_trade_both_ways(nation, us, 0);
        add_headline(bounded_text("%s Has Stopped Trade With %s", name, us_name));
        window.update_nation_panels();
        return;
    }
    if (entry != 0) return;
    if (!break_no_trade_term(nation, first_no_trade_imposer(nation))) return;
    // The start is what the stop above tests for: both entries become 1.
    set_us_trade_both_ways(nation, us, 1);
    add_headline(bounded_text("%s Has Started Trade With %s", name, us_name));
    window.update_nation_panels();
}

void denyusatrade_action(MapClickWindow& window)
{
    const int britain = find_nation("Great Britain");
    const int us = united_states_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(britain, us, target) || get_local_nation() != britain || !is_major_power(target) ||
        nation_info[target].trade[us] == 0 || relation_of(target, britain) != RELATION_WAR)
        return refuse_with_beep();
    block_american_trade_of(britain, target, us);
    mark_nation_changed(britain);
    if (nation_info[us].blocked_nations == 1) american_trade_roll();
    window.update_nation_panels();
}

void usapeace_action(MapClickWindow& window)
{
    const int nation = get_local_nation();
    const int us = united_states_nation();
    if (!nation_numbers(nation, us)) return refuse_with_beep();
    if (relation_of(nation, us) != RELATION_WAR) return show_error(kNotAtWarWithAmerica);
    if (ask_yes_no(nation, "Negotiate Peace With America (-5 PP)?", "Are You Sure?") != ANSWER_YES) return;
    nation_info[nation].relation[us] = RELATION_NEUTRAL;
    nation_info[us].relation[nation] = RELATION_NEUTRAL;
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp - kUsPeaceCost);
    clamp_political_points(nation);
    add_headline(bounded_text("%s Is At Peace With %s", nation_name_of(nation), nation_name_of(us)));
    mark_nation_changed(nation);
    mark_nation_changed(us);
    window.update_nation_panels();
}

}  // namespace ardensk
