/*
 * Reads war, weather and treasury for the land planner, and cuts a nation's trade with those at
 * war with it.
 */
#include "ai/land/planning_checks.h"

#include "ai/economy/economic_choices.h"
#include "model/queries/library_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/economy/province_sums.h"
#include "rules/orders/economic_orders.h"

namespace ardensk {

int ai_weather_warning(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    const int enemy = ai_find_war_enemy(nation);
    if (enemy == -1 || capital_in_low_weather_zone(enemy) != 1) return 0;
    constexpr int kDecember = 11;
    constexpr int kFebruary = 1;
    const int month = game_state.month;
    // Months count from 0, so 11, 0 and 1 pass and 2 to 10 leave here.
    if (month != kDecember && month > kFebruary) return 0;
    // The comparison is strict: with an income of 90, money of 29 warns and 30 does not.
    return nation_info[nation].money < nation_income(nation, true) / 3 ? 1 : 0;
}

void ai_stop_trade_with_enemies(int nation)
{
    if (!nation_info.valid_index(nation) || nation_info[nation].us_trade != 1) return;
    for (int i = 0; i < kNationCount; ++i) {
        if (!at_war(i, nation)) continue;
        set_trade_agreement(nation, i, false);
    }
}

}  // namespace ardensk
