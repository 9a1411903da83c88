/*
 * Rolls the majors' diplomacy attempts on minors and writes the resulting ties.
 * resolve_minor_diplomacy draws the order, then runs resolve_minor_diplomacy_attempt on the
 * targets stored in each major's record and clears them. An attempt weighs the major's net against
 * the defence, asks number_needed for the margin and lets apply_success move the tie one step
 * through change_control. Since nation_info changes as the loop goes, a later major meets the ties
 * left by earlier ones.
 */
#include "rules/diplomacy/minor_diplomacy.h"

#include <limits>
#include <string>

#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/diplomacy/diplomacy_texts.h"
#include "rules/nations/alliances.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/relations.h"

namespace ardensk {

namespace {

/// The random order has room for ten majors.
constexpr int kOrderSlots = 10;
// Target and money pairs read from each major's record; a success of the second is announced in
// brackets.
constexpr int kAttempts = 2;
// find_first_relation passes over this code as it does neutral and war.
constexpr int kUnusedRelation = 7;
/// No net is enough: the minor cannot be approached.
constexpr int kNotApproachable = std::numeric_limits<int>::min();

const char* status_word(int code)
{
    switch (code) {
    case RELATION_INFLUENCED: return label_line(LABEL_INFLUENCED_WORD);
    case RELATION_ALLIED: return label_line(LABEL_ALLIED_WORD);
    case RELATION_FREE_STATE: return label_line(LABEL_FREE_STATE);
    default: return "";
    }
}

void announce_order(const std::vector<int>& order)
{
    add_headline(bounded_text("%s", "Minor Diplomacy Random Order"));
    std::string list;
    for (int major : order) {
        if (!list.empty()) list += ", ";
        const char* name = nation_name_of(major);
        list += name[0];
        if (name[0] != '\0') list += name[1];
    }
    add_headline(bounded_text("%s", list.c_str()));
}

void announce_success(int minor, bool second)
{
    // The status is read after apply_success has run, so the headline shows the new tie; code 0
    // takes the neutral wording, as after another major's influence is broken.
    int partner = -1;
    int code = 0;
    political_status(minor, partner, code);
    const char* open = second ? "(" : "";
    const char* close = second ? ")" : "";
    if (code != 0)
        add_headline(bounded_text("%s%s %s %s %s%s", open, nation_name_of(minor), label_line(LABEL_STATUS_NOW),
                           nation_name_of(partner), status_word(code), close));
    else
        add_headline(bounded_text("%s%s %s %s%s", open, nation_name_of(minor), label_line(LABEL_STATUS_NOW),
                           label_line(LABEL_NEUTRAL_WORD), close));
}

// The net the major must reach against the minor's present ties, or
// kNotApproachable.
int number_needed(int major, int minor, int patron, int code)
{
    const NATION& m = nation_info[minor];
    if (patron == -1) return m.influence_number;
    if (code == RELATION_CONQUERED || code == RELATION_FREE_STATE) return kNotApproachable;
    // A major can raise its own influence to an alliance, but a minor already allied to it is not
    // approachable.
    if (patron == major)
        return code == RELATION_INFLUENCED ? m.alliance_number : code == RELATION_ALLIED ? kNotApproachable : 0;
    if (code == RELATION_INFLUENCED) return m.influence_number;
    if (code == RELATION_ALLIED) return m.alliance_number;
    return 0;
}

// Ties move one step per success: a minor allied to another patron drops to that patron's
// influence, then to neutral, and only a third success brings it under the major's influence.
void apply_success(int major, int minor, int patron, int code)
{
    if (patron == -1)
        change_control(major, minor, RELATION_INFLUENCED);
    else if (patron == major && code == RELATION_INFLUENCED)
        change_control(major, minor, RELATION_ALLIED);
    else if (code == RELATION_INFLUENCED)
        change_control(major, minor, RELATION_NEUTRAL);
    else if (code == RELATION_ALLIED)
        change_control(patron, minor, RELATION_INFLUENCED);
}

}  // namespace

std::vector<int> random_major_order(int skip_nation)
{
    std::vector<int> majors;
    for (int n = 0; n < kNationCount && static_cast<int>(majors.size()) < kOrderSlots; ++n)
        if (n != skip_nation && is_major_power(n)) majors.push_back(n);
    const int k = static_cast<int>(majors.size());
    std::vector<int> order(static_cast<std::size_t>(k), -1);
    for (int major : majors) {
        // Drawing again on a taken slot comes to an end because there are as many slots as majors.
        // With majors 0, 1 and 2 and draws 2, 2, 0, 1, major 0 takes slot 2, major 1 is turned
        // away from 2 and takes 0, and major 2 takes 1: the order is 1, 2, 0.
        int slot = roll_dice(0, k);
        while (order[static_cast<std::size_t>(slot)] != -1) slot = roll_dice(0, k);
        order[static_cast<std::size_t>(slot)] = major;
    }
    return order;
}

void resolve_minor_diplomacy()
{
    const std::vector<int> order = random_major_order(-1);
    announce_order(order);
    for (int major : order) {
        NATION& m = nation_info[major];
        for (int a = 0; a < kAttempts; ++a) {
            const int target = m.manipulation_target[a];
            if (target == -1) continue;
            // A target outside the table is not rolled for, but it is still cleared below.
            if (nation_info.valid_index(target) &&
                resolve_minor_diplomacy_attempt(major, target, m.manipulation_money[a]) == 1)
                announce_success(target, a == 1);
            // Cleared on failure too, so that a later run does not repeat the attempt.
            m.manipulation_target[a] = -1;
            mark_nation_changed(major);
        }
    }
}

int resolve_minor_diplomacy_attempt(int major, int minor, int money)
{
    if (!nation_info.used(major) || !nation_info.used(minor) || major == minor) return 0;
    int partner = -1;
    int code = 0;
    political_status(minor, partner, code);
    const int defender = code == RELATION_INFLUENCED || code == RELATION_ALLIED ? partner : minor;
    mark_nation_changed(major);
    mark_nation_changed(minor);
    mark_nation_changed(defender);

    // The dice are thrown before the check for pending declarations, so an attempt that ends there
    // has still used its rolls.
    const int roll = roll_d10();
    const int modifier = money + 2 * get_nation_status_mod(major) + 2 * get_minor_diplomacy_mod(major, minor);
    int defence = 0;
    int defence_modifier = 0;
    if (partner == -1 || partner == major) {
        defence = roll_2_to_20();
    } else {
        defence = roll_d10();
        defence_modifier = 2 * get_nation_status_mod(defender) + 2 * get_minor_diplomacy_mod(defender, minor);
    }
    if (count_pending_declarers(minor, nullptr) >= 1) {
        add_headline(bounded_text("No Results For %s Diplomacy On %s", nation_name_of(major), nation_name_of(minor)));
        return 0;
    }
    const NATION& m = nation_info[minor];
    add_headline(bounded_text("%s Diplomacy On %s Inf:%d Ally:%d", nation_name_of(major), nation_name_of(minor),
                       m.influence_number, m.alliance_number));
    add_headline(bounded_text("%s Roll:%d Mod:%d Net:%d", nation_name_of(major), roll, modifier, roll + modifier));
    add_headline(bounded_text("%s Roll:%d Mod:%d Net:%d", nation_name_of(minor), defence, defence_modifier,
                       defence + defence_modifier));

    // political_status above served to choose the defence; the number needed and the change of
    // control rest on the tie found here.
    int patron = -1;
    int tie = 0;
    find_first_relation(minor, patron, tie);
    const int needed = number_needed(major, minor, patron, tie);
    // This must come before the margin test: kNotApproachable is the smallest int, which any
    // margin would reach.
    if (needed == kNotApproachable) return 0;
    // Reaching the number exactly is enough. A roll of 7 with 3 money, status modifier 1 and
    // minor-diplomacy modifier 0 nets 7 + 3 + 2 = 12; against a defence of 9 the margin is 3,
    // which succeeds at a needed number of 3 and fails at 4.
    if ((roll + modifier) - (defence + defence_modifier) < needed) return 0;
    apply_success(major, minor, patron, tie);
    return 1;
}

int find_first_relation(int nation, int& partner, int& code)
{
    partner = -1;
    code = 0;
    if (!nation_info.valid_index(nation)) return -1;
    // Only the nation's own row is read, and with several ties the lowest index wins.
    for (int i = 0; i < kNationCount; ++i) {
        const int relation = nation_info[nation].relation[i];
        if (relation == RELATION_NEUTRAL || relation == RELATION_WAR || relation == kUnusedRelation) continue;
        partner = i;
        code = relation;
        return partner;
    }
    return -1;
}

}  // namespace ardensk
