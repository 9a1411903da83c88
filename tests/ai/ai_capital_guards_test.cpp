// The land planner's guard of other capitals: an allied capital guarded
// only while home is safe, its defence and its fall-back on a closer area,
// the controlled minors' capitals left to the invader goals once entered or
// besieged, and the need of a minor's capital by guard and minor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/land/home_goal_steps.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "support/golden_text.h"
#include "support/home_front_fixture.h"

namespace ardensk {
namespace {

using namespace home_front;
using home_front::kVienna;  // the test map's Vienna, not the classic scenario's

constexpr int kSaxony = 45;

bool logged_starting(const std::string& start)
{
    const std::vector<std::string>& lines = debug_log_lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// Prussia and Austria, allies, both fight France; a French corps of 8 in
// Moravia stands next to Vienna, 720 from Berlin.
class AiAlliedCapitalGuard : public HomeFrontTest {
protected:
    void SetUp() override
    {
        HomeFrontTest::SetUp();
        nation_info[MAJOR_PRUSSIA].relation[MAJOR_AUSTRIA] = RELATION_ALLIED;
        nation_info[MAJOR_AUSTRIA].relation[MAJOR_PRUSSIA] = RELATION_ALLIED;
        corps(1, MAJOR_FRANCE, kMoravia, 8);
        clear_debug_log();
    }
};

struct HomeCase {
    const char* name;
    int enemy_near_home;  ///< area of a French corps of 1, -1 none
    bool guarded;
};

class AiAlliedGuardAtHome : public AiAlliedCapitalGuard, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(AiAlliedGuardAtHome, AnAllyIsGuardedOnlyWhileNoEnemyIsWithinReachOfHome)
{
    const HomeCase& c = GetParam();
    if (c.enemy_near_home != -1) corps(2, MAJOR_FRANCE, c.enemy_near_home, 1);
    ai_guard_allied_capitals(plan);
    EXPECT_EQ(logged_starting("2C. Vienna In Danger."), c.guarded);
    EXPECT_EQ(plan.committed_areas[kVienna] != 0 || logged_starting("2C. Cannot Muster"), c.guarded);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiAlliedGuardAtHome,
                         ::testing::Values(HomeCase{"NoEnemyNearBerlin", -1, true},
                                           HomeCase{"AFrenchCorpsTwoAreasFromBerlin", 308, false}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Eight enemy factors a turn from Vienna: the Hard seat needs
// trunc(trunc(8 x 1.05 x 0.5) x 0.8) = 3, and a Prussian corps of 5 in
// Saxony, two areas away, holds it.
TEST_F(AiAlliedCapitalGuard, AnAllysCapitalIsDefendedWithHalfTheDangerAtTheSeatsLevel)
{
    corps(2, MAJOR_PRUSSIA, kSaxonyArea, 5);
    ai_guard_allied_capitals(plan);
    expect_golden("ai/golden/allied_capital_defended.txt", debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kVienna], 1);
    EXPECT_EQ(unit_info[2].intercept_mode, kVienna);
    EXPECT_EQ(unit_info[2].order_target, MAJOR_AUSTRIA);
}

// The French corps of 8 in Vienna itself: the whole danger counts,
// trunc(trunc(8 x 1.05) x 0.8) = 6, and the battle for it is pending.
TEST_F(AiAlliedCapitalGuard, AnAllysCapitalTheEnemyHasEnteredIsDefendedAgainstTheWholeDanger)
{
    corps(3, MAJOR_FRANCE, kVienna, 8);
    corps(2, MAJOR_PRUSSIA, kSaxonyArea, 7);
    ai_guard_allied_capitals(plan);
    EXPECT_TRUE(logged_starting("2C. Defending Capital: Vienna (6 Factors Needed, 7 Factors Assigned)"));
    EXPECT_EQ(ainfo[kVienna].battle_pending, 1);
}

// No Prussian corps at all: the guard falls short, and Bohemia, next to
// Vienna and nearer Berlin, is tried under goal 2's words without a
// "Cannot Reach" line first.
TEST_F(AiAlliedCapitalGuard, AShortGuardFallsBackOnAPreparationArea)
{
    ai_guard_allied_capitals(plan);
    expect_golden("ai/golden/allied_capital_short.txt", debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kVienna], 0);
    EXPECT_EQ(plan.committed_areas[kBohemia], 0);
}

// Saxony, a free state of Prussia's at war with France, has its capital
// in area 307 and a corps of 2 of its own in Berlin.
class AiMinorCapitalGuard : public HomeFrontTest {
protected:
    void SetUp() override
    {
        HomeFrontTest::SetUp();
        s.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
        ainfo[kSaxonyArea].nation = kSaxony;
        ainfo[kSaxonyArea].controller = kSaxony;
        unit_fixtures::give_city(kSaxonyArea, 2);
        nation_info[kSaxony].capital_area = kSaxonyArea;
        nation_info[MAJOR_PRUSSIA].relation[kSaxony] = RELATION_FREE_STATE;
        nation_info[kSaxony].relation[MAJOR_PRUSSIA] = RELATION_FREE_STATE;
        unit_fixtures::set_at_war(kSaxony, MAJOR_FRANCE);
        corps(1, kSaxony, road_fixture::kBerlin, 2);
        clear_debug_log();
    }

    // A French corps of 16 that moves `movement` points a turn.
    void french_corps(int area, int movement)
    {
        COUNTER& u = corps(2, MAJOR_FRANCE, area, 16);
        u.movement = u.movement_points = static_cast<decltype(u.movement)>(movement);
    }
};

struct MinorCase {
    const char* name;
    bool besieged;
    bool enemy_inside;
    bool guarded;
};

class AiMinorGuardTargets : public AiMinorCapitalGuard, public ::testing::WithParamInterface<MinorCase> {};

TEST_P(AiMinorGuardTargets, AMinorsCapitalEnteredOrBesiegedIsNotGuarded)
{
    const MinorCase& c = GetParam();
    french_corps(kBohemia, 6);
    if (c.besieged) ainfo[kSaxonyArea].siege = 1;
    if (c.enemy_inside) corps(3, MAJOR_FRANCE, kSaxonyArea, 1);
    ai_guard_minor_capitals(plan);
    EXPECT_EQ(logged_starting("2D. Saxony In Danger."), c.guarded);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiMinorGuardTargets,
                         ::testing::Values(MinorCase{"Threatened", false, false, true},
                                           MinorCase{"Besieged", true, false, false},
                                           MinorCase{"WithAnEnemyCorpsInItsField", false, true, false}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// The French corps of 16 a turn away in Bohemia: the Hard seat needs
// trunc(16 x 1.05 x 0.25) = 4, no more than Saxony's own 2, counted down
// to 1; the Saxon corps in Berlin comes.
TEST_F(AiMinorCapitalGuard, AThreatenedMinorsCapitalIsGuardedWithAQuarterOfTheDanger)
{
    french_corps(kBohemia, 6);
    ai_guard_minor_capitals(plan);
    expect_golden("ai/golden/minor_capital_guarded.txt", debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kSaxonyArea], 1);
}

// The same corps in Vienna, two areas away, moving one point a turn: two
// turns away, the danger is logged but asks for no guard.
TEST_F(AiMinorCapitalGuard, ADangerTwoTurnsAwayOnlyLogsTheDanger)
{
    french_corps(kVienna, 1);
    ai_guard_minor_capitals(plan);
    expect_golden("ai/golden/minor_capital_far_danger.txt", debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kSaxonyArea], 0);
}

struct NeedCase {
    const char* name;
    AiMinorGuard guard;  ///< guard, minor, danger, reach, minor's corps, S, year, m, seat
    int needed;
};

class AiMinorGuardNeed : public ::testing::TestWithParam<NeedCase> {};

TEST_P(AiMinorGuardNeed, TheNeedFollowsTheGuardAndTheMinor)
{
    EXPECT_EQ(ai_minor_capital_guard_need(GetParam().guard), GetParam().needed);
}

constexpr int kHuman = PLAYER_TYPE_HUMAN;

INSTANTIATE_TEST_SUITE_P(
    Cases, AiMinorGuardNeed,
    ::testing::Values(
        // A quarter of 40 is 10.
        NeedCase{"AQuarterOfTheDanger", {MAJOR_PRUSSIA, kSaxony, 40, 0, 99, 1, 1810, 1.0f, kHuman}, 10},
        NeedCase{"NoMoreThanTheMinorsOwnCorps", {MAJOR_PRUSSIA, kSaxony, 40, 0, 6, 1, 1810, 1.0f, kHuman}, 6},
        NeedCase{"HardSeatCountsDown", {MAJOR_PRUSSIA, kSaxony, 40, 0, 99, 1, 1810, 1.0f, PLAYER_TYPE_HARD_AI}, 8},
        NeedCase{"FranceAheadBefore1813", {MAJOR_FRANCE, kSaxony, 40, 0, 99, 1, 1812, 1.0f, kHuman}, 2},
        NeedCase{"FranceBehindBefore1813", {MAJOR_FRANCE, kSaxony, 40, 0, 99, 0, 1812, 1.0f, kHuman}, 3},
        NeedCase{"FranceIn1813", {MAJOR_FRANCE, kSaxony, 40, 0, 99, 0, 1813, 1.0f, kHuman}, 10},
        NeedCase{"FranceIn1805", {MAJOR_FRANCE, kSaxony, 40, 0, 99, 1, 1805, 1.0f, kHuman}, 0},
        // trunc(6 x 1.25 x 0.5) = 3, raised to 10.
        NeedCase{"BritainGuards33WithTenAtLeast", {MAJOR_GREAT_BRITAIN, 33, 4, 6, 99, 1, 1812, 1.0f, kHuman}, 10},
        NeedCase{"BritainGuards33OnItsReach", {MAJOR_GREAT_BRITAIN, 33, 4, 20, 99, 1, 1812, 1.0f, kHuman}, 12},
        NeedCase{"BritainGuards33AsAnyFrom1813", {MAJOR_GREAT_BRITAIN, 33, 40, 6, 99, 1, 1813, 1.0f, kHuman}, 10},
        // Half the reach comes last, after Britain's floor.
        NeedCase{"BritainGuards7OnHalfItsReach", {MAJOR_GREAT_BRITAIN, 7, 4, 6, 99, 1, 1812, 1.0f, kHuman}, 3},
        NeedCase{"Nation15OnHalfTheReach", {MAJOR_PRUSSIA, 15, 40, 9, 99, 1, 1810, 1.0f, kHuman}, 4},
        NeedCase{"Nation30OnHalfTheReach", {MAJOR_PRUSSIA, 30, 40, 9, 99, 1, 1810, 1.0f, PLAYER_TYPE_HARD_AI}, 4}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
