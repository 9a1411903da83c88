// The computer's retreats by odds on a road of areas from Paris to Berlin:
// when the pass runs, how far the odds and the draw send a corps, the
// depot it keeps, the corps that follow it and what stays behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/land/ineffective_corps.h"
#include "ai/land/planned_retreats.h"
#include "ai/retreat_fixture.h"
#include "model/queries/dice.h"
#include "support/golden_text.h"

namespace ardensk {
namespace {

using namespace retreat_fixture;

constexpr int kFrenchFront = kBorder;  // France's own border area, two steps from Paris
constexpr int kPrussianFront = 305;    // Prussia's, five steps from Berlin
constexpr int kRetreating = 1;         // the corps weighed first, so that it takes the first draw

class AiPlannedRetreats : public RetreatRoad {
protected:
    // A French corps on its own border facing the Prussians two areas off
    // at the odds; a French depot beside it keeps it in supply.
    void french_corps_at_odds(int odds)
    {
        corps(kRetreating, MAJOR_FRANCE, kFrenchFront, 10, "FR Davout");
        depot(2, MAJOR_FRANCE, kFrenchFront);
        corps(20, MAJOR_PRUSSIA, 304, 10 * odds, "PR Blucher");
    }

    // A Prussian corps five steps from Berlin facing a French corps two
    // areas off at the odds, its own depot with it (or in the area given).
    void prussian_corps_at_odds(int odds, int depot_area = kPrussianFront)
    {
        corps(kRetreating, MAJOR_PRUSSIA, kPrussianFront, 10, "PR Blucher");
        depot(2, MAJOR_PRUSSIA, depot_area);
        corps(20, MAJOR_FRANCE, 303, 10 * odds, "FR Davout");
    }

    void corps_at_odds(int nation, int odds)
    {
        if (nation == MAJOR_FRANCE)
            french_corps_at_odds(odds);
        else
            prussian_corps_at_odds(odds);
    }

