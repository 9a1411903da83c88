// The land planner's goals for its own capitals: retaking a besieged
// capital, the defence sized by the seat's level, a garrison that covers a
// distant danger, France's quiet 1805, the French armies a nation at peace
// with France fears, a danger that is not a march away, and Russia's gate
// at area 279.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/knowledge/land_plan.h"
#include "ai/land/capital_goal_steps.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "support/golden_text.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

struct NeedCase {
    const char* name;
    int danger_factors;
    float level_multiplier;
    double share;
    int seat_type;
    int needed;
};

class AiCapitalDefenceNeed : public ::testing::TestWithParam<NeedCase> {};

TEST_P(AiCapitalDefenceNeed, TheDangerIsHalvedOrQuarteredAndCountedDownByTheLevel)
{
    const NeedCase& c = GetParam();
    EXPECT_EQ(ai_capital_defence_need(c.danger_factors, c.level_multiplier, c.share, c.seat_type), c.needed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiCapitalDefenceNeed,
    ::testing::Values(
        // trunc(trunc(20 x 1.05f x 0.5) x 0.8) = trunc(10 x 0.8).
        NeedCase{"HardOneTurnAway", 20, 1.05f, 0.5, PLAYER_TYPE_HARD_AI, 8},
        NeedCase{"MediumOneTurnAway", 20, 1.1f, 0.5, PLAYER_TYPE_MED_AI, 9},
        NeedCase{"EasyOneTurnAway", 20, 1.15f, 0.5, PLAYER_TYPE_EASY_AI, 11},
        NeedCase{"HardThreeTurnsAway", 20, 1.05f, 0.25, PLAYER_TYPE_HARD_AI, 4},
        NeedCase{"HumanSeatTakesNoLevelTerm", 20, 1.0f, 0.5, PLAYER_TYPE_HUMAN, 10}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

constexpr int kParis = 10;
constexpr int kChampagne = 11;
constexpr int kBerlin = 14;
constexpr int kMadrid = 12;

// France and Prussia at war in 1806; Paris and Berlin have cities and no
// neighbours, so no preparation area lies next to either.
class AiCapitalGoals : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.land_area(kBerlin, "Berlin", MAJOR_PRUSSIA, 4);
        give_city(kParis, 3);
        give_city(kBerlin, 3);
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        nation_info[MAJOR_PRUSSIA].capital_area = kBerlin;
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        game_state.year = 1806;
        plan.level_multiplier = 1.05f;
        plan.strategic_ratio = 1;
        plan.operational_ratio = 1;
        clear_debug_log();
    }

    void corps(int unit, int nation, int area, int infantry)
    {
        COUNTER& u = s.unit(unit, "Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(u, FACTOR_INFANTRY, infantry, infantry);
    }

    void plan_for(int nation)
    {
        plan.nation = nation;
        player_info[nation].type = PLAYER_TYPE_HARD_AI;
    }

    static bool logged_starting(const std::string& start)
    {
        const std::vector<std::string>& lines = debug_log_lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }

    AiLandPlan plan;
};

// Paris is besieged with no enemy in it; a Prussian corps of 8 stands in
// Champagne, within reach. Nothing of France's can come, and no area next
// to Paris can be prepared.
TEST_F(AiCapitalGoals, ABesiegedCapitalIsRetakenEvenWithoutAnEnemyInItsField)
{
    plan_for(MAJOR_FRANCE);
    ainfo[kParis].siege = 1;
    corps(1, MAJOR_PRUSSIA, kChampagne, 8);
    ai_retake_capital(plan);
    expect_golden("ai/golden/capital_goal_besieged.txt", debug_log_lines());
    EXPECT_EQ(plan.defence_emergency, 1);
}

TEST_F(AiCapitalGoals, AHeldCapitalWithNoEnemyInItIsNotRetaken)
{
    plan_for(MAJOR_FRANCE);
    corps(1, MAJOR_PRUSSIA, kChampagne, 8);
    ai_retake_capital(plan);
    EXPECT_TRUE(debug_log_lines().empty());
    EXPECT_EQ(plan.defence_emergency, 0);
}

// Twenty enemy factors a turn from Berlin: a Hard seat with m = 1.05 needs
// 8; nothing comes, so twice that is mustered from farther away and the
// offensive is given up.
TEST_F(AiCapitalGoals, AHardSeatDefendsItsCapitalWithEightAgainstTwentyOneTurnAway)
{
    plan_for(MAJOR_PRUSSIA);
    plan.capital_danger = MAJOR_FRANCE;
    plan.danger_turns = 1;
    plan.danger_from = kChampagne;
    plan.danger_factors = 20;
    ai_defend_capital(plan);
    expect_golden("ai/golden/capital_goal_hard_defence.txt", debug_log_lines());
    EXPECT_EQ(plan.strategic_ratio, 0);
    EXPECT_EQ(plan.defence_emergency, 1);
}

// An enemy that holds the city already is no march away: the danger is
// logged, but no defence is sized from it (nor from anything left over).
TEST_F(AiCapitalGoals, ACapitalTheEnemyHoldsAsksForNoDefence)
{
    plan_for(MAJOR_PRUSSIA);
    ainfo[kBerlin].city_controller = MAJOR_FRANCE;
    corps(1, MAJOR_FRANCE, kBerlin, 6);
    ai_find_capital_danger(plan);
    ASSERT_EQ(plan.danger_turns, -1);
    clear_debug_log();
    ai_defend_capital(plan);
    expect_golden("ai/golden/capital_goal_occupied.txt", debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kBerlin], 0);
}

struct CoverCase {
    const char* name;
    int garrison;  ///< factors in Berlin's city
    bool sent;
};

class AiCapitalCover : public AiCapitalGoals, public ::testing::WithParamInterface<CoverCase> {};

// Twenty enemy factors two turns from Berlin: a Hard seat needs
// trunc(trunc(20 x 1.05f x 0.25) x 0.8) = 4, which a garrison of 4 covers.
TEST_P(AiCapitalCover, ADangerTwoTurnsAwayThatTheGarrisonCoversAsksForNothing)
{
    const CoverCase& c = GetParam();
    plan_for(MAJOR_PRUSSIA);
    COUNTER& g = s.unit(1, "Garrison", MAJOR_PRUSSIA, kGarrisonClass, kBerlin, AREALOC_CITY_FIRST);
    set_factor(g, FACTOR_INFANTRY, c.garrison, c.garrison);
    plan.capital_danger = MAJOR_FRANCE;
    plan.danger_turns = 2;
    plan.danger_from = kChampagne;
    plan.danger_factors = 20;
    ai_defend_capital(plan);
    EXPECT_EQ(logged_starting("2. Cannot Reach Berlin."), c.sent);
    EXPECT_EQ(plan.danger_factors, c.sent ? 4 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiCapitalCover,
                         ::testing::Values(CoverCase{"ByAGarrisonOfFour", 4, false},
                                           CoverCase{"NotByAGarrisonOfThree", 3, true}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

struct FranceYearCase {
    const char* name;
    int year;
    bool defended;
};

class AiFranceCapitalDanger : public AiCapitalGoals, public ::testing::WithParamInterface<FranceYearCase> {};

// A Prussian corps stands in Paris.
TEST_P(AiFranceCapitalDanger, FranceNeverDefendsItsCapitalIn1805)
{
    const FranceYearCase& c = GetParam();
    game_state.year = c.year;
    plan_for(MAJOR_FRANCE);
    corps(1, MAJOR_PRUSSIA, kParis, 6);
    ai_find_capital_danger(plan);
    ai_defend_capital(plan);
    EXPECT_EQ(logged_starting("2. Paris In Danger."), c.defended);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiFranceCapitalDanger,
                         ::testing::Values(FranceYearCase{"In1805", 1805, false}, FranceYearCase{"In1806", 1806, true}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

struct PotentialCase {
    const char* name;
    int nation;
    int capital;
    bool at_war_with_france;
    bool at_war_with_britain;
    bool potential;
};

class AiPotentialDanger : public AiCapitalGoals, public ::testing::WithParamInterface<PotentialCase> {};

// A French corps of 9 in Champagne, 120 from Madrid and 360 from Berlin,
// with no road to either: only the potential danger can see it.
TEST_P(AiPotentialDanger, ANationNotAtWarWithBothFearsTheFrenchArmiesNearItsCapital)
{
    const PotentialCase& c = GetParam();
    game_state.year = 1806;
    s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
    s.nation(MAJOR_SPAIN, "Spain", NATION_KIND_MAJOR);
    s.land_area(kMadrid, "Madrid", MAJOR_SPAIN, 5);
    give_city(kMadrid, 3);
    nation_info[MAJOR_SPAIN].capital_area = kMadrid;
    nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL;
    nation_info[MAJOR_PRUSSIA].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
    if (c.at_war_with_france) set_at_war(c.nation, MAJOR_FRANCE);
    if (c.at_war_with_britain) set_at_war(c.nation, MAJOR_GREAT_BRITAIN);
    plan_for(c.nation);
    corps(1, MAJOR_FRANCE, kChampagne, 9);
    ai_find_capital_danger(plan);
    const std::string line = std::string("<CAPITAL IN POTENTIAL DANGER> ") + ainfo[c.capital].name +
                             " (FROM)France (FACTORS)3";
    EXPECT_EQ(logged_starting(line), c.potential) << line;
    EXPECT_EQ(plan.capital_danger != -1, c.potential);
    EXPECT_EQ(plan.danger_from == kParis, c.potential);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiPotentialDanger,
    ::testing::Values(PotentialCase{"SpainAtWarWithFranceButNotBritain", MAJOR_SPAIN, kMadrid, true, false, true},
                      PotentialCase{"SpainAtWarWithBoth", MAJOR_SPAIN, kMadrid, true, true, false},
                      PotentialCase{"PrussiaAtPeaceWithFrance", MAJOR_PRUSSIA, kBerlin, false, false, true},
                      PotentialCase{"PrussiaAtWarWithFrance", MAJOR_PRUSSIA, kBerlin, true, false, false}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

struct GateCase {
    const char* name;
    int russian_factors;  ///< in the field at area 279, against 5 French factors next to it
    bool retaken;
};

class AiAltCapitalGate : public AiCapitalGoals, public ::testing::WithParamInterface<GateCase> {};

// Area 272 is held by France; French corps of 5 stand at area 280, beside
// area 279.
TEST_P(AiAltCapitalGate, RussiaRetakesItsSecondCapitalOnlyWhenItsArmyAt279OutweighsTheEnemy)
{
    const GateCase& c = GetParam();
    s.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
    s.land_area(kStPetersburg, "Second Capital", MAJOR_RUSSIA, 9);
    s.land_area(kAltCapitalGateArea, "Gate", MAJOR_RUSSIA, 9);
    s.land_area(kAltCapitalGateArea + 1, "Beyond The Gate", MAJOR_RUSSIA, 9);
    give_city(kStPetersburg, 2).city_controller = MAJOR_FRANCE;
    set_at_war(MAJOR_RUSSIA, MAJOR_FRANCE);
    plan_for(MAJOR_RUSSIA);
    corps(1, MAJOR_RUSSIA, kAltCapitalGateArea, c.russian_factors);
    corps(2, MAJOR_FRANCE, kAltCapitalGateArea + 1, 5);
    ai_retake_alt_capital(plan);
    EXPECT_EQ(logged_starting("1B. Moving Army To Retake Alt Capital: Second Capital"), c.retaken);
    EXPECT_EQ(plan.defence_emergency, c.retaken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiAltCapitalGate,
                         ::testing::Values(GateCase{"AsStrongAsTheEnemy", 5, false},
                                           GateCase{"StrongerThanTheEnemy", 6, true}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
