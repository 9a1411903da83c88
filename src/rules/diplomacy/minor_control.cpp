/*
 * Settles which major ends up with a minor country. A roll first looks for a patron entitled to
 * keep the minor; failing that, each major that passes the filter throws a d6 and the best total
 * wins, after which points, relations and forces are updated. A separate step announces a new free
 * state and brings it into its controller's wars, or, with no controller, has the minor conquered
 * by its strongest enemy.
 */
#include "rules/diplomacy/minor_control.h"

#include <vector>

#include "ai/answers/computer_setup_requests.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "platform/window_seam.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/diplomacy/diplomacy_texts.h"
#include "rules/diplomacy/minor_diplomacy.h"
#include "rules/nations/alliances.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/minor_control_question.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/nation_forces.h"

namespace ardensk {

namespace {

// Far below an ordinary d6 total, so the first major to roll takes the lead even with negative
// modifiers.
constexpr int kNoTotal = -255;
constexpr int kAtWarBonus = 2;
/// The nation that never rolls for a minor, and the computer's points test.
constexpr int kNeverRolls = 7;
constexpr int kComputerPointsNeeded = 20;

bool war_or_declaring(int nation, int minor)
{
    const int relation = relation_of(nation, minor);
    return relation == RELATION_WAR || is_pending_dow(relation);
}

// The patron keeps its minor unless it, or a major allied to it, is at war
// with the minor or declaring war on it.
bool patron_keeps(int patron, int minor)
{
    if (war_or_declaring(patron, minor)) return false;
    for (int major = 0; major < kNationCount; ++major)
        if (is_major_power(major) && relation_of(major, patron) == RELATION_ALLIED && war_or_declaring(major, minor))
            return false;
    return true;
}

bool costs_a_point_more(int minor)
{
    return minor == 7 || minor == 30 || minor == 33 || minor == 35;
}

// Holds only while Great Britain and Russia are both computer-played; with a human on either side
// Great Britain goes through the remaining tests like any other major.
bool britain_waits_in_1805(int major, int minor)
{
    return major == MAJOR_GREAT_BRITAIN && is_computer_player(MAJOR_GREAT_BRITAIN) == 1 &&
           is_computer_player(MAJOR_RUSSIA) == 1 && (minor == 34 || minor == 35) && game_state.year == k1805;
}

// Whether the major takes part in the roll for the minor; its at-war bonus
// in `bonus`.
bool rolls_for(int major, int minor, int& bonus, ControlAnswers& answers)
{
    const NATION& m = nation_info[major];
    // The tests that need no answer come first and the question last, so a player is not asked
    // about a roll the major could not make.
    if (m.status != NATION_STATUS_NORMAL || war_or_declaring(major, minor)) return false;
    const bool computer = is_computer_player(major) == 1;
    if (computer && game_state.year == k1805 && ai_count_reach_factors_dow(major, minor, 1, -1) > 0) {
        debug_log(bounded_text("%s Has Forces In Range of %s", m.name, nation_name_of(minor)));
        return false;
    }
    // The computer needs more than 20 points after the surcharge: 21 is enough for an ordinary
    // minor, but for a costlier one 21 - 1 = 20 fails and 22 is needed.
    if (computer && m.pp - (costs_a_point_more(minor) ? 1 : 0) <= kComputerPointsNeeded) return false;
    if (britain_waits_in_1805(major, minor)) return false;
    const int eligibility = control_roll_eligibility(major, minor, &answers);
    if (eligibility == -1) return false;
    // Eligibility 2 earns the at-war bonus of 2; any other value except -1 lets the major roll
    // without it.
    bonus = eligibility == 2 ? kAtWarBonus : 0;
    return ask_control_of_minor(minor, major, &answers) != ANSWER_NO;
}

// The patron is returned when no major rolls, and it may be -1. One set of answers is shared by
// all the majors in the roll.
int roll_for_control(int patron, int minor)
{
    int winner = patron;
    int best = kNoTotal;
    ControlAnswers answers;
    for (int major : random_major_order(kNeverRolls)) {
        int bonus = 0;
        if (!rolls_for(major, minor, bonus, answers)) continue;
        const int minor_modifier = get_minor_diplomacy_mod(major, minor);
        const int status_modifier = get_nation_status_mod(major);
        const int roll = roll_dice(1, 6);
        // A roll of 4 with status 1, minor modifier -1 and the at-war bonus of 2 totals 6.
        const int total = roll + status_modifier + minor_modifier + bonus;
        add_headline(bounded_text("%s Attempts Control Of %s", nation_name_of(major), nation_name_of(minor)));
        add_headline(bounded_text("%s Rolls %d, Minor %d, Status %d, At War %d, Total %d", nation_name_of(major), roll,
                           minor_modifier, status_modifier, bonus, total));
        // Only a higher total takes the lead, so on a tie the major that came earlier in the
        // random order keeps it.
        if (total > best) {
            best = total;
            winner = major;
        }
    }
    return winner;
}

// The candidate with the most political points plus money, ties rolled
// off with d6 until one roll beats all others; -1 when there is none.
int strongest_enemy_of(int minor)
{
    std::vector<int> best;
    int best_total = 0;
    for (int i = 0; i < kNationCount; ++i) {
        if (!is_major_power(i) || relation_of(minor, i) != RELATION_WAR) continue;
        const NATION& n = nation_info[i];
        add_headline(bounded_text("%s Political Status %d + Money $%d", n.name, n.pp, n.money));
        const int total = n.pp + n.money;
        // The test for an empty list lets the first candidate in even when its points and money
        // add up to a negative total.
        if (best.empty() || total > best_total) {
            best = {i};
            best_total = total;
        } else if (total == best_total) {
            best.push_back(i);
        }
    }
    if (best.size() <= 1) return best.empty() ? -1 : best.front();
    add_headline(bounded_text("%s", "Rolling Tie Breaker"));
    for (;;) {
        int top = -1;
        int top_roll = 0;
        bool shared = false;
        // All tied candidates roll again in each round, not just those who shared the top. Rolls
        // of 5, 5 and 2 send all three back, while 4, 4 and 6 end it, because the 6 clears the
        // shared mark.
        for (int i : best) {
            const int roll = roll_dice(1, 6);
            add_headline(bounded_text("%s Rolls 1d6, Roll = %d", nation_name_of(i), roll));
            if (top == -1 || roll > top_roll) {
                top = i;
                top_roll = roll;
                shared = false;
            } else if (roll == top_roll) {
                shared = true;
            }
        }
        if (!shared) return top;
    }
}

}  // namespace

bool minor_has_enemy_major(int minor)
{
    for (int i = 0; i < kNationCount; ++i)
        if (is_major_power(i) && relation_of(minor, i) == RELATION_WAR) return true;
    return false;
}

int resolve_minor_control_roll(int, int minor)
{
    if (!nation_info.used(minor)) return -1;
    int patron = -1;
    int code = 0;
    find_first_relation(minor, patron, code);
    // A minor that is already a free state gets its own answer, and nothing is changed.
    if (code == RELATION_FREE_STATE) return kMinorIsFreeState;
    const bool tied = code == RELATION_INFLUENCED || code == RELATION_ALLIED;
    // Only an influencing or allied patron can keep the minor without a roll. A patron that fails
    // the test is still passed on as the fallback winner if nobody rolls.
    const int winner = tied && patron_keeps(patron, minor) ? patron : roll_for_control(patron, minor);
    // With no roller and no patron the winner is -1, and the minor is left as it was.
    if (!nation_info.used(winner)) return -1;

    change_points(winner, dow_pp_cost(minor));
    clamp_political_points(winner);
    // The relation is written on both records, since each nation keeps its own entry for the
    // other.
    nation_info[winner].relation[minor] = RELATION_FREE_STATE;
    nation_info[minor].relation[winner] = RELATION_FREE_STATE;
    nation_info[minor].newly_controlled = 1;
    mark_nation_changed(minor);
    restore_saved_forces(minor);
    mark_nation_changed(winner);
    add_headline(bounded_text("%s GAINS CONTROL Of %s", nation_name_of(winner), nation_name_of(minor)));
    return winner;
}

// Answers 0 when nothing applies, 1 for a new free state and 2 when the minor went to the conquest
// step, even if that step found no major at war with it.
int set_minor_status(int minor, int controller, bool announce_points)
{
    if (!nation_info.used(minor)) return 0;
    if (controller == -1) {
        conquer_uncontrolled_minor(-1, minor);
        mark_nation_changed(minor);
        return 2;
    }
    // A free state (-2) or anything but a major keeps its present standing.
    if (!is_major_power(controller)) return 0;
    const int type = player_info.valid_index(controller) ? player_info[controller].type : -1;
    // A controller played by the computer at any level from easy to hard is noted as owing the
    // minor's setup.
    if (type >= PLAYER_TYPE_EASY_AI && type <= PLAYER_TYPE_HARD_AI) owe_computer_setup(minor);
    add_headline(bounded_text("%s Is Now %s %s", nation_name_of(minor), nation_name_of(controller),
                       label_line(LABEL_FREE_STATE)));
    free_state_joins_wars(minor, controller);
    // Only a headline: the points themselves are added in resolve_minor_control_roll.
    if (announce_points) add_headline(bounded_text("%s Gains %d PP", nation_name_of(controller), dow_pp_cost(minor)));
    return 1;
}

void conquer_uncontrolled_minor(int conqueror, int minor)
{
    if (!nation_info.used(minor)) return;
    // Without a named conqueror there must be a major at war with the minor, which guarantees that
    // strongest_enemy_of finds a candidate.
    if (conqueror == -1 && !minor_has_enemy_major(minor)) return;
    if (conqueror != -1 && !nation_info.used(conqueror)) return;
    add_headline(bounded_text("No Major Power Assumed Control Of %s", nation_name_of(minor)));
    const int w = conqueror == -1 ? strongest_enemy_of(minor) : conqueror;
    add_headline(bounded_text("%s Automatically Conquered By %s", nation_name_of(minor), nation_name_of(w)));
    change_points(w, 1);
    clamp_political_points(w);
    add_headline(bounded_text("%s Gains %d PP For Conquering %s", nation_name_of(w), dow_pp_cost(minor),
                       nation_name_of(minor)));
    // The war between the two ends on both records before the minor is transferred.
    nation_info[w].relation[minor] = RELATION_NEUTRAL;
    nation_info[minor].relation[w] = RELATION_NEUTRAL;
    // The minor's own dependants are dealt with before the minor itself passes to the conqueror.
    release_conquered_dependants(minor, w);
    transfer_nation(minor, -1, w, false);
    nation_info[minor].status = NATION_STATUS_NORMAL;
    mark_nation_changed(w);
    mark_nation_changed(minor);
}

}  // namespace ardensk
