// The enemy strength the computer sees within reach of an area: how far
// it looks by year and war, the British shore, France's armies near a
// neighbour at peace, and the corps behind the area's borders. A small
// row of areas whose centres the tests place at chosen distances.
#include <gtest/gtest.h>

#include <string>

#include "model/store/store.h"
#include "rules/areas/ai_threat_range.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kTarget = 0;  ///< the area whose threat is measured
constexpr int kOther = 1;   ///< where the other side's corps stands
// The strength area_with_corps gives a corps, so a result of 7 means one such corps was counted,
// where two would give 14.
constexpr int kFactors = 7;

// Moves the area's square outline so that its centre stands at (x, y).
void centre_at(int area, int x, int y)
{
    AINFO& a = ainfo[area];
    // The corners lie 55 pixels to each side, so the middle is exactly (x, y), and two areas at
    // the same y are as far apart as their x values differ.
    const MAP_POINT corners[4] = {{x - 55, y - 55}, {x + 55, y - 55}, {x + 55, y + 55}, {x - 55, y + 55}};
    for (int i = 0; i < 4; ++i) a.outline[i] = corners[i];
    a.outline_count = 4;
}

class AiThreatRange : public ContextTest {
protected:
    AiThreatRange()
    {
        for (int major : {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, MAJOR_PRUSSIA, MAJOR_AUSTRIA, MAJOR_RUSSIA})
            s.nation(major, "Major", NATION_KIND_MAJOR);
        add_french_classes(s);
        game_state.year = 1810;
    }

    // A land area of the owner at (x, 1000) and a corps of `nation` with
    // kFactors infantry in its field.
    void area_with_corps(int area, int owner, int x, int unit, int nation)
    {
        s.land_area(area, "Area", owner, 0);
        centre_at(area, x, 1000);
        COUNTER& u = s.unit(unit, "Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(u, FACTOR_INFANTRY, kFactors, kFactors);
    }

    ScenarioBuilder s;
};

struct RadiusCase {
    // Becomes part of the test's name, where gtest takes letters, digits and underscores and wants
    // no name twice.
    const char* name;
    int year;
    bool at_war;
    int enforced_peace;  ///< months left of Prussia's enforced peace with France
    int distance;
    int threat;
};

class AiThreatRadius : public AiThreatRange, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(AiThreatRadius, FrancesEnemiesLookFartherUntil1814AndANeighbourAtPeaceWatchesNearFrenchArmies)
{
    const RadiusCase& c = GetParam();
    game_state.year = c.year;
    s.land_area(kTarget, "Silesia", MAJOR_PRUSSIA, 0);
    centre_at(kTarget, 1000, 1000);
    area_with_corps(kOther, MAJOR_FRANCE, 1000 + c.distance, 0, MAJOR_FRANCE);
    if (c.at_war) set_at_war(MAJOR_PRUSSIA, MAJOR_FRANCE);
    // Months left matter at peace: with 2 the French corps at 350 pixels is counted, with 3 the
    // same corps is ignored.
    nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] = c.enforced_peace;
    // Despite the name, the call made for Prussia returns the French strength near the area.
    EXPECT_EQ(ai_friendly_factors_in_range(MAJOR_PRUSSIA, kTarget), c.threat);
}

// In 1813 the reach at war ends just short of 500 pixels: 499 counts and 500 does not. In 1814 it
// is shorter, with 374 inside and 400 outside; at peace 350 is inside and 400 outside. The cases
// do not fix the exact edge of these last two.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiThreatRadius,
    ::testing::Values(RadiusCase{"AtWarIn1813At499", 1813, true, 0, 499, kFactors},
                      RadiusCase{"AtWarIn1813At500", 1813, true, 0, 500, 0},
                      RadiusCase{"AtWarIn1814At374", 1814, true, 0, 374, kFactors},
                      RadiusCase{"AtWarIn1814At400", 1814, true, 0, 400, 0},
                      RadiusCase{"PeaceEndingAt350", 1810, false, 2, 350, kFactors},
                      RadiusCase{"PeaceEndingAt400", 1810, false, 2, 400, 0},
                      RadiusCase{"PeaceBindingAt350", 1810, false, 3, 350, 0}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AiThreatRange, CorpsInTheAreaItselfCountForNeitherSideButOneAreaAwayTheyDo)
{
    set_at_war(MAJOR_PRUSSIA, MAJOR_FRANCE);
    // Both corps stand in kTarget. Asked about kTarget itself each count is 0; asked about kOther,
    // 120 pixels away, each sees its corps. For Prussia, ai_friendly_factors_in_range gives the
    // French 7 and ai_enemy_factors_in_range gives Prussia's own 5, so neither can be picked by
    // its name alone.
    area_with_corps(kTarget, MAJOR_PRUSSIA, 1000, 0, MAJOR_FRANCE);
    COUNTER& own = s.unit(1, "Prussian Corps", MAJOR_PRUSSIA, kCorpsClass, kTarget, AREALOC_FIELD_FIRST);
    set_factor(own, FACTOR_INFANTRY, 5, 5);
    s.land_area(kOther, "Saxony", MAJOR_PRUSSIA, 0);
    centre_at(kOther, 1120, 1000);
    EXPECT_EQ(ai_friendly_factors_in_range(MAJOR_PRUSSIA, kTarget), 0);
    EXPECT_EQ(ai_enemy_factors_in_range(MAJOR_PRUSSIA, kTarget), 0);
    EXPECT_EQ(ai_friendly_factors_in_range(MAJOR_PRUSSIA, kOther), kFactors);
    EXPECT_EQ(ai_enemy_factors_in_range(MAJOR_PRUSSIA, kOther), 5);
}

