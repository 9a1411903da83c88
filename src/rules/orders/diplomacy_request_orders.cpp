/*
 * Applies answers the players have already given to the nation records: relations, access, money,
 * victory points and ratings. A caller finds an open call with first_call_to_war and hands the
 * caller and enemy it returns to answer_call_to_war; the other orders stand alone. They work
 * directly on the shared nation_info table and mark the nations concerned. Apart from
 * enforced_peace_between, the functions use the nation numbers as given, so these must lie inside
 * the table.
 */
#include "rules/orders/diplomacy_request_orders.h"

#include <cstdint>

#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/diplomacy/war_declarations.h"
#include "rules/nations/alliances.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_marks.h"
#include "rules/orders/diplomacy_orders.h"
#include "rules/peace/peace_resolution.h"

namespace ardensk {
namespace {

constexpr int kNuisanceRollBase = 3;
constexpr int kNuisanceRollSpread = 12;

void status_and_headline(const std::string& text)
{
    show_status(text);
    add_headline(text);
}

// The first nation the nation is at war with; -1 none.
int first_enemy(int nation)
{
    for (int j = 0; j < NATION::slot_count; ++j)
        if (relation_of(nation, j) == RELATION_WAR) return j;
    return -1;
}

}  // namespace

int first_call_to_war(int nation, int& enemy)
{
    // Set before the search so that a result of -1 comes with an enemy of -1, whatever the
    // variable held before.
    enemy = -1;
    for (int i = 0; i < NATION::slot_count; ++i) {
        if (relation_of(nation, i) != RELATION_CALLED_TO_WAR) continue;
        // A caller that is at war with nobody is passed over, as there is no enemy to declare on.
        // If nations 2 and 5 have called and only 5 is at war, with 7, the result is 5 and the
        // enemy 7.
        if (const int j = first_enemy(i); j >= 0) {
            enemy = j;
            return i;
        }
    }
    return -1;
}

void answer_call_to_war(int nation, int caller, int enemy, bool accepted)
{
    if (!accepted) {
        break_alliance(nation, caller);
        alliance_broken_headlines(caller, nation, nation, 1);
    } else {
        execute_dow(nation, enemy);
        status_and_headline(bounded_text("%s %s %s", nation_name_of(nation), label_line(LABEL_DECLARES_WAR_ON),
                                         nation_name_of(enemy)));
        // The two nations hold separate entries toward one another, so a minor's new status has to
        // be written on both sides. The same test picks the loss told below: 1 point for a minor
        // caller, 2 for a major.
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
}

bool enforced_peace_between(int a, int b)
{
    // The range tests stand first so that the table is not indexed with -1 or a number past its
    // end. The entry read is that of a toward b.
    return a >= 0 && a < NATION::slot_count && b >= 0 && b < NATION::slot_count &&
           nation_info[a].enforced_peace[b] >= 1;
}

void answer_call_for_help(int nation, int ally, int aggressor, bool accepted)
{
    // Marked ahead of the branch because a refusal returns early and both answers need the three
    // marks.
    mark_nation_changed(ally);
    mark_nation_changed(aggressor);
    mark_nation_changed(nation);
    if (!accepted) {
        add_headline(bounded_text("%s Refused A Call From An Ally!", nation_name_of(ally)));
        break_alliance(ally, nation);
        alliance_broken_headlines(ally, nation, ally, 2);
        return;
    }
    add_headline(
        bounded_text("%s Has Accepted A Call For Help From %s!", nation_name_of(ally), nation_name_of(nation)));
    accept_call_for_help(nation, ally, aggressor);
}

void answer_access_request(int asking, int asked, bool granted)
{
    // A refusal writes ACCESS_NONE, so access given earlier does not outlast a later no.
    set_access(asking, asked, granted ? ACCESS_VOLUNTARY : ACCESS_NONE);
    mark_nation_changed(asked);
    status_and_headline(granted ? bounded_text("Access Granted By %s To %s", nation_name_of(asked),
                                               nation_name_of(asking))
                                : bounded_text("%s Refused Access!", nation_name_of(asked)));
}

void access_nuisance_roll(int nation)
{
    NATION& asker = nation_info[nation];
    // The rating rises before it is compared with the roll, so the present request already counts.
    // A rating of 5 becomes 6: a roll of 5 then costs the point, while a 6 escapes it.
    asker.nuisance_rating += 1;
    mark_nation_changed(nation);
    const int roll = roll_dice(kNuisanceRollBase, kNuisanceRollSpread);
    status_and_headline(bounded_text("%s Nuisance Rating:%d  Nuisance Roll (1d12):%d", nation_name_of(nation),
                                     asker.nuisance_rating, roll));
    if (roll >= asker.nuisance_rating) return;
    status_and_headline(bounded_text("%s -1 PP Diplomatic Nuisance Penalty", nation_name_of(nation)));
    gain_political_points(nation, -1);
}

void sue_for_peace(int nation)
{
    ask_accept_unconditional(nation);
    store_nation_marks(nation);
    mark_nation_changed(nation);
}

void deduct_victory_points(int nation, int target)
{
    // Whole-number division drops the remainder: a gain of 10 takes 3 points from both nations,
    // and a gain of 2 takes none. The gain is zeroed below in either case, so it cannot be spent
    // twice.
    const int points = nation_info[nation].vp_gain / 3;
    nation_info[target].vp -= points;
    nation_info[nation].vp -= points;
    nation_info[nation].vp_gain = 0;
    mark_nation_changed(nation);
    mark_nation_changed(target);
    add_headline(bounded_text("%s Deducts %d VP(s) From %s", nation_name_of(nation), points, nation_name_of(target)));
    add_headline(bounded_text("%s Also Loses %d VP(s)", nation_name_of(nation), points));
}

void undo_manipulation(int nation, int slot)
{
    NATION& record = nation_info[nation];
    // An empty slot holds -1, which must not be added to the treasury; the test turns it into 0.
    // Undoing the same slot a second time therefore returns no money.
    record.money += record.manipulation_money[slot] > 0 ? record.manipulation_money[slot] : 0;
    record.manipulation_target[slot] = -1;
    record.manipulation_money[slot] = -1;
    mark_nation_changed(nation);
}

void manipulate_minor(int nation, int target, int slot, int amount)
{
    NATION& record = nation_info[nation];
    // Whatever the slot held is overwritten without a refund, so it must be free or undone first.
    record.manipulation_target[slot] = target;
    record.manipulation_money[slot] = amount;
    record.money -= amount;
    mark_nation_changed(nation);
}

std::string lend_to_ally(int nation, int ally, int amount)
{
    // Loans to one ally add up until the entry is settled: from 0, loans of 5 and 3 leave it at -8
    // and the treasury 8 lower.
    nation_info[nation].transfer_to[ally] -= amount;
    nation_info[nation].money -= amount;
    mark_nation_changed(nation);
    const std::string text = bounded_text("%s %s $%d From %s At Next Economic Phase", nation_name_of(ally),
                                          label_line(LABEL_GAINS), amount, nation_name_of(nation));
    add_headline(text);
    return text;
}

}  // namespace ardensk
