/*
 * Decides from the two nation numbers alone, without reading game state; a strategist other than
 * France, Prussia, Russia or Austria sets no counter.
 */
#include "ai/answers/strategy_counters.h"

#include "model/tables/classic_scenario.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kEasternState = kPoland;  // the state an eastern coalition may raise

}  // namespace

bool strategy_sets_counter_of(int strategist, int nation)
{
    if (strategist == MAJOR_FRANCE) return nation == MAJOR_SPAIN || nation == MAJOR_RUSSIA;
    const bool eastern = strategist == MAJOR_PRUSSIA || strategist == MAJOR_RUSSIA || strategist == MAJOR_AUSTRIA;
    return eastern && nation == kEasternState;
}

}  // namespace ardensk
