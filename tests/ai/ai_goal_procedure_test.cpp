// How a land goal judges one target: the force ratio and odds by the
// seat's level, the need at a preparation area, the supply surcharge, the
// attack's fall-back with its log lines, the rival distance filter and
// France's lift of its strategic ratio.
#include <gtest/gtest.h>

#include <string>

#include "ai/land/goal_procedure.h"
#include "ai/land/target_filters.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "support/golden_text.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Tests the sums and decisions behind a land goal, from plain arithmetic up to the whole
// procedure. The first groups pass numbers to the odds and need functions without any map. The
// later ones mostly share a fixture in which France and Prussia are at war and Berlin has no
// neighbours, so an attack that falls short finds no area to prepare from. The plan carries state
// from call to call: a committed area makes the procedure skip its target, and the ratio lift
// rewrites the plan's strategic ratio.
struct OddsCase {
    const char* name;
    int seat_type;
    int strategic_ratio;
    float level_multiplier;
    int assigned;
    int needed;
    int enemy_here;
    int enemy_reach;
    int ratio;
    int odds;
    bool holds;
};

class AiAttackJudgement : public ::testing::TestWithParam<OddsCase> {};

TEST_P(AiAttackJudgement, TheSeatsLevelCountsTheAssignedFactorsAndLongOddsRefuseTheAttack)
{
    const OddsCase& c = GetParam();
    AiAttackOdds odds;
    odds.assigned = c.assigned;
    odds.needed = c.needed;
    odds.enemy_here = c.enemy_here;
    odds.enemy_reach = c.enemy_reach;
    odds.strategic_ratio = c.strategic_ratio;
    odds.level_multiplier = c.level_multiplier;
    odds.seat_type = c.seat_type;
    // In the table the ratio is 1 when the assigned factors, after the level terms, reach the
    // need, and -1 when they fall short.
    EXPECT_EQ(ai_attack_force_ratio(odds), c.ratio);
    EXPECT_EQ(ai_attack_odds(odds), c.odds);
    // Both measures must pass. The hard seat's ten against twelve is refused for its ratio of -1
    // although the odds are 1, and the rows with three factors are refused for odds of 3 although
    // the ratio is 1.
    EXPECT_EQ(ai_attack_holds(odds), c.holds);
}

