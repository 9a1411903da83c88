#include "rules/nations/alliances.h"

#include "dialogs/question_codes.h"
#include "dialogs/questions.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_queries.h"
#include "rules/nations/relation_reads.h"

namespace ardensk {

namespace {

bool war_or_declaring(int nation, int target)
{
    const int relation = relation_of(nation, target);
    return relation == RELATION_WAR || relation == RELATION_DOW_PENDING || relation == RELATION_DOW_PENDING_ALLY;
}

bool declaring(int nation, int target)
{
    const int relation = relation_of(nation, target);
    return relation == RELATION_DOW_PENDING || relation == RELATION_DOW_PENDING_ALLY;
}

}  // namespace

// Least forms until the alliance rules are built.
int break_alliance(int, int) { return 0; }
int accept_call_for_help(int, int, int) { return 0; }
void make_peace_with_dependants(int, int) {}
void lapse_of_war() {}

int control_roll_eligibility(int major, int minor)
{
    if (!nation_info.valid_index(major) || !nation_info.valid_index(minor)) return -1;
    if (relation_of(major, minor) == RELATION_WAR) return -1;
    bool found = false;
    bool contested = true;
    for (int ally = 0; ally < kNationCount; ++ally) {
        if (!is_major_power(ally) || relation_of(major, ally) != RELATION_ALLIED || !war_or_declaring(ally, minor)) continue;
        found = true;
        contested = false;
        // Every other major says whether it wants the minor; one outside
        // this alliance that does contests the ally's claim.
        for (int other = 0; other < kNationCount; ++other) {
            if (other == major || !is_major_power(other)) continue;
            if (ask_player(minor, other, QUESTION_TAKE_CONTROL) == ANSWER_YES &&
                relation_of(other, ally) != RELATION_ALLIED)
                contested = true;
        }
    }
    int result = 0;
    for (int j = 0; j < kNationCount; ++j) {
        if (!is_major_power(j) || !war_or_declaring(j, minor)) continue;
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
        if (!is_major_power(major) || !declaring(major, nation)) continue;
        ++count;
        last = major;
    }
    if (single_declarer != nullptr) *single_declarer = count == 1 ? last : -1;
    return count;
}

}  // namespace ardensk
