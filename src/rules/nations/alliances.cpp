/*
 * Changes the relations between nations and carries out what follows from them: points, headlines,
 * access, loans, prisoners and the fate of minors. The month-end pass lapse_of_war tests each war
 * of a major with war_may_lapse, and lapse_war then makes the peace, spreads it to connected
 * nations and settles the minor. Calls for help branch on whether the ally is a minor or a major.
 * The last two public queries change no relation; they read the table for the control rolls, one
 * of them also asking other majors. Relations go through shared helpers, and the callers must mark
 * the nations they change.
 */
#include "rules/nations/alliances.h"

#include <vector>

#include "ai/answers/computer_setup_requests.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/loans.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/prisoner_release.h"
#include "rules/diplomacy/war_between.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/minor_control_question.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/provinces.h"
#include "rules/nations/relations.h"
#include "rules/nations/territory_forces.h"

namespace ardensk {
namespace {

// The headline in major_answers_call spells out its 3, and likewise the 2 for a broken alliance,
// so text and constant must be changed together.
constexpr int kCallAcceptedPoints = 3;
/// Nation 4's special counter is set when its war with nation 40 lapses.
constexpr int kLapseCounterMajor = 4;
constexpr int kLapseCounterMinor = kEgypt;

// Used for an agreed peace. The lapse of a war uses the next helper instead, which takes conquered
// nations in place of dependants.
bool holds_as_free_state_or_dependant(int holder, int nation)
{
    const int code = relation_of(holder, nation);
    return code == RELATION_FREE_STATE || code == RELATION_DEPENDANT;
}

bool holds_as_free_state_or_conquered(int holder, int nation)
{
    const int code = relation_of(holder, nation);
    return code == RELATION_FREE_STATE || code == RELATION_CONQUERED;
}

// A declaration still pending counts as war here, and the relation is read from the nation's side
// alone.
bool at_war_or_declaring(int nation, int target)
{
    const int code = relation_of(nation, target);
    return code == RELATION_WAR || code == RELATION_DOW_PENDING || code == RELATION_DOW_PENDING_ALLY;
}

// Sets the relation but marks nothing; the caller has to mark both nations, or know that one is
// marked already.
void make_peace_pair(int a, int b)
{
    set_pair_relation(a, b, RELATION_NEUTRAL);
}

// The allied minor becomes the caller's free state and joins its wars.
int minor_answers_call(int caller, int minor)
{
    // Control passes first, so that the minor is already the caller's free state when it joins the
    // caller's wars.
    change_control(caller, minor, RELATION_FREE_STATE);
    free_state_joins_wars(minor, caller);
    if (is_computer_player(caller) == 1) owe_computer_setup(minor);
    add_headline(
        bounded_text("%s %s %s", nation_name_of(caller), label_line(LABEL_MAKES_A_FREE_STATE_OF), nation_name_of(minor)));
    announce_points(caller, LABEL_GAINS, 1);
    return 1;
}

// The allied major goes to war with the enemy.
int major_answers_call(int ally, int enemy)
{
    if (!nation_info.valid_index(enemy)) return 0;
    // Read before the war begins, because set_war_between replaces the relation. An ally that was
    // also allied with the enemy pays 3 and then 2 points, 5 in all.
    const bool was_allied_with_enemy = relation_of(ally, enemy) == RELATION_ALLIED;
    // A war that cannot begin (the enemy may not be attacked, or a peace
    // binds the ally) must not be announced nor paid for.
    if (set_war_between(ally, enemy) != kWarBegun) return 0;
    add_headline(bounded_text("%s %s %s", nation_name_of(ally), label_line(LABEL_DECLARES_WAR_ON), nation_name_of(enemy)));
    add_headline(bounded_text("%s Loses -3 PP", nation_name_of(ally)));
    gain_political_points(ally, -kCallAcceptedPoints);
    if (was_allied_with_enemy) {
        add_headline(bounded_text("%s Breaks Alliance With %s", nation_name_of(ally), nation_name_of(enemy)));
        add_headline(bounded_text("%s -2 PP", nation_name_of(ally)));
        gain_political_points(ally, -kBrokenAlliancePoints);
    }
    reset_invasion_bases(enemy, ally);
    return 1;
}

// Whether the war of major m against minor i may lapse: partner p of the
// minor, no corps of either side on the other's soil.
bool war_may_lapse(int m, int i, int& partner)
{
    // The cheap tests come before the scan of the areas. The partner may be filled in even when
    // the answer is false, so it counts only on true.
    if (unit_in_own_province(i, m) != -1) return false;
    int code = 0;
    (void)political_status(i, partner, code);
    // A minor without a partner has no one to be settled with, and a conquered one is not free to
    // leave the war.
    if (partner < 0 || code == RELATION_CONQUERED) return false;
    if (at_war_either_way(m, partner)) return false;
    for (int area : ainfo.used_indices()) {
        const AINFO& a = ainfo[area];
        // Land the minor owns but has lost counts as its soil, and so does foreign land it
        // controls.
        if (a.nation != i && a.controller != i) continue;
        if (count_nation_units_all_boxes(m, area, 0) + count_friendly_mobile_corps(m, area) != 0) return false;
    }
    return true;
}

// The peace of a lapsed war spreads to the nations the major holds and to
// the wars of the nations the minor held conquered.
void spread_lapse(int m, int i)
{
    // Say major 1 holds 20 as a free state and minor 30 holds 35 conquered, with 1 and 20 both at
    // war with 35. At j = 20 peace is made between 20 and 30; at j = 35 between 1 and 35, and the
    // inner loop then adds 20 and 35.
    for (int j = 0; j < kNationCount; ++j) {
        if (j == m || j == i) continue;
        if (holds_as_free_state_or_conquered(m, j)) {
            make_peace_pair(j, i);
            mark_nation_changed(j);
        }
        const bool conquered_either_way =
            relation_of(i, j) == RELATION_CONQUERED || relation_of(j, i) == RELATION_CONQUERED;
        // Unlike the first case, this one needs an existing war, so other relations between the
        // major and the conquered nation stay.
        if (!conquered_either_way || !at_war_either_way(m, j)) continue;
        make_peace_pair(m, j);
        mark_nation_changed(j);
        for (int k = 0; k < kNationCount; ++k) {
            if (k == j || !holds_as_free_state_or_conquered(m, k) || !at_war_either_way(j, k)) continue;
            make_peace_pair(j, k);
            mark_nation_changed(k);
        }
    }
}

bool anyone_at_war_with(int nation)
{
    for (int k = 0; k < kNationCount; ++k)
        if (k != nation && at_war_either_way(k, nation)) return true;
    return false;
}

// What becomes of the minor after its war lapsed: it joins its partner's
// wars while it has forces, or passes to the partner when it has none and
// no one fights it any more.
void settle_lapsed_minor(int i, int partner)
{
    // A single unit is enough to keep the minor in being on its partner's side.
    if (count_nation_units(i) >= 1) {
        free_state_joins_wars(i, partner);
        return;
    }
    // While another nation still fights it, a minor without units is left as it is. The lapsed war
    // itself no longer counts, as lapse_war has already made that peace.
    if (anyone_at_war_with(i)) return;
    // The minor's own conquests go to the partner before the minor is cleared and handed over; its
    // status is put back to normal last.
    release_conquered_dependants(i, partner);
    clear_fallen_nation(i);
    // The handing over writes its own "Falls To" headline and gives the
    // partner a point, which the lapse takes back.
    transfer_nation(i, -1, partner, false);
    nation_info[i].status = NATION_STATUS_NORMAL;
    gain_political_points(partner, -1);
}

void lapse_war(int m, int i, int partner)
{
    mark_nation_changed(m);
    mark_nation_changed(i);
    // The peace must come before settle_lapsed_minor, which looks for remaining wars and would
    // otherwise still find this one.
    make_peace_pair(m, i);
    spread_lapse(m, i);
    add_headline(bounded_text("Lapse Of War Between %s And %s", nation_name_of(m), nation_name_of(i)));
    if (m == kLapseCounterMajor && i == kLapseCounterMinor) nation_info[kLapseCounterMajor].special_counter = 1;
    release_prisoners(i, m);
    release_prisoners(m, i);
    remove_forces_from_territory(i, m);
    settle_lapsed_minor(i, partner);
}

}  // namespace

void reset_invasion_bases(int a, int b)
{
    for (int nation : {a, b}) {
        if (!ai_nation.valid_index(nation)) continue;
        // The entries for all majors are cleared, not just the one for the other nation of the
        // pair.
        for (int major = 0; major < kMajorPowerCount; ++major) ai_nation[nation].invasion_base[major] = -1;
    }
}

int break_alliance(int a, int b)
{
    if (!valid_nation_pair(a, b)) return 0;
    set_pair_relation(a, b, RELATION_NEUTRAL);
    nation_info[a].alliance_ban[b] = kAllianceBanMonths;
    nation_info[b].alliance_ban[a] = kAllianceBanMonths;
    nation_info[a].access[b] = ACCESS_TEMPORARY_3;
    nation_info[b].access[a] = ACCESS_TEMPORARY_3;
    mark_nation_changed(a);
    mark_nation_changed(b);
    // The order of the arguments matters: the ban and the access apply to both nations, but a
    // alone pays the points.
    gain_political_points(a, -kBrokenAlliancePoints);
    // The result is read from this buffer after the loans are reclaimed. Text left over from an
    // earlier call would be taken for returned units, so it is emptied first.
    message_buffer[0] = '\0';
    reclaim_loans_between(a, b);
    return message_buffer[0] != '\0' ? 1 : 0;
}

int accept_call_for_help(int caller, int ally, int enemy)
{
    if (!valid_nation_pair(caller, ally)) return 0;
    // The alliance is read from the minor's side here and from the caller's side for a major. An
    // ally that fits neither case gives 0.
    if (nation_kind_of(ally) == NATION_KIND_MINOR && relation_of(ally, caller) == RELATION_ALLIED)
        return minor_answers_call(caller, ally);
    if (relation_of(caller, ally) == RELATION_ALLIED && is_major_power(ally)) return major_answers_call(ally, enemy);
    return 0;
}

void make_peace_with_dependants(int a, int b)
{
    if (!valid_nation_pair(a, b)) return;
    // If major 2 holds 30 and major 5 holds 33, this makes peace between 30 and 5 and between 33
    // and 2, and the end of the function between 2 and 5. The relation of 30 and 33 is not
    // touched.
    for (int i = 0; i < kNationCount; ++i) {
        if (i == a || i == b) continue;
        if (is_major_power(a) && holds_as_free_state_or_dependant(a, i)) {
            make_peace_pair(i, b);
            mark_nation_changed(i);
        }
        if (is_major_power(b) && holds_as_free_state_or_dependant(b, i)) {
            make_peace_pair(i, a);
            mark_nation_changed(i);
        }
    }
    mark_nation_changed(a);
    mark_nation_changed(b);
    make_peace_pair(a, b);
}

void lapse_of_war()
{
    for (int m = 0; m < kNationCount; ++m) {
        if (!is_major_power(m) || nation_info[m].status != NATION_STATUS_NORMAL) continue;
        for (int i = 0; i < kNationCount; ++i) {
            const int kind = nation_kind_of(i);
            if (!nation_info.used(i) || (kind != NATION_KIND_MINOR && kind != NATION_KIND_CREATABLE)) continue;
            // Read afresh for each pair, since an earlier lapse in the same pass can have ended
            // this war through spread_lapse.
            if (!at_war_either_way(m, i)) continue;
            int partner = -1;
            if (war_may_lapse(m, i, partner)) lapse_war(m, i, partner);
        }
    }
}

int control_roll_eligibility(int major, int minor, ControlAnswers* answers)
{
    if (!valid_nation_pair(major, minor)) return -1;
    if (relation_of(major, minor) == RELATION_WAR) return -1;
    bool found = false;
    // This starting value has no effect: the flag is read only once an ally was found, and by then
    // it has been set anew.
    bool contested = true;
    for (int ally = 0; ally < kNationCount; ++ally) {
        if (!is_major_power(ally) || relation_of(major, ally) != RELATION_ALLIED) continue;
        if (!at_war_or_declaring(ally, minor)) continue;
        found = true;
        contested = false;
        for (int other = 0; other < kNationCount; ++other) {
            if (other == ally || other == major || !is_major_power(other)) continue;
            // The question stands before the alliance test, so majors allied to that ally are
            // asked too. Swapping the two would change who gets asked.
            if (ask_control_of_minor(minor, other, answers) == ANSWER_YES &&
                relation_of(other, ally) != RELATION_ALLIED)
                contested = true;
        }
    }
    int result = 0;
    for (int j = 0; j < kNationCount; ++j) {
        if (!is_major_power(j) || !at_war_or_declaring(j, minor)) continue;
        // With the major at war with j, and j fighting or declaring on the minor, the result is 2.
        // If an ally of the major is also taking the minor, the next line replaces that with 0, or
        // with -1 when contested.
        if (relation_of(major, j) == RELATION_WAR) result = 2;
        if (found) result = contested ? -1 : 0;
    }
    return result;
}

int count_pending_declarers(int nation, int* single_declarer)
{
    if (is_major_power(nation)) return -1;
    int count = 0;
    int last = -1;
    for (int major = 0; major < kNationCount; ++major) {
        if (!is_major_power(major)) continue;
        const int code = relation_of(major, nation);
        // Pending declarations alone count; a major already at war with the nation does not,
        // unlike in at_war_or_declaring.
        if (code != RELATION_DOW_PENDING && code != RELATION_DOW_PENDING_ALLY) continue;
        ++count;
        last = major;
    }
    // With 5 as the sole declarer the count is 1 and the output 5; with 2 and 5 the count is 2 and
    // the output -1, although last holds 5.
    if (single_declarer != nullptr) *single_declarer = count == 1 ? last : -1;
    return count;
}

}  // namespace ardensk