    static std::string odds_line(int odds, int unit, const char* to)
    {
        return retreat_line(("<RETREAT " + std::to_string(odds) + ":1>").c_str(), unit, to);
    }
};

struct Gate {
    const char* name;
    int nation;
    int year;
    int strategic;
    int ordered;
};

class AiOddsRetreatGate : public AiPlannedRetreats, public ::testing::WithParamInterface<Gate> {};

// France weighs its odds only from a strategic ratio of 1 down before
// 1813, of 2 from then on; every other nation from 2 down.
TEST_P(AiOddsRetreatGate, TheOddsPassRunsOnlyWhileTheStrategicRatioIsLow)
{
    const Gate& g = GetParam();
    game_state.year = g.year;
    corps_at_odds(g.nation, 4);
    EXPECT_EQ(ai_plan_retreats(g.nation, g.strategic, 1, 1), g.ordered);
    EXPECT_EQ(unit_info[kRetreating].order_kind, g.ordered == 1 ? kAiGoalRetreat : -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiOddsRetreatGate,
                         ::testing::Values(Gate{"FranceAtOneIn1812", MAJOR_FRANCE, 1812, 1, 1},
                                           Gate{"FranceAtTwoIn1812", MAJOR_FRANCE, 1812, 2, 0},
                                           Gate{"FranceAtTwoIn1813", MAJOR_FRANCE, 1813, 2, 1},
                                           Gate{"FranceAtThreeIn1813", MAJOR_FRANCE, 1813, 3, 0},
                                           Gate{"PrussiaAtTwo", MAJOR_PRUSSIA, 1806, 2, 1},
                                           Gate{"PrussiaAtThree", MAJOR_PRUSSIA, 1806, 3, 0}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

struct Draw {
    const char* name;
    int nation;
    int odds;
    int percentile;
    int destination;  ///< -1: no retreat
};

class AiOddsRetreatDraw : public AiPlannedRetreats, public ::testing::WithParamInterface<Draw> {};

// A draw at the threshold takes the farther area (two steps back), one
// above it the nearer; France holds at odds of 2.
TEST_P(AiOddsRetreatDraw, TheOddsAndTheDrawSendACorpsOneOrTwoAreasBack)
{
    const Draw& d = GetParam();
    corps_at_odds(d.nation, d.odds);
    script_dice({draw_of(d.percentile)});
    EXPECT_EQ(ai_plan_retreats(d.nation, 1, 1, 1), d.destination == -1 ? 0 : 1);
    EXPECT_EQ(unit_info[kRetreating].intercept_mode, d.destination);
    if (d.destination == -1) return;
    EXPECT_EQ(unit_info[kRetreating].order_target, ainfo[d.destination].nation);
    EXPECT_EQ(debug_log_lines().back(), odds_line(d.odds, kRetreating, ainfo[d.destination].name));
}

INSTANTIATE_TEST_SUITE_P(Cases, AiOddsRetreatDraw,
                         ::testing::Values(Draw{"PrussiaAtTwoDraws40", MAJOR_PRUSSIA, 2, 40, 307},
                                           Draw{"PrussiaAtTwoDraws41", MAJOR_PRUSSIA, 2, 41, 306},
                                           Draw{"PrussiaAtThreeDraws60", MAJOR_PRUSSIA, 3, 60, 307},
                                           Draw{"PrussiaAtThreeDraws61", MAJOR_PRUSSIA, 3, 61, 306},
                                           Draw{"PrussiaAtFourDraws100", MAJOR_PRUSSIA, 4, 100, 307},
                                           Draw{"FranceAtTwo", MAJOR_FRANCE, 2, 1, -1},
                                           Draw{"FranceAtThreeDraws40", MAJOR_FRANCE, 3, 40, kParis},
                                           Draw{"FranceAtThreeDraws41", MAJOR_FRANCE, 3, 41, 301}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// At odds of 2 a corps keeps to a depot one area back when there is none
// two areas back, whatever the draw.
TEST_F(AiPlannedRetreats, AtOddsOfTwoACorpsStaysWithADepotOneAreaBack)
{
    for (const int percentile : {40, 41}) {
        SetUp();
        prussian_corps_at_odds(2, 306);
        script_dice({draw_of(percentile)});
        EXPECT_EQ(ai_plan_retreats(MAJOR_PRUSSIA, 1, 1, 1), 1) << "q " << percentile;
        EXPECT_EQ(unit_info[kRetreating].intercept_mode, 306) << "q " << percentile;
    }
}

// The second corps follows the first with the same destination and line;
// the depot and the leader with them stay. With Yorck beside him Blucher
// faces 40 factors with 14 (odds 2), and the draw of 40 takes them two
// areas back.
TEST_F(AiPlannedRetreats, TheCorpsBesideARetreatingCorpsFollowItButDepotsAndLeadersStay)
{
    prussian_corps_at_odds(4);
    corps(3, MAJOR_PRUSSIA, kPrussianFront, 4, "PR Yorck");
    s.unit(4, "PR Scharnhorst", MAJOR_PRUSSIA, kPrussianLeader, kPrussianFront, AREALOC_FIELD_FIRST);
    script_dice({draw_of(40)});
    EXPECT_EQ(ai_plan_retreats(MAJOR_PRUSSIA, 2, 1, 1), 2);
    for (const int unit : {kRetreating, 3}) {
        EXPECT_EQ(unit_info[unit].intercept_mode, 307) << unit;
        EXPECT_EQ(unit_info[unit].order_target, MAJOR_PRUSSIA) << unit;
        EXPECT_EQ(unit_info[unit].order_kind, kAiGoalRetreat) << unit;
    }
    for (const int unit : {2, 4}) EXPECT_EQ(unit_info[unit].intercept_mode, -1) << unit;
    expect_golden("ai/golden/planned_retreat_followers.txt", debug_log_lines());
}

// Only a corps in a city box steps out into the field on its side before
// it marches.
TEST_F(AiPlannedRetreats, ACorpsInTheCityOfAnUnbesiegedTownStepsIntoTheFieldFirst)
{
    prussian_corps_at_odds(4);
    corps(3, MAJOR_PRUSSIA, kPrussianFront, 4, "PR Yorck", AREALOC_CITY_FIRST);
    EXPECT_EQ(ai_plan_retreats(MAJOR_PRUSSIA, 2, 1, 1), 2);
    EXPECT_EQ(unit_info[3].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(unit_info[3].intercept_mode, 307);
}

struct Supply {
    const char* name;
    int french_factors;  ///< against Blucher's 10
    int forage;
    int odds;  ///< as logged; -1: no retreat
};

class AiOddsRetreatOutOfSupply : public AiPlannedRetreats, public ::testing::WithParamInterface<Supply> {};

// Without a depot in reach a corps weighs its odds 1 higher while they are
// above 0, and 1 higher again on ground that feeds fewer than 3.
TEST_P(AiOddsRetreatOutOfSupply, ACorpsOutOfSupplyWeighsItsOddsHigher)
{
    const Supply& c = GetParam();
    corps(kRetreating, MAJOR_PRUSSIA, kPrussianFront, 10, "PR Blucher");
    corps(20, MAJOR_FRANCE, 303, c.french_factors, "FR Davout");
    ainfo[kPrussianFront].forage = static_cast<std::int8_t>(c.forage);
    script_dice({draw_of(1)});
    EXPECT_EQ(ai_plan_retreats(MAJOR_PRUSSIA, 1, 1, 1), c.odds == -1 ? 0 : 1);
    if (c.odds == -1) return;
    EXPECT_EQ(debug_log_lines().back(), odds_line(c.odds, kRetreating, "Saxony"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AiOddsRetreatOutOfSupply,
                         ::testing::Values(Supply{"AtOneOnGoodGround", 10, 5, 2}, Supply{"AtOneOnPoorGround", 10, 2, 3},
                                           Supply{"AtZeroOnPoorGround", 5, 2, -1},
                                           Supply{"AtZeroOnGoodGround", 5, 5, -1}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Area 0 stands for none as an anchor or a destination: a corps whose
// capital is area 0 stays even with a retreat step into it.
TEST_F(AiPlannedRetreats, ARetreatTowardAreaZeroIsNoRetreat)
{
    const char* names[] = {"Spree", "Havel", "Elbe", "Oder"};
    for (int a = 0; a < 4; ++a) {
        s.land_area(a, names[a], MAJOR_PRUSSIA, kPrussianProvince).forage = 5;
        if (a > 0) s.connect(a - 1, a, BORDER_PLAIN);
    }
    give_city(0, 3);
    nation_info[MAJOR_PRUSSIA].capital_area = 0;
    corps(kRetreating, MAJOR_PRUSSIA, 1, 10, "PR Blucher");
    depot(2, MAJOR_PRUSSIA, 1);
    corps(20, MAJOR_FRANCE, 3, 40, "FR Davout");
    EXPECT_EQ(ai_plan_retreats(MAJOR_PRUSSIA, 1, 1, 1), 0);
    EXPECT_EQ(unit_info[kRetreating].intercept_mode, -1);
    EXPECT_EQ(debug_log_lines(), (std::vector<std::string>{"Prussia Retreat From Havel Toward Spree: Spree"}));
}

}  // namespace
}  // namespace ardensk