struct ShoreCase {
    const char* name;
    int option;  ///< -1 the option is missing, else its switch
    int threat;
};

class AiThreatAcrossTheShore : public AiThreatRange, public ::testing::WithParamInterface<ShoreCase> {};

TEST_P(AiThreatAcrossTheShore, AMissingCrossingOptionGuardsTheBritishShoreAsWhenItIsOn)
{
    const ShoreCase& c = GetParam();
    if (c.option != -1) s.option(0, "Use Lille Sea Crossing", c.option == 1);
    set_at_war(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE);
    s.land_area(kTarget, "Kent", MAJOR_GREAT_BRITAIN, 0);
    centre_at(kTarget, 1000, 1000);
    // 200 pixels is well inside the reach found in the radius cases, so a 0 comes from the option
    // and not from the distance.
    area_with_corps(kOther, MAJOR_FRANCE, 1200, 0, MAJOR_FRANCE);
    EXPECT_EQ(ai_friendly_factors_in_range(MAJOR_GREAT_BRITAIN, kTarget), c.threat);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiThreatAcrossTheShore,
                         ::testing::Values(ShoreCase{"Missing", -1, 0}, ShoreCase{"On", 1, 0},
                                           ShoreCase{"Off", 0, kFactors}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AiThreatRange, AnAreaInAnOpenMinorIsThreatenedOnlyFromOpenMinors)
{
    // The two minors are made alike apart from number and name, and both French corps stand 200
    // pixels from the target, so what sets the corps apart is whose land they stand on. The result
    // is 7 and not 14. Other numbers here may change what the test covers.
    constexpr int kOpenMinor = 40;
    constexpr int kClosedMinor = 42;
    s.nation(kOpenMinor, "Bavaria", NATION_KIND_MINOR);
    s.nation(kClosedMinor, "Hesse", NATION_KIND_MINOR);
    set_at_war(MAJOR_AUSTRIA, MAJOR_FRANCE);
    s.land_area(kTarget, "Munich", kOpenMinor, 0);
    centre_at(kTarget, 1000, 1000);
    area_with_corps(kOther, kClosedMinor, 1200, 0, MAJOR_FRANCE);
    area_with_corps(2, kOpenMinor, 800, 1, MAJOR_FRANCE);
    EXPECT_EQ(ai_friendly_factors_in_range(MAJOR_AUSTRIA, kTarget), kFactors) << "only the corps in Bavaria";
}

TEST_F(AiThreatRange, TheLandThreatCountsTheEnemyWithinReachNotTheEnemyInTheArea)
{
    set_at_war(MAJOR_PRUSSIA, MAJOR_FRANCE);
    area_with_corps(kTarget, MAJOR_PRUSSIA, 1000, 0, MAJOR_FRANCE);
    EXPECT_EQ(ai_enemy_land_threat(MAJOR_PRUSSIA, kTarget), 0) << "the French corps inside is not near";
    area_with_corps(kOther, MAJOR_FRANCE, 1120, 1, MAJOR_FRANCE);
    EXPECT_EQ(ai_enemy_land_threat(MAJOR_PRUSSIA, kTarget), kFactors) << "the one beside it is";
    EXPECT_EQ(ai_enemy_land_threat(MAJOR_PRUSSIA, kTarget), ai_friendly_factors_in_range(MAJOR_PRUSSIA, kTarget))
        << "one threat figure for every planner";
    // The corps on this map are French, so nothing threatens France. After that, an area that was
    // never created and a nation of -1 must both give 0.
    EXPECT_EQ(ai_enemy_land_threat(MAJOR_FRANCE, kTarget), 0) << "France's own corps threaten nothing";
    EXPECT_EQ(ai_enemy_land_threat(MAJOR_PRUSSIA, 5), 0) << "an area not in use";
    EXPECT_EQ(ai_enemy_land_threat(-1, kTarget), 0);
}

TEST_F(AiThreatRange, OnlyCorpsBehindABorderThatIsNotPlainAreCountedBeside)
{
    s.land_area(kTarget, "Silesia", MAJOR_PRUSSIA, 0);
    area_with_corps(kOther, MAJOR_PRUSSIA, 1200, 0, MAJOR_PRUSSIA);
    area_with_corps(2, MAJOR_PRUSSIA, 800, 1, MAJOR_PRUSSIA);
    // The two neighbours match in distance, owner and corps strength; just the border type
    // differs, 0 against 1. A count of 1 instead of 2 therefore comes from the type.
    s.connect(kTarget, kOther, 0).connect(kTarget, 2, 1);
    EXPECT_EQ(ai_adjacent_corps_count(MAJOR_PRUSSIA, kTarget), 1);
}

}  // namespace
}  // namespace ardensk
