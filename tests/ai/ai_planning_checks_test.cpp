// The winter warning of the land planner, and the trade a nation trading
// with America drops with its enemies.
#include <gtest/gtest.h>

#include <string>

#include "ai/land/planning_checks.h"
#include "model/areas/area_record.h"
#include "rules/economy/province_sums.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Checks two decisions the land planner makes for France: whether winter and an empty treasury
// argue against an offensive, and which trade entries it clears. A shared fixture puts France at
// war with Prussia, leaves Spain out of the war and makes Berlin the invasion base. Each test then
// changes the month, money, weather zone or trade fields, calls the planner once and compares the
// result or the entries left behind.
constexpr int kBerlin = 14;
constexpr int kSpain = MAJOR_SPAIN;

class AiPlanningChecks : public FrenchCitiesScenario {
protected:
    void SetUp() override
    {
        FrenchCitiesScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR).capital_area = kBerlin;
        s.nation(kSpain, "Spain", NATION_KIND_MAJOR);
        s.land_area(kBerlin, "Berlin", MAJOR_PRUSSIA, 4).weather_zone = WEATHER_ZONE_1;
        s.paying_province(7, "Normandy", MAJOR_FRANCE, 12, 30, 3);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        // The mark for no base is -1, not 0, so the whole array is filled before Prussia's entry
        // gets Berlin.
        for (int& base : ai_nation[MAJOR_FRANCE].invasion_base) base = -1;
        ai_nation[MAJOR_FRANCE].invasion_base[MAJOR_PRUSSIA] = kBerlin;
    }
};

struct WinterCase {
    const char* name;
    int month;
    int capital_zone;
    int money_below_third;  ///< how far the treasury lies below a third of the income
    int warning;
};

class AiWinterWarning : public AiPlanningChecks, public ::testing::WithParamInterface<WinterCase> {};

TEST_P(AiWinterWarning, AnOffensiveIsWarnedOffOnlyThroughAWinterTheNationCannotPay)
{
    const WinterCase& c = GetParam();
    game_state.month = c.month;
    ainfo[kBerlin].weather_zone = c.capital_zone;
    // The threshold comes from the income rule itself, so the cases hold whatever Normandy pays.
    // The assertion keeps third - 1 above zero, so the poor cases still have money. A treasury of
    // exactly a third brings no warning: the limit is strict.
    const int third = nation_income(MAJOR_FRANCE, true) / 3;
    ASSERT_GT(third, 1);
    nation_info[MAJOR_FRANCE].money = third - c.money_below_third;
    EXPECT_EQ(ai_weather_warning(MAJOR_FRANCE), c.warning);
}

// Months count from 0, so January is 0, December 11 and March 2.
INSTANTIATE_TEST_SUITE_P(Cases, AiWinterWarning,
                         ::testing::Values(WinterCase{"JanuaryPoor", 0, WEATHER_ZONE_1, 1, 1},
                                           WinterCase{"DecemberPoor", 11, WEATHER_ZONE_0, 1, 1},
                                           WinterCase{"JanuaryJustEnough", 0, WEATHER_ZONE_1, 0, 0},
                                           WinterCase{"MarchEmpty", 2, WEATHER_ZONE_1, 99, 0},
                                           WinterCase{"JanuaryMildCapital", 0, WEATHER_ZONE_2, 99, 0}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AiPlanningChecks, WithoutAWarEnemyThereIsNoWinterWarning)
{
    game_state.month = 0;
    nation_info[MAJOR_FRANCE].money = 0;
    // The war with Prussia stays set; clearing the invasion base alone is enough to silence the
    // warning, even in January with no money.
    ai_nation[MAJOR_FRANCE].invasion_base[MAJOR_PRUSSIA] = -1;
    EXPECT_EQ(ai_weather_warning(MAJOR_FRANCE), 0);
}

struct TradeCase {
    const char* name;
    int us_trade;
    int with_enemy;     ///< the trade entries with Prussia, at war, afterwards
    int with_neutral;   ///< those with Spain, at peace
};

class AiTradeWithEnemies : public AiPlanningChecks, public ::testing::WithParamInterface<TradeCase> {};

TEST_P(AiTradeWithEnemies, OnlyANationTradingWithAmericaEndsItsTradeWithItsEnemies)
{
    const TradeCase& c = GetParam();
    // Trade is stored once on each side, so both entries start at 1 and both are checked. The
    // int{} gives the braced list a single element type.
    for (int other : {int{MAJOR_PRUSSIA}, kSpain}) {
        nation_info[MAJOR_FRANCE].trade[other] = 1;
        nation_info[other].trade[MAJOR_FRANCE] = 1;
    }
    nation_info[MAJOR_FRANCE].us_trade = c.us_trade;
    ai_stop_trade_with_enemies(MAJOR_FRANCE);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].trade[MAJOR_PRUSSIA], c.with_enemy);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].trade[MAJOR_FRANCE], c.with_enemy);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].trade[kSpain], c.with_neutral);
    EXPECT_EQ(nation_info[kSpain].trade[MAJOR_FRANCE], c.with_neutral);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiTradeWithEnemies,
                         ::testing::Values(TradeCase{"TradingWithAmerica", 1, 0, 1},
                                           TradeCase{"NotTradingWithAmerica", 0, 1, 1}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