// Enemies within reach weigh a third: 9 + 6 / 3 = 11. Divided by 4 that truncates to 2 and the
// attack holds; divided by 3 it truncates to 3 and the attack is refused. A hard seat's 3 x 1.2 =
// 3.6 does not help, since 11 / 3.6 still truncates to 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiAttackJudgement,
    ::testing::Values(
        // trunc(9 x 1.2) = 10 against 10.
        OddsCase{"HardNineAgainstTen", PLAYER_TYPE_HARD_AI, 1, 1.05f, 9, 10, 0, 0, 1, 1, true},
        // 10 x 1.2 in extended precision lies just below 12.
        OddsCase{"HardTenAgainstTwelve", PLAYER_TYPE_HARD_AI, 1, 1.05f, 10, 12, 0, 0, -1, 1, false},
        // Without the upper hand: trunc(11 x 1.1) = 12 against trunc(10 x 1.1f) = 11.
        OddsCase{"MediumWithoutTheUpperHand", PLAYER_TYPE_MED_AI, 0, 1.1f, 11, 10, 0, 0, 1, 1, true},
        OddsCase{"HumanSeatTakesNoLevelTerms", PLAYER_TYPE_HUMAN, 0, 1.1f, 9, 10, 0, 0, -1, 1, false},
        // (9 + 6 / 3) / 4 = 2.
        OddsCase{"NineAndSixInReachAgainstFour", PLAYER_TYPE_EASY_AI, 1, 1.15f, 4, 4, 9, 6, 1, 2, true},
        OddsCase{"NineAndSixInReachAgainstThree", PLAYER_TYPE_EASY_AI, 1, 1.15f, 3, 3, 9, 6, 1, 3, false},
        OddsCase{"HardCountsItsThreeAsMoreButNotEnough", PLAYER_TYPE_HARD_AI, 1, 1.05f, 3, 3, 9, 6, 1, 3, false},
        OddsCase{"NoEnemyGivesEvenOdds", PLAYER_TYPE_HARD_AI, 1, 1.05f, 5, 5, 0, 0, 1, 1, true}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(AiGoalNeeds, APreparationAreaNeedsEightyFivePercentAndAtLeastOneAgainstAnyEnemy)
{
    // 12 x 0.85 = 10.2, cut to 10.
    EXPECT_EQ(ai_prep_need(12, 12), 10);
    EXPECT_EQ(ai_prep_need(1, 1), 1) << "trunc(1 x 0.85) = 0 is raised to 1";
    EXPECT_EQ(ai_prep_need(0, 0), 0) << "nothing to face, nothing needed";
}

TEST(AiGoalNeeds, AnUnsuppliedTargetNeedsAQuarterMore)
{
    EXPECT_EQ(ai_attack_need(10, 1.05f, false), 10) << "10 x 1.05f lies just below 10.5";
    // The result is cut before the quarter is added: 10.49 becomes 10, and 10 x 1.25 = 12.5
    // becomes 12. Carrying the fraction along would give 13.1 and so 13.
    EXPECT_EQ(ai_attack_need(10, 1.05f, true), 12);
    // The float 1.15f lies slightly below 1.15, so the product is just under 23 and is cut to 22.
    // Rounding it to a float before the cut would give 23.
    EXPECT_EQ(ai_attack_need(20, 1.15f, false), 22);
}

constexpr int kParis = 10;
constexpr int kBerlin = 14;
constexpr int kAttackGoal = 6;
constexpr AiGoalTexts kAttackTexts{"6", "Moving To Attack Enemy At:", "Attack", "Cannot Find Prep Area For"};

// France and Prussia at war; Berlin stands alone, without neighbours, so
// no preparation area lies next to it.
class AiGoalProcedure : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.land_area(kBerlin, "Berlin", MAJOR_PRUSSIA, 4);
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        nation_info[MAJOR_PRUSSIA].capital_area = kBerlin;
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HARD_AI;
        plan.nation = MAJOR_FRANCE;
        plan.level_multiplier = 1.05f;
        plan.strategic_ratio = 1;
        // Drops whatever the set-up may have logged, so that the log checks see only lines written
        // by the goal under test.
        clear_debug_log();
    }

    // Current and maximum infantry are the same, so these corps are at full strength.
    void corps(int unit, int nation, int area, int infantry)
    {
        COUNTER& u = s.unit(unit, "Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(u, FACTOR_INFANTRY, infantry, infantry);
    }

    // Returns a new goal by value, so nothing one call does to it can reach the next. Fields not
    // set here keep the defaults of the type.
    AiAttackGoal attack_on_berlin(int base) const
    {
        AiAttackGoal attack;
        attack.goal = kAttackGoal;
        attack.texts = kAttackTexts;
        attack.area = kBerlin;
        attack.theatre = MAJOR_PRUSSIA;
        attack.base = base;
        return attack;
    }

    // Kept across calls within one test, so a test that calls the procedure twice must reset what
    // it changed. The framework builds a new fixture, and with it a new plan, for each test.
    AiLandPlan plan;
};

struct SupplyCase {
    const char* name;
    int forage;
    bool attackable;
    bool surcharge;
};

class AiTargetSupplyTest : public AiGoalProcedure, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(AiTargetSupplyTest, ATargetWithoutASupplySourceLivesOnItsForage)
{
    const SupplyCase& c = GetParam();
    ainfo[kBerlin].forage = static_cast<std::int8_t>(c.forage);
    const AiTargetSupply supply = ai_target_supply(MAJOR_FRANCE, kBerlin);
    EXPECT_EQ(supply.attackable, c.attackable);
    EXPECT_EQ(supply.surcharge, c.surcharge);
}

