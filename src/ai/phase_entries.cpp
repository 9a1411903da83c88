// The computer's land move and economic phase entries, and the budgets of
// the free states a major holds, spent after its own.
#include "ai/phase_entries.h"

#include <string>

#include "ai/economy/budget.h"
#include "ai/economy/dominant_power.h"
#include "ai/economy/economic_choices.h"
#include "ai/economy/kingdoms.h"
#include "ai/land/land_planner.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "rules/economy/treasury.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

// The land move phase is the land planner's from start to end.
void ai_play_land_moves(int nation) { ai_land_move_planner(nation); }

// The economic phase: Great Britain first takes back the money it held
// for Prussia in its last budget, once; a major at peace with the majors
// renews its dominance; then kingdoms, the budget, the next manipulation
// level, the December levy, a requested cession and the December special
// units, in that order.
void ai_play_economics(int nation)
{
    if (!nation_info.used(nation)) return;
    NATION& n = nation_info[nation];
    const std::string banner(63, '*');
    debug_log("");
    debug_log(banner);
    debug_log("[AI ECONOMICS]");
    debug_log(bounded_text("Economics Nation = %s (%s/%d)", n.name, month_name(game_state.month), game_state.year));
    debug_log(banner);
    if (nation == MAJOR_GREAT_BRITAIN && n.special_counter > 0) bank_special_counter(nation);
    ai_nation[nation].money = n.money;
    if (is_alternate_dominant_powers_on() && is_major_power(nation) && count_major_enemies(nation) == 0)
        ai_update_dominant_power(nation);
    ai_create_kingdoms(nation);
    ai_spend_budget(nation);
    ai_set_manipulation(nation);
    constexpr int kDecember = 11;
    const bool december = game_state.month == kDecember;
    if (december) ai_december_levy(nation);
    ai_play_cession(nation);
    if (december) ai_december_special_units(nation);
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

}  // namespace ardensk
