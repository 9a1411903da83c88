// The computer's garrison rules of its reinforcement phase on a small France:
// Paris its capital, Champagne an inland city and Brest a port, with
// infantry and militia waiting in the force pool.
#include <gtest/gtest.h>

#include <string>

#include "ai/economy/garrison_factors.h"
#include "ai/phase_entries.h"
#include "model/areas/area_record.h"
#include "model/areas/box_queries.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "support/golden_text.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Tests how the computer feeds city garrisons from the French force pool and when it refuses to.
// The fixture puts 20 infantry in the pool, and the table cases check that whatever a garrison
// gains the pool loses. Further tests cover the hand-out of left-over infantry, the refusals, and
// finally the whole reinforcement phase, whose log is compared with a stored text.
constexpr int kParis = 10;
constexpr int kChampagne = 11;
constexpr int kBrest = 117;

class AiGarrisons : public FrenchCitiesScenario {
protected:
    void SetUp() override
    {
        FrenchCitiesScenario::SetUp();
        s.land_area(kBrest, "Brest", MAJOR_FRANCE, 4);
        give_city(kBrest, 3).port = PORT_MEDIUM;
        // Due a turn earlier, so all 20 factors already count as available in the current turn.
        pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 20, kTurn - 1);
    }

    // A garrison of France in the area's city with `infantry` factors.
    COUNTER& garrison(int id, int area, int infantry)
    {
        COUNTER& g = s.unit(id, "Garrison", MAJOR_FRANCE, kGarrisonClass, area, AREALOC_CITY_FIRST);
        // The maximum of 20 lies above each limit the cases probe, so a garrison that stops at 10
        // or 15 is stopped by the rule and not by lack of room.
        set_factor(g, FACTOR_INFANTRY, 20, infantry);
        set_factor(g, FACTOR_MILITIA, 20, 0);
        return g;
    }

    static int pool_infantry() { return force_pool_count(MAJOR_FRANCE, kTurn, FACTOR_INFANTRY); }
};

// The drawn figure is checked three times: as the return value, as the garrison's gain and as the
// pool's loss.
struct TopUpCase {
    const char* name;
    int area;
    bool blockaded;
    int infantry;  // the garrison's before the top-up
    int drawn;
};

class AiGarrisonTopUp : public AiGarrisons, public ::testing::WithParamInterface<TopUpCase> {};

TEST_P(AiGarrisonTopUp, AMajorsGarrisonIsFedByEveryRuleThatApplies)
{
    const TopUpCase& c = GetParam();
    ainfo[c.area].portblockade = c.blockaded ? 1 : 0;
    garrison(3, c.area, c.infantry);
    EXPECT_EQ(ai_place_garrison_factors(MAJOR_FRANCE, c.area), c.drawn);
    EXPECT_EQ(current(3, FACTOR_INFANTRY), c.infantry + c.drawn);
    EXPECT_EQ(pool_infantry(), 20 - c.drawn);
}

// Draws add up when a garrison is under more than one limit. The capital at 3 is below both 10 and
// 15 and gets 2, while at 12 it is below 15 only and gets 1. The blockaded port gets 2 at 13, 1 at
// 14 and nothing at 15.
INSTANTIATE_TEST_SUITE_P(Cases, AiGarrisonTopUp,
                         ::testing::Values(TopUpCase{"CapitalBelowTen", kParis, false, 3, 2},
                                           TopUpCase{"CapitalBelowFifteen", kParis, false, 12, 1},
                                           TopUpCase{"CapitalFull", kParis, false, 15, 0},
                                           TopUpCase{"CityBelowTen", kChampagne, false, 9, 1},
                                           TopUpCase{"CityAtTen", kChampagne, false, 10, 0},
                                           TopUpCase{"BlockadedPortBelowFourteen", kBrest, true, 13, 2},
                                           TopUpCase{"BlockadedPortAtFourteen", kBrest, true, 14, 1},
                                           TopUpCase{"BlockadedPortFull", kBrest, true, 15, 0}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Unit number 0 is a valid garrison; a lookup that took 0 for "none" would fail here.
TEST_F(AiGarrisons, TheFirstUnitOfTheGameIsFedLikeAnyOtherGarrison)
{
    garrison(0, kChampagne, 4);
    EXPECT_EQ(ai_place_garrison_factors(MAJOR_FRANCE, kChampagne), 1);
    EXPECT_EQ(current(0, FACTOR_INFANTRY), 5);
}

TEST_F(AiGarrisons, TheLeftOverInfantryGoesTwoAtATimeToSmallCityGarrisons)
{
    garrison(3, kChampagne, 4);
    // The same garrison of 4 gets two factors from this call, where the ordinary top-up gives an
    // inland city one.
    EXPECT_EQ(ai_capital_garrison_factors(MAJOR_FRANCE, kChampagne), 2);
    // At 14 the capital is one short of 15, so only one of the two factors is taken.
    garrison(4, kParis, 14);
    EXPECT_EQ(ai_capital_garrison_factors(MAJOR_FRANCE, kParis), 1);
}

TEST_F(AiGarrisons, NothingIsGarrisonedWithoutInfantryOrMilitiaDue)
{
    // Removes the 20 infantry already due, leaving only the entry of a later turn.
    empty_pool(MAJOR_FRANCE);
    pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 5, kTurn + 2);  // not due before two turns
    EXPECT_EQ(ai_place_garrison_factors(MAJOR_FRANCE, kParis), -1);
    // The refusal must come before a garrison is raised, or Paris would be left with an empty one.
    EXPECT_EQ(find_nation_garrison_in_area(MAJOR_FRANCE, kParis), -1);
}

TEST_F(AiGarrisons, ABesiegedOrForeignCityIsLeftAlone)
{
    // The pool is full here, so a shortage of factors cannot explain either refusal. Each
    // condition is set on its own area, so neither can hide the other.
    ainfo[kParis].siege = 1;
    EXPECT_EQ(ai_place_garrison_factors(MAJOR_FRANCE, kParis), -1);
    ainfo[kChampagne].city_controller = MAJOR_PRUSSIA;
    EXPECT_EQ(ai_place_garrison_factors(MAJOR_FRANCE, kChampagne), -1);
}

TEST_F(AiGarrisons, TheReinforcementPhaseGarrisonsTheCapitalAndTopsUpThePorts)
{
    // Adds militia that is due beside the infantry, so that the new Paris garrison can take one
    // factor of each.
    pool_entry(MAJOR_FRANCE, 1, FACTOR_MILITIA, 3, kTurn);
    garrison(3, kBrest, 6);
    ai_play_reinforcements(MAJOR_FRANCE);
    const int paris = find_nation_garrison_in_area(MAJOR_FRANCE, kParis);
    ASSERT_GE(paris, 0);
    EXPECT_EQ(current(paris, FACTOR_INFANTRY), 1);
    EXPECT_EQ(current(paris, FACTOR_MILITIA), 1);
    EXPECT_EQ(maximum(paris, FACTOR_INFANTRY), 15);
    EXPECT_EQ(find_nation_garrison_in_area(MAJOR_FRANCE, kChampagne), -1) << "an unthreatened inland city";
    // The top-up in Brest has no assertion of its own; only the stored log can show it.
    expect_golden("ai/golden/reinforcement_garrisons.txt", debug_log_lines());
}

}  // namespace
}  // namespace ardensk