// Forage 4 is enough by itself, 3 and 2 still allow the attack at a higher need, and 1 rules it
// out. The surcharge stays set in that last row, so it says nothing about whether the target may
// be attacked.
INSTANTIATE_TEST_SUITE_P(Cases, AiTargetSupplyTest,
                         ::testing::Values(SupplyCase{"ForageFourCostsNothingMore", 4, true, false},
                                           SupplyCase{"ForageThreeNeedsAQuarterMore", 3, true, true},
                                           SupplyCase{"ForageTwoIsStillAttacked", 2, true, true},
                                           SupplyCase{"ForageOneIsNotAttacked", 1, false, true}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Nothing reaches Berlin and no area next to it can be prepared: the attack
// is given up with the goal's own words.
TEST_F(AiGoalProcedure, AnAttackThatGetsTooLittleLooksForACloserAreaAndGivesUp)
{
    // With forage 4 the target is attackable without a surcharge, so the failure below comes from
    // missing forces and not from supply.
    ainfo[kBerlin].forage = 4;
    corps(2, MAJOR_PRUSSIA, kBerlin, 12);
    EXPECT_EQ(goal_procedure(plan, attack_on_berlin(12)), AiGoalOutcome::failed);
    expect_golden("ai/golden/goal_procedure_fallback.txt", debug_log_lines());
    // A failed attack must leave no trace on its target: a mark left here would make later goals
    // pass Berlin over, as the next test shows.
    EXPECT_EQ(plan.committed_areas[kBerlin], 0);
    EXPECT_EQ(ainfo[kBerlin].battle_pending, 0);
}

TEST_F(AiGoalProcedure, ACommittedOrStarvingTargetIsPassedOverInSilence)
{
    ainfo[kBerlin].forage = 4;
    plan.committed_areas[kBerlin] = 1;
    EXPECT_EQ(goal_procedure(plan, attack_on_berlin(12)), AiGoalOutcome::skipped);
    // Lifts the first obstacle before setting the second, so that the low forage alone has to
    // cause the second skip.
    plan.committed_areas[kBerlin] = 0;
    ainfo[kBerlin].forage = 1;
    EXPECT_EQ(goal_procedure(plan, attack_on_berlin(12)), AiGoalOutcome::skipped);
    // Silence separates a skipped target from a failed one, which does write log lines.
    EXPECT_TRUE(debug_log_lines().empty());
}

struct RivalCase {
    const char* name;
    int nation;
    int owner;
    int area;  ///< the candidate, in the row of the two capitals
    bool at_war;
    bool considered;
};

// The nation's capital at area 31, the owner's at area 35 (480 apart): the
// owner's areas count up to 528 from the nation's capital.
class AiRivalDistance : public ContextTest, public ::testing::WithParamInterface<RivalCase> {
protected:
    ScenarioBuilder s;
};

TEST_P(AiRivalDistance, ARivalsAreaBeyondItsCapitalIsLeftAlone)
{
    const RivalCase& c = GetParam();
    s.nation(c.nation, "Nation", NATION_KIND_MAJOR);
    s.nation(c.owner, "Owner", NATION_KIND_MAJOR);
    s.land_area(31, "Home", c.nation, 1);
    // The limit of 528 is the 480 between the capitals plus a tenth. Area 35, the rival's capital,
    // therefore lies within it, while 36 and 37 are expected to lie beyond.
    for (int area = 35; area <= 37; ++area) s.land_area(area, "Rival", c.owner, 2);
    nation_info[c.nation].capital_area = 31;
    nation_info[c.owner].capital_area = 35;
    // The filter works only in war; the row at peace uses the same area 36 that France must leave
    // alone once at war.
    if (c.at_war) set_at_war(c.nation, c.owner);
    EXPECT_EQ(rival_distance_filter(c.nation, c.area), c.considered);
}

// The outcome depends on who attacks whom. Russia's land beyond its capital is closed to Prussia
// but open to Spain, and France is held back against Prussia but not against Britain.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiRivalDistance,
    ::testing::Values(RivalCase{"FranceTakesPrussiasCapital", MAJOR_FRANCE, MAJOR_PRUSSIA, 35, true, true},
                      RivalCase{"FranceLeavesWhatLiesBeyondIt", MAJOR_FRANCE, MAJOR_PRUSSIA, 36, true, false},
                      RivalCase{"AtPeaceNothingIsFiltered", MAJOR_FRANCE, MAJOR_PRUSSIA, 36, false, true},
                      RivalCase{"FranceIsNotHeldBackAgainstBritain", MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, 37, true,
                                true},
                      RivalCase{"BritainIsHeldBackNowhere", MAJOR_GREAT_BRITAIN, MAJOR_FRANCE, 37, true, true},
                      RivalCase{"SpainAgainstTurkey", MAJOR_SPAIN, MAJOR_TURKEY, 36, true, false},
                      RivalCase{"SpainNotAgainstRussia", MAJOR_SPAIN, MAJOR_RUSSIA, 36, true, true},
                      RivalCase{"PrussiaAgainstRussia", MAJOR_PRUSSIA, MAJOR_RUSSIA, 37, true, false},
                      RivalCase{"TurkeyNotAgainstFrance", MAJOR_TURKEY, MAJOR_FRANCE, 37, true, true},
                      RivalCase{"RussiaAgainstAustria", MAJOR_RUSSIA, MAJOR_AUSTRIA, 36, true, false},
                      RivalCase{"AustriaAgainstSpain", MAJOR_AUSTRIA, MAJOR_SPAIN, 36, true, false}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// Holds the ratio before and after the call, so a row with equal figures expects no change.
struct LiftCase {
    const char* name;
    int rival;
    bool at_war;
    int rival_factors;
    int controller;  ///< of the candidate area
    bool by_controlling_power;
    int strategic_ratio;
    int lifted;
};

// France's corps of 20 factors against a rival's corps; the candidate is
// Berlin under the case's controller (nation 40 is a satellite of the rival).
class AiFranceRatioLift : public AiGoalProcedure, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(AiFranceRatioLift, FranceWithoutTheUpperHandStillAttacksAWeakerPrussiaOrAustria)
{
    const LiftCase& c = GetParam();
    s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
    // Undoes the fixture's war on France's side, so that a row is at war only if it says so.
    // Without this the row with Prussia at peace would run in a war.
    nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL;
    if (c.at_war) set_at_war(MAJOR_FRANCE, c.rival);
    // Makes nation 40 the rival's satellite in each row, though it matters only where that nation
    // controls the candidate area.
    nation_info[kBavaria].relation[c.rival] = RELATION_CONQUERED;
    corps(1, MAJOR_FRANCE, kParis, 20);
    corps(2, c.rival, kBerlin, c.rival_factors);
    ainfo[kBerlin].controller = static_cast<std::int8_t>(c.controller);
    plan.strategic_ratio = c.strategic_ratio;
    // The last argument decides how the controller is read: false compares the controlling nation
    // itself with the rival, true looks through a satellite to its master.
    france_ratio_lift(plan, kBerlin, c.by_controlling_power);
    EXPECT_EQ(plan.strategic_ratio, c.lifted);
}

// France's 20 factors against 10 lift the ratio from 0 to 1, while 20 against 20 leave it at 0. A
// ratio already at 2 stays there, so the lift must not pull a better value down to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiFranceRatioLift,
    ::testing::Values(LiftCase{"AWeakerPrussia", MAJOR_PRUSSIA, true, 10, MAJOR_PRUSSIA, false, 0, 1},
                      LiftCase{"AWeakerAustria", MAJOR_AUSTRIA, true, 10, MAJOR_AUSTRIA, false, 0, 1},
                      LiftCase{"PrussiaAtPeace", MAJOR_PRUSSIA, false, 10, MAJOR_PRUSSIA, false, 0, 0},
                      LiftCase{"PrussiaAsStrong", MAJOR_PRUSSIA, true, 20, MAJOR_PRUSSIA, false, 0, 0},
                      LiftCase{"AnAreaPrussiaDoesNotControl", MAJOR_PRUSSIA, true, 10, MAJOR_FRANCE, false, 0, 0},
                      LiftCase{"ASatelliteAreaCountsOnlyByItsMaster", MAJOR_PRUSSIA, true, 10, kBavaria, false, 0,
                               0},
                      LiftCase{"BelongingToPrussiasSatellite", MAJOR_PRUSSIA, true, 10, kBavaria, true, 0, 1},
                      LiftCase{"AnUpperHandIsKept", MAJOR_PRUSSIA, true, 10, MAJOR_PRUSSIA, false, 2, 2}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
