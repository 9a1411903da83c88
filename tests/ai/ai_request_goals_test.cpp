// The land planner's answers to its allies' requests and its invasion
// points, on the road from Paris to Berlin: frivolous requests refused,
// a request without supply passed over in silence, a defence that cannot be
// met given up, the pairs and shares of the invasion points, and a minor
// target without reinforcements due that still gets a factor sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/knowledge/land_plan.h"
#include "ai/knowledge/request_codes.h"
#include "ai/land/request_goal_steps.h"
#include "ai/land/request_goals.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "support/golden_text.h"
#include "support/road_fixture.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using namespace road_fixture;

constexpr int kTurkishArea = 320;
constexpr int kSaxony = 20;

// Fixture for the planner's steps that take an AiLandPlan. A test sets a request or an invasion
// point for France, places corps along the road and runs one step on the plan. The step's
// decisions are then read in three places: the debug log for its reasoning, plan.committed_areas
// for the areas it has taken on, and a corps's intercept_mode for the order given, where -1 means
// none.
class AiRequestGoals : public ContextTest {
protected:
    void SetUp() override
    {
        build_road(s, PLAYER_TYPE_HARD_AI);
        s.nation(MAJOR_TURKEY, "Turkey", NATION_KIND_MAJOR);
        // Forage of 5 keeps supply from being the reason for a refusal here; the test about supply
        // lowers an area to 1 instead.
        s.land_area(kTurkishArea, "Rumelia", MAJOR_TURKEY, 4).forage = 5;
        // The planner's log lines carry area names, so each area from 303 up to Berlin gets a name
        // with its number in it, which the expected lines can spell out.
        for (int a = 303; a <= kBerlin; ++a) std::snprintf(ainfo[a].name, sizeof ainfo[a].name, "Prussia %d", a);
        plan.nation = MAJOR_FRANCE;
        plan.level_multiplier = 1.05f;
        // At 0 this ratio stops the invasion points altogether, as the last test of this fixture
        // checks, so 1 is the value that lets the steps run.
        plan.strategic_ratio = 1;
        plan.operational_ratio = 1;
    }

    // The request is stored with France, the nation the plan is made for, under the number of the
    // area asked about.
    void request(int area, int kind) { ai_nation[MAJOR_FRANCE].requests[area].kind = kind; }

    COUNTER& corps(int id, int nation, int area, int infantry)
    {
        COUNTER& u = road_corps(s, id, nation, area, {{FACTOR_INFANTRY, infantry}});
        u.lender = -1;
        return u;
    }

    ScenarioBuilder s;
    AiLandPlan plan;
};

TEST_F(AiRequestGoals, FranceRefusesARequestToAttackATurkishArea)
{
    request(kTurkishArea, AI_REQUEST_ATTACK);
    // A free corps stands ready in Paris, so the missing order below comes from the refusal and
    // not from a lack of troops.
    corps(1, MAJOR_FRANCE, kParis, 10);
    ai_answer_requests(plan);
    // The whole log is compared, so the refusal has to be the only line: no forces are counted for
    // a request that is turned down.
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"12. Refusing Frivolous Request To Attack Rumelia"});
    EXPECT_EQ(unit_info[1].intercept_mode, -1);
}

TEST_F(AiRequestGoals, ARequestWhereTheNationCanNeitherSupplyNorForageGivesNoLine)
{
    ainfo[306].forage = 1;
    request(306, AI_REQUEST_ATTACK);
    corps(1, MAJOR_FRANCE, kParis, 10);
    corps(2, MAJOR_PRUSSIA, 306, 4);
    ai_answer_requests(plan);
    // Unlike a refused request, this one leaves no trace in the log, so an empty log is the
    // expected answer and not a sign that the step did not run.
    EXPECT_TRUE(debug_log_lines().empty());
    EXPECT_EQ(unit_info[1].intercept_mode, -1);
}

