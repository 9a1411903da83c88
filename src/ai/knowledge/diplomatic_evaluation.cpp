/*
 * Keeps the diplomatic part of a nation's AI_NATION record up to date and derives its standing
 * answers to allies from current relations. The evaluation picks a stance toward each other major
 * through an ordered list of rules, then hands over to the separate-peace flags. War months,
 * borders and ally calls are separate entry points that do not call one another. The besieger
 * search only reads the store and changes nothing.
 */
#include "ai/knowledge/diplomatic_evaluation.h"

#include "ai/answers/ai_peace_answers.h"
#include "ai/knowledge/separate_peace_flags.h"
#include "ai/knowledge/stance_codes.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/diplomacy/standing_reactions.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/strength_percent.h"

namespace ardensk {

namespace {

constexpr int kWeakLandPercent = 30;
// The last year that still counts, as the test against it is "not later than".
constexpr int kLastCallYear = k1812;

bool is_major(int nation)
{
    return nation_info.used(nation) && nation_info[nation].kind == NATION_KIND_MAJOR;
}

// The stance toward another major and its log line (nullptr for none); the
// first rule that applies holds, and some keep the stance as it was.
struct StanceRule {
    int stance;  // STANCE_NONE keeps the old one
    const char* line;
};

// The order matters: a leader at peace with the major gets STANCE_WINNING even when it is also the
// traditional enemy. A traditional ally that is neither leader nor enemy falls through to the end,
// with no stance change and no log line.
StanceRule stance_toward(int major, int other, int enemy, int ally, int leader)
{
    const bool war = at_war(major, other);
    if (other == leader && !war) return {STANCE_WINNING, "At Peace With Winning MP %s"};
    if (other != enemy && other != ally && !war) return {STANCE_NEUTRAL, "At Peace With Neutral MP %s"};
    if (other == enemy) return war ? StanceRule{STANCE_NONE, "At War With Major Enemy %s"}
                                   : StanceRule{STANCE_MAJOR_ENEMY, "At Peace With Major Enemy %s"};
    // Any non-ally reaching this point is at war, since the neutral rule has already taken those
    // at peace. At 29 percent it becomes weak; at 30 the old stance stays.
    if (other != ally && war && land_strength_percent(other, 0) < kWeakLandPercent)
        return {STANCE_WEAK, "Weak MP! %s"};
    return {STANCE_NONE, nullptr};
}

}  // namespace

void ai_diplomatic_evaluation(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    debug_log("Diplomatic Evaluation..........................");
    ai_reset_route_marks();
    const int enemy = get_traditional_enemy(nation);
    const int ally = get_traditional_ally(nation);
    if (enemy != -1) debug_log(bounded_text("Best Enemy:%s", nation_info[enemy].name));
    if (ally != -1) debug_log(bounded_text("Best Ally:%s", nation_info[ally].name));
    const int leader = leading_major_power();
    for (int other = 0; other < kMajorPowerCount; ++other) {
        if (other == nation || !is_major(other)) continue;
        const StanceRule rule = stance_toward(nation, other, enemy, ally, leader);
        // STANCE_NONE is not written, so a stance from an earlier evaluation lives on until
        // another rule replaces it.
        if (rule.stance != STANCE_NONE) ai_nation[nation].stance[other] = rule.stance;
        if (rule.line != nullptr) debug_log(bounded_text(rule.line, nation_info[other].name));
    }
    // The flags' writing marks the nation.
    ai_deny_separate_peace_flags(nation);
}

// Each call adds a month, so calling it twice in one month would count double. Peace does not
// reset the count here.
void ai_count_war_months(int nation)
{
    if (!is_major(nation)) return;
    for (int other = 0; other < kNationCount; ++other)
        if (at_war(nation, other)) ++ai_nation[nation].war_months[other];
}

void ai_update_borders(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    // Starts at zero so that nations the fill leaves alone read as not bordering. Copying the
    // whole table also replaces the -1 marks left by AI_NATION::clear().
    int table[kNationCount] = {};
    fill_neighbour_table(nation, table);
    for (int other = 0; other < kNationCount; ++other) ai_nation[nation].borders[other] = table[other];
}

void ai_set_ally_call_reactions(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    const NATION& n = nation_info[nation];
    // Work is done on a copy of the stored reactions, so rows of nations that are not allies go
    // back unchanged.
    REACTIONS reactions = n.reactions;
    // When this is false the loops still run and write 0, which withdraws calls set earlier: 24
    // points in 1812 allow calls, 23 points or the year 1813 clear them.
    const bool eager = n.pp >= kAllyCallPoints && game_state.year <= kLastCallYear;
    for (int ally = 0; ally < kMajorPowerCount; ++ally) {
        if (!is_major(ally) || relation_of(nation, ally) != RELATION_ALLIED) continue;
        for (int other = 0; other < kNationCount; ++other) {
            const int relation = relation_of(nation, other);
            const bool call = eager && other != nation && is_major(other) && relation != RELATION_WAR &&
                              relation != RELATION_ALLIED;
            reactions.allies_to_call[ally][other] = call ? 1 : 0;
            // The answers have a column per major only: each ally's row
            // takes the majors' values and no other ally's row is touched.
            if (other < static_cast<int>(sizeof reactions.answer_calls[ally])) reactions.answer_calls[ally][other] = call ? 1 : 0;
        }
    }
    // Until this call the new answers exist only in the local copy.
    store_standing_reactions(nation, reactions, AllianceRequests{});
}

// Looks for enemies of the area's controller, which may differ from its home nation. The relation
// tests come first, so units are counted only for nations that could qualify.
int ai_find_besieger_nation(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    const int controller = ainfo[area].controller;
    for (int other = 0; other < kNationCount; ++other) {
        if (other == nation || !nation_info.used(other) || !at_war(other, controller)) continue;
        const int relation = relation_of(nation, other);
        if (relation == RELATION_WAR || relation == RELATION_FREE_STATE) continue;
        if (count_nation_units_all_boxes(other, area, 0) > 0) return other;
    }
    return -1;
}

}  // namespace ardensk
