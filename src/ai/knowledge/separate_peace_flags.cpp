/*
 * Decides nation by nation who may make a separate peace with France while fighting beside the
 * given nation, and passes each 0 or 1 to set_separate_peace_entry.
 */
#include "ai/knowledge/separate_peace_flags.h"

#include "model/context/game_context.h"
#include "model/queries/library_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/peace/peace_state.h"
#include "rules/peace/separate_peace_entries.h"

namespace ardensk {

namespace {

bool is_major(int nation)
{
    return nation_info.used(nation) && nation_info[nation].kind == NATION_KIND_MAJOR;
}

// Allies in both directions, both at war with France.
bool fights_france_with(int major, int other)
{
    return relation_of(major, other) == RELATION_ALLIED && relation_of(other, major) == RELATION_ALLIED &&
           at_war(major, MAJOR_FRANCE) && at_war(other, MAJOR_FRANCE);
}

}  // namespace

std::int32_t (&surrender_working_table())[10][10]
{
    return game_context.peace_edit.surrender_edit.separate_peace_allowed;
}

void ai_deny_separate_peace_flags(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    const int fighting = count_allies_at_war_with(nation, MAJOR_FRANCE);
    for (int j = 0; j < kNationCount; ++j) {
        // With a single ally fighting France the count stays below two, so that ally is still
        // allowed. An entry is written in either case, so an earlier denial is replaced once its
        // conditions lapse.
        const bool deny =
            j != nation && is_major(j) && fights_france_with(nation, j) && fighting >= kFightingAlliesToDeny;
        // The nation number splits into row and column: nation 23 goes to [2][3].
        set_separate_peace_entry(nation, j / 10, j % 10, deny ? 0 : 1);
    }
}

}  // namespace ardensk