// Ten Prussian factors in the area to defend and nothing of France's near
// enough: the defence is given up in the words of an attack, and the area
// before it is prepared instead.
TEST_F(AiRequestGoals, ADefenceRequestThatCannotBeMetIsAbortedAsAnAttack)
{
    request(308, AI_REQUEST_DEFEND);
    corps(2, MAJOR_PRUSSIA, 308, 10);
    ai_answer_requests(plan);
    expect_golden("ai/golden/request_defence_aborted.txt", debug_log_lines());
    EXPECT_EQ(plan.committed_areas[308], 0);
}

// An area with no neighbours has no area before it to prepare: the last
// line is written without a blank after its colon.
TEST_F(AiRequestGoals, ARequestWithNoAreaBeforeItIsGivenUp)
{
    constexpr int kIsland = 330;
    // The area is created without being linked to the road, which is what leaves it with no
    // neighbours. Its forage is ample, so the request passes the supply check and reaches the
    // counting of forces.
    s.land_area(kIsland, "Rugen", MAJOR_PRUSSIA, 3).forage = 5;
    request(kIsland, AI_REQUEST_ATTACK);
    corps(2, MAJOR_PRUSSIA, kIsland, 3);
    ai_answer_requests(plan);
    // The 3 factors needed match the Prussian corps on the island, and with no French corps on the
    // map 0 are assigned. The first attempt fails, the search for a closer area finds none, and
    // the request is dropped.
    const std::vector<std::string> expected{
        "12. Answering Request To Attack Rugen (3 Factors Needed, 0 Factors Assigned)",
        "12. Cannot Muster Enough Forces, Aborting Attack: Rugen",
        "12. Cannot Reach Rugen. Looking For Closer Area...",
        "12. Cannot Muster Enough Forces, Aborting Attack:Rugen",
    };
    EXPECT_EQ(debug_log_lines(), expected);
}

TEST_F(AiRequestGoals, AnAnsweredRequestCommitsItsArea)
{
    request(303, AI_REQUEST_ATTACK);
    corps(1, MAJOR_FRANCE, kBorder, 10);
    corps(2, MAJOR_PRUSSIA, 303, 2);
    ai_answer_requests(plan);
    const std::vector<std::string>& lines = debug_log_lines();
    // The corps goes as a whole: 2 factors are needed against the Prussian 2, and the 10 of I
    // Corps are assigned.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "12. Answering Request To Attack Prussia 303 (2 Factors Needed, 10 Factors Assigned)"),
              lines.end());
    EXPECT_EQ(plan.committed_areas[303], 1);
    // A corps that has been given a goal holds the number of the target area in intercept_mode.
    EXPECT_EQ(unit_info[1].intercept_mode, 303);
}

// One ordered pair: the nation asked to act and the owner of the area it would act in. The order
// matters, since France against Turkey is refused while Russia against Turkey is not.
struct FrivolousCase {
    const char* name;
    int nation;
    int owner;
    bool westphalia_free;  ///< France holds nation 63 as a free state
    bool refused;
};

class AiFrivolousRequests : public ContextTest, public ::testing::WithParamInterface<FrivolousCase> {};

TEST_P(AiFrivolousRequests, PairsWithNoWarBetweenThemAreRefused)
{
    const FrivolousCase& c = GetParam();
    // This fixture derives from ContextTest directly and has no builder of its own, so each case
    // makes one.
    ScenarioBuilder s;
    s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    s.nation(kWestphalia, "Westphalia", NATION_KIND_CREATABLE);
    // Only France's side of the relation is set. Cases without it leave Westphalia as the builder
    // made it.
    if (c.westphalia_free) nation_info[MAJOR_FRANCE].relation[kWestphalia] = RELATION_FREE_STATE;
    EXPECT_EQ(ai_request_is_frivolous(c.nation, c.owner), c.refused);
}

