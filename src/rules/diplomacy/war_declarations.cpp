/*
 * Turns the declaration codes that nations hold in their relations into wars, or takes them back
 * against payment. resolve_dow_recalls judges rival declarations on each minor and resets the
 * recalled ones to neutral, so it must run before the wars are carried out to have an effect.
 * resolve_declarations_of_war and resolve_dows_and_recalls walk the relation table and hand what
 * is still pending to execute_dow; the second also passes contested minors to
 * resolve_multiple_dow. Relation entries and nation_marks carry the outcome from step to step.
 */
#include "rules/diplomacy/war_declarations.h"

#include <cstring>

#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "rules/diplomacy/diplomacy_texts.h"
#include "rules/diplomacy/multiple_declarations.h"
#include "rules/diplomacy/war_between.h"
#include "rules/movement/unit_pool_relocation.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/alliances.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "rules/nations/relations.h"
#include "rules/nations/special_units.h"

namespace ardensk {

namespace {

constexpr int kMajorWarPoints = 3;
constexpr int kBrokenAllianceWithMajor = 2;
constexpr int kBrokenAllianceWithMinor = 1;
constexpr int kWithdrawnDowPoints = 1;
/// Recall marks and the withdraw reactions cover the ten seats' nations.
constexpr int kSeatNations = 10;

// Reads the nation's own relation toward the holder, not the holder's toward it. execute_dow
// counts conquered nations when it looks for who joins a war, while draw_dependant_into_war leaves
// them out, so two nations conquered by opposite sides are not set at war with each other here.
bool holds_as_dependant(int nation, int holder, bool with_conquered)
{
    const int relation = relation_of(nation, holder);
    return relation == RELATION_FREE_STATE || relation == RELATION_DEPENDANT ||
           (with_conquered && relation == RELATION_CONQUERED);
}

// A nation held by one side goes to war with the other side and with that
// side's free states and dependants.
void draw_dependant_into_war(int nation, int enemy)
{
    mark_nation_changed(nation);
    set_war_pair(nation, enemy);
    for (int j = 0; j < kNationCount; ++j)
        if (holds_as_dependant(j, enemy, false)) set_war_pair(nation, j);
}

// The entries against all majors are reset to -1, not just the one against the new enemy.
void clear_invasion_bases(int nation)
{
    AI_NATION* record = ai_nation.valid_index(nation) ? &ai_nation[nation] : nullptr;
    if (record == nullptr) return;
    for (int major = 0; major < kMajorPowerCount; ++major) record->invasion_base[major] = -1;
}

// The costs and consequences of a declaration on a minor outside a setup
// phase: its ally is called to war, and the declarer pays and mobilises it.
void declaration_on_minor(int declarer, int minor)
{
    int partner = -1;
    int code = 0;
    political_status(minor, partner, code);
    // Only the ally's relation toward the minor changes here, not the minor's own entry. The index
    // test is needed because partner starts at -1 and may stay there.
    if (code == RELATION_ALLIED && nation_info.valid_index(partner)) {
        nation_info[partner].relation[minor] = RELATION_CALLED_TO_WAR;
        if (relation_of(declarer, partner) == RELATION_ALLIED) {
            mark_nation_changed(partner);
            break_alliance(declarer, partner);
            add_headline(bounded_text("%s DOWs %s Ally. Alliance Broken! %s -2 PP", nation_name_of(declarer),
                               nation_name_of(partner), nation_name_of(declarer)));
        }
    }
    // recall_paying charges the same dow_pp_cost, so giving way to a rival saves none of it.
    lose_points_announced(declarer, dow_pp_cost(minor), false);
    nation_marks[minor] = 1;
    relocate_nation_units(minor, 0, -5, -1);
    withdraw_fleets_without_naval_pool(minor);
}

// Each tie is stored once per direction, so both records are cleared. execute_dow has to announce
// a broken marriage before this call, because the entries are gone afterwards; in a setup phase or
// against a minor the marriage ends here without a charge.
void end_peace_ties(int a, int b)
{
    nation_info[a].enforced_peace[b] = 0;
    nation_info[b].enforced_peace[a] = 0;
    nation_info[a].access[b] = 0;
    nation_info[b].access[a] = 0;
    nation_info[a].royal_marriage[b] = 0;
    nation_info[b].royal_marriage[a] = 0;
}

}  // namespace

// Facts about the old relations are read first, then refusal is tested, then relations are written
// and points charged. A mutual declaration is settled for both sides in one call: two allied
// majors each lose 2 for the alliance and 3 for the war, 5 in all, before the cost of a marriage.
int execute_dow(int declarer, int target)
{
    const int n = declarer;
    const int t = target;
    if (n == t || !nation_info.used(n) || !nation_info.used(t)) return kDowRefused;
    const bool setup = current_phase_type() == PHASE_SETUP;
    const bool major_target = is_major_power(t);
    // Read from the target's side, since the declarer's own entry already holds its pending code,
    // and read before set_war_pair overwrites the pair.
    const bool breaks_alliance =
        relation_of(t, n) == RELATION_ALLIED || relation_of(t, n) == RELATION_DOW_PENDING_ALLY;
    const int alliance_cost = major_target ? kBrokenAllianceWithMajor : kBrokenAllianceWithMinor;
    const bool mutual = declares_on(t, n) && declares_on(n, t);
    if (mutual) {
        nation_info[n].mutual_dow = 1;
        nation_info[t].mutual_dow = 1;
    }
    // Only the declarer's own enforced_peace entry binds it; the target's entry is not tested. No
    // relation has been written yet, which is why a refused declaration stays pending.
    if (cannot_receive_dow(t) == 1 || nation_info[n].enforced_peace[t] != 0) return kDowRefused;

    set_war_pair(n, t);
    if (major_target) {
        clear_invasion_bases(n);
        clear_invasion_bases(t);
    }
    for (int i = 0; i < kNationCount; ++i) {
        if (i == n || i == t) continue;
        // If n holds A and t holds B as free states, A goes to war with t and B, and B with n and
        // A.
        if (holds_as_dependant(i, n, true)) draw_dependant_into_war(i, t);
        if (holds_as_dependant(i, t, true)) draw_dependant_into_war(i, n);
        // A third major loses its alliance or influence over the attacked minor.
        if (!major_target && is_major_power(i) && (is_influence_or_alliance(relation_of(i, t)) || is_influence_or_alliance(relation_of(t, i)))) {
            // Both directions are cleared because either one alone is enough to pass the test
            // above.
            nation_info[i].relation[t] = RELATION_NEUTRAL;
            nation_info[t].relation[i] = RELATION_NEUTRAL;
        }
    }
    if (!setup && breaks_alliance) {
        lose_alliance_points_announced(n, alliance_cost, false);
        if (mutual) lose_alliance_points_announced(t, alliance_cost, false);
    }
    if (setup)
        add_headline(bounded_text("War Exists Between %s And %s", nation_name_of(n), nation_name_of(t)));
    else
        announce_declaration(n, t);
    if (!setup && major_target) {
        lose_points_announced(n, kMajorWarPoints, false);
        if (has_royal_marriage(n, t) == 1) break_royal_marriage_announced(n, t);
        if (mutual) {
            announce_declaration(t, n);
            lose_points_announced(t, kMajorWarPoints, false);
        }
    }
    if (!setup && !major_target) declaration_on_minor(n, t);
    // The steps since the first call can write relations too, so this repeat makes the pair end at
    // war whatever they left in it.
    set_war_pair(n, t);
    if (major_target && is_major_power(n)) {
        add_turn_headline(setup ? bounded_text("War Exists Between %s And %s", nation_name_of(n), nation_name_of(t))
                                : bounded_text("%s DECLARES WAR On %s", nation_name_of(n), nation_name_of(t)));
    }
    end_peace_ties(n, t);
    if (!setup) nation_info[t].dow_received[n] = 1;
    mark_nation_changed(n);
    mark_nation_changed(t);
    clamp_political_points(n);
    clamp_political_points(t);
    return kDowDeclared;
}

// The minor's partner must be this very major, so another power's control is left alone.
// recall_for uses the returned code to charge for a lost ally but not for a minor that was merely
// influenced.
int clear_minor_control(int major, int minor)
{
    int partner = -1;
    int code = 0;
    if (!nation_info.valid_index(minor)) return 0;
    political_status(minor, partner, code);
    if ((code != RELATION_INFLUENCED && code != RELATION_ALLIED) || partner != major) return 0;
    nation_info[major].relation[minor] = RELATION_NEUTRAL;
    nation_info[minor].relation[major] = RELATION_NEUTRAL;
    return code;
}

namespace {

// A forced or chosen recall: the declarer still pays what the declaration
// costs and its declaration is marked for withdrawal.
void recall_paying(int declarer, int minor, int recall[kSeatNations][kNationCount])
{
    const int cost = dow_pp_cost(minor);
    add_headline(bounded_text("%s Still Loses %d PP!", nation_name_of(declarer), cost));
    change_points(declarer, -cost);
    clamp_political_points(declarer);
    // The recall is only noted; the relation is left alone here. The first index must be below
    // kSeatNations, which resolve_dow_recalls checks before it calls recall_for.
    recall[declarer][minor] = 1;
}

void forced_recall_headline(int declarer, int minor)
{
    add_headline(bounded_text("%s Forced To Recall DOW On %s", nation_name_of(declarer), nation_name_of(minor)));
}

// Tests one other nation against a declarer on the minor; true when the
// declarer recalled because of it.
bool recall_for(int m, int j, int minor, int count, int recall[kSeatNations][kNationCount])
{
    // The causes below are tried in order and the first that fits ends the test. Each needs a
    // rival, yet the function runs on without one because the computer's withdraw flag is also set
    // against nations that have not declared.
    const bool rival = declares_on(j, minor);
    if (rival && unit_in_own_province(m, j) != -1) {
        add_headline(bounded_text("%s Has Forces In %s", nation_name_of(m), nation_name_of(j)));
        forced_recall_headline(m, minor);
        recall_paying(m, minor, recall);
        return true;
    }
    if (rival) {
        // The invader may be someone other than j, which contributes only the competing
        // declaration.
        const int invader = guerrilla_target_enemy(m);
        if (invader != -1) {
            add_headline(bounded_text("%s Being Invaded By %s", nation_name_of(m), nation_name_of(invader)));
            forced_recall_headline(m, minor);
            recall_paying(m, minor, recall);
            return true;
        }
    }
    if (rival && nation_info[m].enforced_peace[j] > 0) {
        add_headline(bounded_text("%s Recalling DOW On %s Due To %s Mandatory Peace", nation_name_of(m), nation_name_of(minor),
                           nation_name_of(j)));
        recall_paying(m, minor, recall);
        // A recall for an enforced peace also gives up the major's hold on the minor; a lost
        // alliance costs 2 here, against 1 when the recall is by choice.
        if (clear_minor_control(m, minor) == RELATION_ALLIED) lose_alliance_points_announced(m, 2, true);
        return true;
    }
    // Rivals beyond the ten seats can force a recall through the causes above but have no withdraw
    // entry to index.
    if (j >= kSeatNations) return false;
    std::int8_t& withdraw = nation_info[m].reactions.withdraw_dows[minor][j];
    // count holds the declarers met so far, less recalls, not the final total. With computer
    // nations 2 and 5 on one minor and no earlier cause, 2 sees count 1 and leaves its flag as it
    // was; 5 sees count 2, sets its flag and recalls when j reaches 2. The flag lives in the
    // nation's record and stays set.
    if (is_computer_player(m) == 1 && count >= 2) withdraw = 1;
    if (!rival || withdraw != 1) return false;
    add_headline(bounded_text("%s Recalling DOW On %s Due To %s Aggression", nation_name_of(m), nation_name_of(minor),
                       nation_name_of(j)));
    recall_paying(m, minor, recall);
    if (clear_minor_control(m, minor) == RELATION_ALLIED) lose_alliance_points_announced(m, 1, true);
    return true;
}

}  // namespace

void resolve_dow_recalls()
{
    int recall[kSeatNations][kNationCount];
    std::memset(recall, 0, sizeof recall);
    for (int minor = 0; minor < kNationCount; ++minor) {
        if (!nation_info.used(minor) || nation_info[minor].kind != NATION_KIND_MINOR) continue;
        bool found = false;
        int count = 0;
        for (int m = 0; m < kNationCount; ++m) {
            if (!declares_on(m, minor)) continue;
            found = true;
            ++count;
            // Declarers beyond the seats' nations are never recalled.
            if (m >= kSeatNations) continue;
            for (int j = 0; j < kNationCount; ++j)
                if (j != m && recall_for(m, j, minor, count, recall)) --count;
        }
        // found leaves the mark alone on minors that nobody declared on.
        if (found && count <= 0) nation_marks[minor] = 0;
    }
    // Relations are reset only after all minors are judged, so a declarer just noted for recall
    // can still count as a rival. If 2 and 5 each have forces in the other's land, 2 recalls
    // because of 5, and 5 still finds 2 declaring and recalls too; count runs 1, 0, 1, 0 and the
    // minor is unmarked.
    for (int m = 0; m < kSeatNations; ++m) {
        for (int minor = 0; minor < kNationCount; ++minor) {
            if (recall[m][minor] != 1) continue;
            nation_info[m].relation[minor] = RELATION_NEUTRAL;
            mark_nation_changed(m);
        }
    }
}

namespace {

// Outside e-mail play, a nation that is no major needs a player record of a fitting type, and a
// number beyond player_info has none.
bool takes_part_in_declarations(int nation)
{
    if (is_major_power(nation)) return true;
    if (is_email_play()) return true;
    if (!player_info.valid_index(nation)) return false;
    const int type = player_info[nation].type;
    return type == PLAYER_TYPE_HUMAN || type == PLAYER_TYPE_EMAIL_HOST;
}

// A withdrawn declaration on a minor costs its declarer 1, clamped only at
// the declarer's next clamp.
void pay_for_withdrawn(int declarer, int target)
{
    add_headline(bounded_text("%s %s %s %s %s", label_line(LABEL_RECALL_FROM), nation_name_of(declarer), label_line(LABEL_JOIN_TO),
                       nation_name_of(target), label_line(LABEL_RECALLED)));
    change_points(declarer, -kWithdrawnDowPoints);
    add_headline(bounded_text("%s %s 1 %s", nation_name_of(declarer), label_line(LABEL_LOSES), label_line(LABEL_PP)));
}

}  // namespace

void resolve_declarations_of_war()
{
    for (int i = 0; i < kNationCount; ++i) {
        if (!nation_info.used(i) || !takes_part_in_declarations(i)) continue;
        for (int j = 0; j < kNationCount; ++j) {
            // Read afresh on each step, since an earlier execute_dow may have changed it: after a
            // mutual declaration both entries are at war, and the visit from the other side finds
            // nothing pending.
            const int relation = relation_of(i, j);
            if (relation == RELATION_DOW_WITHDRAWN && is_minor_or_creatable(j)) {
                pay_for_withdrawn(i, j);
            } else if (is_pending_dow(relation) && is_minor_or_creatable(j)) {
                // A minor with several pending declarers is passed over and keeps its pending
                // codes here.
                if (count_pending_declarers(j, nullptr) == 1) execute_dow(i, j);
            } else if (is_pending_dow(relation) && is_major_power(j)) {
                execute_dow(i, j);
            }
        }
    }
}

void resolve_dows_and_recalls()
{
    for (int i = 0; i < kNationCount; ++i) {
        if (!is_major_power(i)) continue;
        for (int j = 0; j < kNationCount; ++j) {
            const int relation = relation_of(i, j);
            if (relation == RELATION_DOW_WITHDRAWN && is_minor_or_creatable(j)) {
                pay_for_withdrawn(i, j);
                // Overwrites the withdrawn code, which keeps a later pass from charging the point
                // again.
                nation_info[i].relation[j] = nation_info[j].relation[i];
                mark_nation_changed(i);
            } else if (is_pending_dow(relation) && is_minor_or_creatable(j)) {
                const int declarers = count_pending_declarers(j, nullptr);
                if (declarers >= 2)
                    resolve_multiple_dow(i, j);
                else if (declarers == 1)
                    execute_dow(i, j);
            } else if (is_pending_dow(relation) && is_major_power(j)) {
                execute_dow(i, j);
            }
        }
    }
}

}  // namespace ardensk
