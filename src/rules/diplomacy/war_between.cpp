/*
 * Puts two nations at war together with the free states and dependants that follow them, writing
 * both sides' relations in nation_info. apply_dow is the paid declaration: it charges the declarer
 * political points and sets its followers against the target alone. set_war_between charges no
 * declaration cost, can refuse, also sets followers against followers, and ends access and royal
 * marriages. apply_pending_wars runs the start-of-game table through set_war_between and writes
 * the headlines.
 */
#include "rules/diplomacy/war_between.h"

#include <string>

#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {
namespace {

// The cost of declaring on a major; for any other target it comes from dow_pp_cost.
constexpr int kMajorDowPoints = 3;
constexpr int kBrokenAllianceWithMajorPoints = 2;
constexpr int kBrokenAllianceWithMinorPoints = 1;
/// The start-of-game war table covers the nations of the ten seats.
constexpr int kStartWarNations = 10;

bool valid_pair(int a, int b) { return nation_info.used(a) && nation_info.used(b) && a != b; }

// A free state (3) or a dependant (4): these follow their holder to war.
bool follows_into_war(int dependant, int holder)
{
    const int relation = relation_of(dependant, holder);
    return relation == RELATION_FREE_STATE || relation == RELATION_DEPENDANT;
}

void put_at_war(int a, int b)
{
    // Nothing is marked changed here; the callers mark the nations they put at war.
    if (a == b || !nation_info.valid_index(a) || !nation_info.valid_index(b)) return;
    nation_info[a].relation[b] = RELATION_WAR;
    nation_info[b].relation[a] = RELATION_WAR;
}

void lose_points(int nation, int points)
{
    // No lower bound is applied here, so apply_dow clamps once all its losses are taken. Declaring
    // on an allied major costs 2 + 3 = 5, which takes 4 points to -1 before clamp_political_points
    // runs.
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp - points);
}

// i goes to war with `enemy` and with the free states and dependants of it.
void join_war_with_followers(int i, int enemy)
{
    // Only the wars are written: the enemy's followers are marked when the loop in set_war_between
    // reaches each of them.
    put_at_war(i, enemy);
    for (int j = 0; j < kNationCount; ++j)
        if (follows_into_war(j, enemy)) put_at_war(i, j);
}

void end_ties(int a, int b)
{
    NATION* first = nation_info.find(a);
    NATION* second = nation_info.find(b);
    if (first == nullptr || second == nullptr) return;
    first->access[b] = 0;
    second->access[a] = 0;
    first->royal_marriage[b] = 0;
    second->royal_marriage[a] = 0;
}

}  // namespace

int apply_dow(int declarer, int target)
{
    if (!valid_pair(declarer, target)) return 1;
    const bool major_target = is_major_power(target);
    for (int i = 0; i < kNationCount; ++i) {
        if (i == declarer || i == target) continue;
        if (follows_into_war(i, declarer)) {
            mark_nation_changed(i);
            put_at_war(i, target);
        }
        // Followers of a target that is not a major stay out of the war; those of a major fight
        // the declarer, but not the declarer's followers.
        if (major_target && follows_into_war(i, target)) {
            mark_nation_changed(i);
            put_at_war(i, declarer);
        }
    }
    // The alliance must be tested before put_at_war below overwrites it. Its loss comes on top of
    // the cost of the declaration.
    if (relation_of(declarer, target) == RELATION_ALLIED)
        lose_points(declarer, major_target ? kBrokenAllianceWithMajorPoints : kBrokenAllianceWithMinorPoints);
    // A minor attacked here keeps its status, as a declaration in the
    // diplomacy resolution leaves it: marking it a created kingdom would make
    // a later change of control treat it as one and dissolve it.
    lose_points(declarer, major_target ? kMajorDowPoints : dow_pp_cost(target));
    put_at_war(declarer, target);
    nation_info[target].dow_received[declarer] = 1;
    mark_nation_changed(declarer);
    mark_nation_changed(target);
    clamp_political_points(declarer);
    clamp_political_points(target);
    return 1;
}

int set_war_between(int nation, int target)
{
    if (!valid_pair(nation, target)) return kWarRefused;
    // Both refusals come before the first write, so kWarRefused means that no relation, tie or
    // mark was changed.
    if (cannot_receive_dow(target) == 1 || nation_info[nation].enforced_peace[target] != 0) return kWarRefused;
    for (int i = 0; i < kNationCount; ++i) {
        if (i == nation || i == target) continue;
        if (follows_into_war(i, nation)) {
            mark_nation_changed(i);
            join_war_with_followers(i, target);
        }
        if (follows_into_war(i, target)) {
            mark_nation_changed(i);
            join_war_with_followers(i, nation);
        }
    }
    put_at_war(nation, target);
    end_ties(nation, target);
    mark_nation_changed(nation);
    mark_nation_changed(target);
    clamp_political_points(nation);
    clamp_political_points(target);
    return kWarBegun;
}

int cannot_receive_dow(int nation)
{
    const NATION* n = nation_info.find(nation);
    if (n == nullptr) return 1;
    if (n->kind == NATION_KIND_MAJOR) return n->status == NATION_STATUS_OUT ? 1 : 0;
    if (n->kind != NATION_KIND_MINOR && n->kind != NATION_KIND_CREATABLE) return 0;
    // A minor or creatable nation that is a free state or conquered cannot be declared on; its own
    // row shows this, whoever holds it.
    for (int i = 0; i < kNationCount; ++i)
        if (n->relation[i] == RELATION_FREE_STATE || n->relation[i] == RELATION_CONQUERED) return 1;
    return 0;
}

void apply_pending_wars()
{
    const auto& table = game_context.seats.start_war_table;
    for (int i = 0; i < kStartWarNations; ++i) {
        for (int j = 0; j < kStartWarNations; ++j) {
            // An entry in row i, column j makes j the nation going to war and i its target, so
            // cannot_receive_dow is asked about i. The table is only read, so its entries remain
            // after the call.
            if (table[i][j] != 1) continue;
            set_war_between(j, i);
            mark_nation_changed(i);
            mark_nation_changed(j);
            const std::string text = bounded_text("War Exists Between %s And %s", nation_info[i].name, nation_info[j].name);
            add_headline(text);
            add_turn_headline(text);
        }
    }
}

}  // namespace ardensk