// Most pairs are settled by the two nations alone. Russia's request against Austria is refused
// here with Westphalia a free state of France, while the one against Prussia passes without it.
// Owner 40 stands for the minors.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiFrivolousRequests,
    ::testing::Values(FrivolousCase{"FranceAgainstTurkey", MAJOR_FRANCE, MAJOR_TURKEY, false, true},
                      FrivolousCase{"BritainAgainstRussia", MAJOR_GREAT_BRITAIN, MAJOR_RUSSIA, false, true},
                      FrivolousCase{"AustriaAgainstSpain", MAJOR_AUSTRIA, MAJOR_SPAIN, false, true},
                      FrivolousCase{"TurkeyAgainstPrussia", MAJOR_TURKEY, MAJOR_PRUSSIA, false, true},
                      FrivolousCase{"FranceAgainstPrussiaIsMeant", MAJOR_FRANCE, MAJOR_PRUSSIA, false, false},
                      FrivolousCase{"RussiaAgainstTurkeyIsMeant", MAJOR_RUSSIA, MAJOR_TURKEY, false, false},
                      FrivolousCase{"RussiaAgainstAustriaWhileWestphaliaIsFree", MAJOR_RUSSIA, MAJOR_AUSTRIA, true,
                                    true},
                      FrivolousCase{"RussiaAgainstPrussiaOtherwise", MAJOR_RUSSIA, MAJOR_PRUSSIA, false, false},
                      FrivolousCase{"AMinorsAreaIsNeverFrivolous", MAJOR_FRANCE, 40, false, false}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// One ordered pair with the year, and whether the nation may keep an invasion point against the
// target.
struct EligibilityCase {
    const char* name;
    int nation;
    int target;
    int year;
    bool taken;
};

class AiInvasionPointPairs : public ContextTest, public ::testing::WithParamInterface<EligibilityCase> {};

TEST_P(AiInvasionPointPairs, OnlyTheScenariosPairsMoveToInvasionPoints)
{
    const EligibilityCase& c = GetParam();
    ScenarioBuilder s;
    for (int major = 0; major < kMajorPowerCount; ++major) s.nation(major, "Major", NATION_KIND_MAJOR);
    // Nation numbers below kMajorPowerCount are the majors. A major target was already made by the
    // loop and is set up again under another name; a minor one is made here for the first time.
    s.nation(c.target, "Target", c.target < kMajorPowerCount ? NATION_KIND_MAJOR : NATION_KIND_MINOR);
    game_state.year = c.year;
    EXPECT_EQ(ai_takes_invasion_point(c.nation, c.target), c.taken);
}

// The year decides between France and Russia, with the change falling between 1809 and 1810.
// Minors are open to France in general, as number 20 shows, but two have their own lists: 41 is
// closed to France and open to Turkey, 35 closed to Turkey and open to Russia.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiInvasionPointPairs,
    ::testing::Values(EligibilityCase{"FranceAgainstRussiaIsIgnoredBefore1810", MAJOR_FRANCE, MAJOR_RUSSIA, 1809, false},
                      EligibilityCase{"FranceAgainstRussiaFrom1810", MAJOR_FRANCE, MAJOR_RUSSIA, 1810, true},
                      EligibilityCase{"RussiaAgainstFranceFrom1810", MAJOR_RUSSIA, MAJOR_FRANCE, 1810, true},
                      EligibilityCase{"NobodyAgainstBritain", MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, 1810, false},
                      EligibilityCase{"BritainNowhere", MAJOR_GREAT_BRITAIN, MAJOR_FRANCE, 1810, false},
                      EligibilityCase{"SpainNotAgainstAustria", MAJOR_SPAIN, MAJOR_AUSTRIA, 1810, false},
                      EligibilityCase{"AnyMinorForFrance", MAJOR_FRANCE, kSaxony, 1806, true},
                      EligibilityCase{"BarbaryOnlyForSpainAndTurkey", MAJOR_FRANCE, 41, 1806, false},
                      EligibilityCase{"BarbaryForTurkey", MAJOR_TURKEY, 41, 1806, true},
                      EligibilityCase{"PersiaOnlyForRussia", MAJOR_TURKEY, 35, 1806, false},
                      EligibilityCase{"PersiaForRussia", MAJOR_RUSSIA, 35, 1806, true}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// A pair, the year and the wars around it, with the number of corps factors that should go to the
// invasion point.
struct WeightCase {
    const char* name;
    int nation;
    int target;
    int year;
    std::vector<std::pair<int, int>> wars;  ///< pairs at war
    // Strength of an Austrian corps to set beside Prussia, which never gets one; 0 leaves Austria
    // without a corps too.
    int austrian_factors;
    int weight;  ///< of 100 corps factors
};

class AiInvasionPointWeights : public ContextTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(AiInvasionPointWeights, TheShareOfTheCorpsFactorsFollowsThePairAndItsWars)
{
    const WeightCase& c = GetParam();
    ScenarioBuilder s;
    add_french_classes(s);
    for (int major = 0; major < kMajorPowerCount; ++major) s.nation(major, "Major", NATION_KIND_MAJOR);
    s.land_area(10, "Home", c.nation, 1);
    s.land_area(11, "Vienna", MAJOR_AUSTRIA, 2);
    // With exactly 100 infantry in the nation's only corps, the weight returned can be read as a
    // percentage.
    set_factor(s.unit(1, "Corps", c.nation, kCorpsClass, 10, AREALOC_FIELD_FIRST), FACTOR_INFANTRY, 100, 100);
    // The cases where Austria itself is the nation leave this at 0; otherwise it would get a
    // second corps on top of its 100 factors.
    if (c.austrian_factors > 0)
        set_factor(s.unit(2, "Corps", MAJOR_AUSTRIA, kCorpsClass, 11, AREALOC_FIELD_FIRST), FACTOR_INFANTRY,
                   c.austrian_factors, c.austrian_factors);
    for (const auto& [a, b] : c.wars) set_at_war(a, b);
    game_state.year = c.year;
    EXPECT_EQ(ai_invasion_point_weight(c.nation, c.target), c.weight);
}

// Each further war thins the share: France sends 90 against Prussia alone, 69 with Spain also at
// war, 59 with Austria, and 40 with both. A share of 0 is possible for a pair that may have an
// invasion point: France against Russia in 1811 gives 75, but nothing while Austria is at war with
// France.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiInvasionPointWeights,
    ::testing::Values(
        WeightCase{"FranceAgainstAQuietSpain", MAJOR_FRANCE, MAJOR_SPAIN, 1808, {}, 0, 33},
        WeightCase{"FranceAgainstSpainWhileAtWarWithAustria", MAJOR_FRANCE, MAJOR_SPAIN, 1808,
                   {{MAJOR_FRANCE, MAJOR_AUSTRIA}}, 0, 20},
        WeightCase{"FranceAgainstPrussiaAlone", MAJOR_FRANCE, MAJOR_PRUSSIA, 1808, {}, 0, 90},
        WeightCase{"FranceAgainstPrussiaWhileInSpain", MAJOR_FRANCE, MAJOR_PRUSSIA, 1808,
                   {{MAJOR_FRANCE, MAJOR_SPAIN}}, 0, 69},  // 0.7 lies just below 0.7
        // Prussia (no corps) is weaker than Austria's 10. The shares are
        // double values, so 0.7, 0.6 and 0.3 of 100 truncate to 69, 59, 29.
        WeightCase{"FranceAgainstTheWeakerPrussiaBesideAustria", MAJOR_FRANCE, MAJOR_PRUSSIA, 1808,
                   {{MAJOR_FRANCE, MAJOR_AUSTRIA}}, 10, 59},
        WeightCase{"FranceAgainstTheStrongerAustriaBesidePrussia", MAJOR_FRANCE, MAJOR_AUSTRIA, 1808,
                   {{MAJOR_FRANCE, MAJOR_PRUSSIA}}, 10, 29},
        WeightCase{"FranceAgainstPrussiaOnThreeFronts", MAJOR_FRANCE, MAJOR_PRUSSIA, 1808,
                   {{MAJOR_FRANCE, MAJOR_SPAIN}, {MAJOR_FRANCE, MAJOR_AUSTRIA}}, 10, 40},
        WeightCase{"FranceHoldsBackFromRussiaWhileAtWarWithAustria", MAJOR_FRANCE, MAJOR_RUSSIA, 1811,
                   {{MAJOR_FRANCE, MAJOR_AUSTRIA}}, 0, 0},
        WeightCase{"FranceAgainstRussia", MAJOR_FRANCE, MAJOR_RUSSIA, 1811, {}, 0, 75},
        WeightCase{"SpainAgainstFranceLate", MAJOR_SPAIN, MAJOR_FRANCE, 1813, {}, 0, 75},
        WeightCase{"PrussiaAgainstFranceEarly", MAJOR_PRUSSIA, MAJOR_FRANCE, 1812, {}, 0, 75},
        WeightCase{"TurkeyAgainstRussiaWhileAtWarWithAustria", MAJOR_TURKEY, MAJOR_RUSSIA, 1808,
                   {{MAJOR_TURKEY, MAJOR_AUSTRIA}}, 0, 50},
        WeightCase{"RussiaAgainstTurkeyWhileAtWarWithFrance", MAJOR_RUSSIA, MAJOR_TURKEY, 1808,
                   {{MAJOR_RUSSIA, MAJOR_FRANCE}}, 0, 33},
        WeightCase{"AustriaAgainstAQuietTurkey", MAJOR_AUSTRIA, MAJOR_TURKEY, 1808, {}, 0, 66},
        WeightCase{"AustriaAgainstPrussia", MAJOR_AUSTRIA, MAJOR_PRUSSIA, 1808, {}, 0, 33}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// France keeps an invasion point against Saxony in Prussia's area 304, far
// enough from Paris for a muster; Saxony has nothing in reinforcement.
TEST_F(AiRequestGoals, AMinorTargetWithoutReinforcementsDueGetsOneFactorSent)
{
    s.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
    // The table is indexed by the target nation and holds the area where the troops gather, which
    // need not belong to the target.
    ai_nation[MAJOR_FRANCE].invasion_base[kSaxony] = 304;
    corps(1, MAJOR_FRANCE, kParis, 4);
    ai_invasion_point_goals(plan);
    EXPECT_EQ(status_line().text, "France Playing Land Moves... Redeployments");
    const std::vector<std::string>& lines = debug_log_lines();
    // Saxony has no units and none due, yet the need is put at 1 and not 0, which is enough to set
    // the corps moving. It marches whole, so all 4 of its factors are assigned.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "13. Moving 4 Factors To Saxony Invasion Point (Prussia 304) (1 Factors Needed, 4 Factors "
                        "Assigned)"),
              lines.end());
    EXPECT_EQ(plan.committed_areas[304], 1);
}

// The same position as in the test before, where a corps was sent, so each of the two conditions
// has to be what holds it back.
TEST_F(AiRequestGoals, NoInvasionPointIsMannedWithoutTheUpperHandOrInAnEmergency)
{
    s.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
    ai_nation[MAJOR_FRANCE].invasion_base[kSaxony] = 304;
    corps(1, MAJOR_FRANCE, kParis, 4);
    plan.strategic_ratio = 0;
    ai_invasion_point_goals(plan);
    // The ratio is restored so that the emergency is the only obstacle in the second call. The log
    // is checked once, after both calls, and must have stayed empty through them.
    plan.strategic_ratio = 1;
    plan.defence_emergency = 1;
    ai_invasion_point_goals(plan);
    EXPECT_TRUE(debug_log_lines().empty());
    EXPECT_EQ(unit_info[1].intercept_mode, -1);
}

}  // namespace
}  // namespace ardensk
