#include "ai/ai_phase_entries.h"

#include "ai/ai_budget.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

// The routines without a body are least forms: the nation plays nothing
// and its part of the phase ends.

void ai_play_client_reinforcements(int /*major*/) {}

void ai_play_naval_moves(int /*nation*/) {}

void ai_play_land_moves(int /*nation*/) {}

void ai_play_combat(int /*nation*/, int /*battle_kind*/, int /*area*/) {}

// The economic phase so far spends the budget. Great Britain first takes
// back the money it held for Prussia in its last budget, once.
void ai_play_economics(int nation)
{
    if (!nation_info.used(nation)) return;
    NATION& n = nation_info[nation];
    if (nation == MAJOR_GREAT_BRITAIN && n.special_counter > 0) {
        n.money += n.special_counter;
        n.special_counter = 0;
        mark_nation_changed(nation);
    }
    ai_nation[nation].money = n.money;
    ai_spend_budget(nation);
}

// The minors and created states the major holds as free states or
// dependants spend their money after it.
void ai_post_economic_pass(int major)
{
    if (!nation_info.valid_index(major)) return;
    for (int i = 0; i < kNationCount; ++i) {
        if (!nation_info.used(i) || is_major_power(i) || controlling_power(i) == -1) continue;
        const int tie = nation_info[i].relation[major];
        if (tie == RELATION_FREE_STATE || tie == RELATION_DEPENDANT) ai_spend_budget(i);
    }
}

int check_unit_support()
{
    return -1;
}

}  // namespace ardensk
