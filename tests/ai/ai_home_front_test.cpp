// The land planner's home front: the threat of those holding access into
// the nation's lands, the first retreat left out while the ratios are good
// (France needing more from 1813), the defensive stance after a retreat,
// and the home provinces retaken with their need and fall-back.
#include <gtest/gtest.h>

#include <string>

#include "ai/knowledge/land_force_ratios.h"
#include "ai/land/home_goal_steps.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "support/golden_text.h"
#include "support/home_front_fixture.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace home_front;
using home_front::kVienna;  // the test map's Vienna, not the classic scenario's

constexpr int kPoints = 10;

struct AccessCase {
    const char* name;
    int access;  ///< the access France holds into Prussia
    const char* zone;
    bool threat;
};

class AiAccessThreat : public HomeFrontTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AiAccessThreat, ANationHoldingAccessThreatensUnlessItIsVoluntaryOutsideZoneNought)
{
    const AccessCase& c = GetParam();
    nation_info[MAJOR_PRUSSIA].pp = kPoints;
    RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, c.zone);
    nation_info[MAJOR_PRUSSIA].access[MAJOR_FRANCE] = c.access;
    EXPECT_EQ(ai_threat_flag(MAJOR_PRUSSIA), c.threat);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiAccessThreat,
                         ::testing::Values(AccessCase{"NoAccess", 0, "0", false},
                                           AccessCase{"VoluntaryInZoneNought", 1, "0", true},
                                           AccessCase{"VoluntaryInZoneTwo", 1, "2", false},
                                           AccessCase{"ForcedInZoneTwo", 2, "2", true},
                                           AccessCase{"TemporaryInZoneTwo", 3, "2", true}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

struct RussiaCase {
    const char* name;
    int access;       ///< the access Russia holds into Prussia
    bool in_prussia;  ///< a Russian corps stands in Prussia
    bool threat;
};

class AiRussianThreat : public HomeFrontTest, public ::testing::WithParamInterface<RussiaCase> {};

// Russia, at peace with France, with its army in Prussia under the access
// Prussia gave it.
TEST_P(AiRussianThreat, RussiasArmyInPrussiaUnderForcedAccessIsThreatened)
{
    const RussiaCase& c = GetParam();
    s.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
    nation_info[MAJOR_PRUSSIA].access[MAJOR_RUSSIA] = c.access;
    if (c.in_prussia) corps(1, MAJOR_RUSSIA, kSaxonyArea, 4);
    EXPECT_EQ(ai_threat_flag(MAJOR_RUSSIA), c.threat);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiRussianThreat,
                         ::testing::Values(RussiaCase{"ForcedWithAnArmyThere", 2, true, true},
                                           RussiaCase{"ForcedWithoutAnArmyThere", 2, false, false},
                                           RussiaCase{"VoluntaryWithAnArmyThere", 1, true, false}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

struct RetreatCase {
    const char* name;
    int nation;
    int year;
    int strategic_ratio;
    int operational_ratio;
    int enemy_ratio;
    bool threat;
    bool skipped;
};

class AiFirstRetreat : public HomeFrontTest, public ::testing::WithParamInterface<RetreatCase> {};

TEST_P(AiFirstRetreat, TheFirstRetreatIsLeftOutOnlyWithGoodRatiosAndNoThreat)
{
    const RetreatCase& c = GetParam();
    game_state.year = c.year;
    plan.nation = c.nation;
    plan.strategic_ratio = c.strategic_ratio;
    plan.operational_ratio = c.operational_ratio;
    plan.enemy_ratio = c.enemy_ratio;
    EXPECT_EQ(ai_skips_first_retreat(plan, c.threat), c.skipped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiFirstRetreat,
    ::testing::Values(RetreatCase{"France1812", MAJOR_FRANCE, 1812, 2, 3, 1, false, true},
                      RetreatCase{"France1813", MAJOR_FRANCE, 1813, 2, 3, 1, false, false},
                      RetreatCase{"France1813WellAhead", MAJOR_FRANCE, 1813, 3, 3, 1, false, true},
                      RetreatCase{"PrussiaTwoAhead", MAJOR_PRUSSIA, 1808, 2, 3, 1, false, false},
                      RetreatCase{"PrussiaThreeAhead", MAJOR_PRUSSIA, 1808, 3, 3, 1, false, true},
                      RetreatCase{"UnderThreat", MAJOR_PRUSSIA, 1808, 3, 3, 1, true, false},
                      RetreatCase{"OutnumberedAtHome", MAJOR_PRUSSIA, 1808, 3, 1, 1, false, false},
                      RetreatCase{"OutnumberedOverall", MAJOR_PRUSSIA, 1808, 3, 3, 2, false, false}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

struct StanceCase {
    const char* name;
    int retreated;
    int enemy_in_territory;  ///< against Prussia's 10 factors
    bool defensive;
};

class AiAfterRetreat : public HomeFrontTest, public ::testing::WithParamInterface<StanceCase> {};

TEST_P(AiAfterRetreat, ARetreatingNationFewerThanTheInvadersFightsOnlyDefensiveGoals)
{
    const StanceCase& c = GetParam();
    corps(1, MAJOR_PRUSSIA, road_fixture::kBerlin, 10);
    plan.strategic_ratio = 2;
    plan.operational_ratio = 2;
    plan.enemy_in_territory = c.enemy_in_territory;
    ai_after_first_retreat(plan, c.retreated);
    EXPECT_EQ(plan.defence_emergency, c.defensive ? 1 : 0);
    EXPECT_EQ(plan.strategic_ratio, c.defensive ? 0 : 2);
    EXPECT_EQ(plan.operational_ratio, c.defensive ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiAfterRetreat,
                         ::testing::Values(StanceCase{"TenAgainstTen", 1, 10, true},
                                           StanceCase{"TenAgainstNine", 1, 9, false},
                                           StanceCase{"NothingRetreated", 0, 10, false}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

struct InvaderCase {
    const char* name;
    int invaders;  ///< French factors in Prussian Saxony, 0 none
    int counted;
};

class AiInvadersCounted : public HomeFrontTest, public ::testing::WithParamInterface<InvaderCase> {};

TEST_P(AiInvadersCounted, TheRatiosKeepTheEnemyInTheNationsLandsForTheRetreatAndOneAtLeast)
{
    const InvaderCase& c = GetParam();
    if (c.invaders > 0) corps(1, MAJOR_FRANCE, kSaxonyArea, c.invaders);
    ai_land_force_ratios(plan, 10);
    EXPECT_EQ(plan.enemy_in_territory, c.counted);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiInvadersCounted,
                         ::testing::Values(InvaderCase{"SevenInSaxony", 7, 7}, InvaderCase{"NoneInPrussia", 0, 1}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Prussia's province 3 (303 .. 310) is held by France; its capital is
// Vienna's area, here Prussian, with a city. Prussia plans at m = 1.25.
class AiHomeProvinces : public HomeFrontTest {
protected:
    void SetUp() override
    {
        HomeFrontTest::SetUp();
        ainfo[kVienna].nation = MAJOR_PRUSSIA;
        ainfo[kVienna].city_controller = MAJOR_FRANCE;
        PROVINCE& p = s.province(road_fixture::kPrussianProvince, "Brandenburg", MAJOR_PRUSSIA);
        p.controller = MAJOR_FRANCE;
        p.capital_area = kVienna;
        plan.level_multiplier = 1.25f;
        clear_debug_log();
    }
};

struct ProvinceCase {
    const char* name;
    int garrison;  ///< French city factors in the capital, 0 none
    const char* golden;
};

class AiHomeProvinceNeed : public AiHomeProvinces, public ::testing::WithParamInterface<ProvinceCase> {};

// No Prussian corps comes: the need shows in the first line, and no area
// next to the capital (Bohemia has a French corps, Moravia lies farther
// from Berlin) can be prepared.
TEST_P(AiHomeProvinceNeed, AHomeProvinceIsAttackedWithTheEnemyThereAtTheLevelAndOneAtLeast)
{
    const ProvinceCase& c = GetParam();
    corps(1, MAJOR_FRANCE, kBohemia, 2);
    if (c.garrison > 0) corps(2, MAJOR_FRANCE, kVienna, c.garrison, AREALOC_CITY_FIRST);
    ai_retake_home_provinces(plan);
    expect_golden(c.golden, debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kVienna], 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiHomeProvinceNeed,
                         ::testing::Values(ProvinceCase{"ACityGarrisonOfFour", 4, "ai/golden/home_province_garrison.txt"},
                                           ProvinceCase{"NoEnemyThere", 0, "ai/golden/home_province_empty.txt"}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// A French corps of 4 in the capital's field needs trunc(4 x 1.25) = 5; a
// Prussian corps of 4 in Saxony is too few, and goes to Bohemia, the
// closer area, with trunc(5 x 0.85) = 4.
TEST_F(AiHomeProvinces, AShortAttackFallsBackOnACloserAreaWithEightyFivePercent)
{
    corps(1, MAJOR_FRANCE, kVienna, 4);
    corps(2, MAJOR_PRUSSIA, kSaxonyArea, 4);
    ai_retake_home_provinces(plan);
    expect_golden("ai/golden/home_province_prepared.txt", debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kVienna], 0);
    EXPECT_EQ(plan.committed_areas[kBohemia], 1);
    EXPECT_EQ(unit_info[2].intercept_mode, kBohemia);
}

TEST_F(AiHomeProvinces, NoHomeProvinceIsAttackedWithoutTheOperationalUpperHand)
{
    plan.operational_ratio = 0;
    ai_retake_home_provinces(plan);
    EXPECT_TRUE(debug_log_lines().empty());
}

}  // namespace
}  // namespace ardensk
