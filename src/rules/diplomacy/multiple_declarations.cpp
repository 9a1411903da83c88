/*
 * Turns the pending declarations of several majors on one minor into wars, in passes over a single
 * list of declarers. resolve_multiple_dow puts each declarer at war with the minor, notes who was
 * already at war with all the others, sets the wars between the declarers, and last charges those
 * for whom such a war is new. The noting has to come before the wars between declarers, which
 * would otherwise make everyone look already at war.
 */
#include "rules/diplomacy/multiple_declarations.h"

#include <vector>

#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "rules/diplomacy/diplomacy_texts.h"
#include "rules/movement/unit_pool_relocation.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kMinorDowPoints = 1;
// Charged once per declarer, however many of the others it is newly at war with; with the point
// for the minor that makes 4, before any broken alliance or marriage.
constexpr int kNewWarPoints = 3;

std::vector<int> declarers_on(int minor)
{
    std::vector<int> declarers;
    for (int n = 0; n < kNationCount; ++n)
        if (is_major_power(n) && declares_on(n, minor)) declarers.push_back(n);
    return declarers;
}

// Every free state of `holder` goes to war with `enemy`.
void free_states_join(int holder, int enemy)
{
    for (int f = 0; f < kNationCount; ++f) {
        if (relation_of(f, holder) != RELATION_FREE_STATE) continue;
        set_war_pair(f, enemy);
        mark_nation_changed(f);
    }
}

// The declarer goes to war with the minor; every other major but the
// trigger loses its tie to the minor first.
void declarer_on_minor(int declarer, int trigger, int minor)
{
    announce_declaration(declarer, minor);
    lose_points_announced(declarer, kMinorDowPoints, true);
    for (int k = 0; k < kNationCount; ++k) {
        if (k == trigger || !is_major_power(k)) continue;
        // A declarer other than the trigger loses its own tie here too, just before its war is
        // set. A war set for an earlier declarer is neither influence nor alliance, so it stays.
        if (is_influence_or_alliance(relation_of(k, minor)) || is_influence_or_alliance(relation_of(minor, k))) {
            nation_info[k].relation[minor] = RELATION_NEUTRAL;
            nation_info[minor].relation[k] = RELATION_NEUTRAL;
        }
    }
    set_war_pair(declarer, minor);
    relocate_nation_units(minor, 0, -5, -1);
    withdraw_fleets_without_naval_pool(minor);
    mark_nation_changed(declarer);
    mark_nation_changed(minor);
    free_states_join(declarer, minor);
}

// The war between two declarers, from l's side.
void declarers_at_war(int l, int k)
{
    if (!nation_info.valid_index(l) || !nation_info.valid_index(k)) return;
    announce_declaration(l, k);
    add_turn_headline(bounded_text("%s %s %s", nation_name_of(l), label_line(LABEL_DECLARES_WAR_ON), nation_name_of(k)));
    if (has_royal_marriage(l, k) == 1) {
        break_royal_marriage_announced(l, k);
        clamp_political_points(l);
    }
    // The alliance has to be read before set_war_pair replaces it with war.
    if (relation_of(l, k) == RELATION_ALLIED) lose_alliance_points_announced(l, is_major_power(k) ? 2 : 1, true);
    set_war_pair(l, k);
    nation_info[l].dow_received[k] = 2;
    nation_info[k].dow_received[l] = 2;
    mark_nation_changed(l);
    mark_nation_changed(k);
    // The free states of k go to war with l and with l's free states. The wars of l's free states
    // with k itself come from the call with the two swapped, which resolve_multiple_dow also
    // makes.
    for (int n = 0; n < kNationCount; ++n) {
        if (relation_of(n, k) != RELATION_FREE_STATE) continue;
        set_war_pair(n, l);
        mark_nation_changed(n);
        free_states_join(l, n);
    }
}

}  // namespace

void resolve_multiple_dow(int trigger, int minor)
{
    if (!nation_info.used(minor)) return;
    const std::vector<int> declarers = declarers_on(minor);
    add_headline(bounded_text("Resolving %s Multiple DOW!", nation_name_of(minor)));
    nation_marks[minor] = 1;
    for (int l : declarers) declarer_on_minor(l, trigger, minor);

    // A declarer counts as already at war when it was at war with every
    // other declarer before these wars began: only then do the new wars
    // cost it nothing.
    std::vector<bool> already_at_war;
    for (int l : declarers) {
        bool all = true;
        for (int k : declarers)
            if (k != l && !at_war(l, k)) all = false;
        already_at_war.push_back(all);
    }
    for (int l : declarers)
        for (int k : declarers)
            if (k != l) declarers_at_war(l, k);
    // already_at_war runs parallel to declarers. If the first of three declarers was at war with
    // both others, but those two were not at war with each other, the first pays nothing here and
    // the other two are charged 3 points each.
    for (std::size_t i = 0; i < declarers.size(); ++i)
        if (!already_at_war[i]) lose_points_announced(declarers[i], kNewWarPoints, true);
}

int find_multiple_dow_target(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int target = 0; target < kNationCount; ++target) {
        // Only the other declarer has to be a major; the nation asked about is not tested for it.
        if (!declares_on(nation, target)) continue;
        for (int other = 0; other < kNationCount; ++other)
            if (other != nation && is_major_power(other) && declares_on(other, target)) return target;
    }
    return -1;
}

}  // namespace ardensk
