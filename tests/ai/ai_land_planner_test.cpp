// The computer's land move phase: its log header, force counts and ratios
// for France on a Medium seat with 120 factors against Prussia's 100, the
// abort of a nation with no corps, and the ratios by the seat's level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ai/knowledge/land_force_ratios.h"
#include "ai/land/land_planner.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "support/golden_text.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Most tests here run the whole land move planner for one nation on a board of two distant areas
// and judge it by the debug log or by the units it leaves in the store. Seat type, forces and
// treasury are set before the call because the planner reads them from the store. Log lines are
// compared exactly, either one by one or as a whole against a golden file, so a change of wording
// breaks tests as surely as a change of ratio. The last group calls the level multipliers
// directly.
constexpr int kChampagne = 11;
constexpr int kBerlin = 14;

// France's ground with Prussia's Berlin far to the east, France and Prussia
// at war, in April 1806, with the dice seeded.
class AiLandPlanner : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.land_area(kBerlin, "Berlin", MAJOR_PRUSSIA, 4);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        game_state.year = 1806;
        game_state.month = 3;
        // Enough money to keep the supply warning out of tests that are not about it; the treasury
        // test sets its own amount.
        for (int major : {MAJOR_FRANCE, MAJOR_PRUSSIA}) nation_info[major].money = 100;
        // A fixed seed gives each run the same rolls, without which the golden logs could differ
        // from run to run.
        seed_dice(1);
        // Drops whatever the set-up logged, so that the golden comparison sees the planner's lines
        // alone.
        clear_debug_log();
    }

    // Maximum and current infantry are equal, so the corps is at full strength and the number
    // passed is what the planner can count.
    void corps(int unit, int nation, int area, int infantry)
    {
        COUNTER& u = s.unit(unit, "Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(u, FACTOR_INFANTRY, infantry, infantry);
    }

    // Compares whole lines, not parts of them: a line with the right ratio but one extra word does
    // not match.
    static bool logged(const std::string& line)
    {
        const std::vector<std::string>& lines = debug_log_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(AiLandPlanner, FranceOnAMediumSeatWithAHundredAndTwentyAgainstAHundredWeighsOneToOne)
{
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_MED_AI;
    // 120 to 100 is 1.2 before the seat's level is applied; the whole-number ratio expected from
    // it is 1:1.
    corps(1, MAJOR_FRANCE, kChampagne, 120);
    corps(2, MAJOR_PRUSSIA, kBerlin, 100);
    ai_land_move_planner(MAJOR_FRANCE);
    expect_golden("ai/golden/land_planner_france_medium.txt", debug_log_lines());
}

TEST_F(AiLandPlanner, ANationWithNoCorpsOnTheMapLogsItsCountsAndAborts)
{
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_MED_AI;
    // Prussia alone gets a corps. France is left with none, so the golden log should end after the
    // counts.
    corps(2, MAJOR_PRUSSIA, kBerlin, 100);
    ai_land_move_planner(MAJOR_FRANCE);
    expect_golden("ai/golden/land_planner_abort.txt", debug_log_lines());
}

// Supply from a depot costs money: with an empty treasury the nation gives
// up every offensive goal (S = 0) and says why; a single dollar pays.
TEST_F(AiLandPlanner, ANationThatCannotPayItsSupplyGivesUpTheOffensive)
{
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_MED_AI;
    corps(1, MAJOR_FRANCE, kChampagne, 120);
    corps(2, MAJOR_PRUSSIA, kBerlin, 100);
    give_city(kChampagne, 2).city_controller = MAJOR_FRANCE;  // a depot in a French city supplies
    s.unit(3, "Depot", MAJOR_FRANCE, kDepotClass, kChampagne, AREALOC_FIELD_FIRST);
    // Both runs use the same board. The log must be cleared between them, or the warning written
    // at 0 would still be found in the run with 1.
    for (int money : {0, 1}) {
        nation_info[MAJOR_FRANCE].money = money;
        clear_debug_log();
        ai_land_move_planner(MAJOR_FRANCE);
        EXPECT_EQ(logged("SUPPLY WARNING: CANNOT PAY TO ADVANCE!"), money == 0) << "money " << money;
        // France has the larger force, so a friendly ratio below 1:1 can come here from the empty
        // treasury and not from the corps.
        EXPECT_EQ(logged("Strategic Situation Friendly < 1:1, Enemy 0:1"), money == 0) << "money " << money;
    }
}

TEST_F(AiLandPlanner, EveryCorpsButTheSpecialUnitsStartsThePhaseFree)
{
    corps(1, MAJOR_FRANCE, kChampagne, 10);
    corps(2, MAJOR_FRANCE, kChampagne, 10);
    std::strcpy(unit_info[2].type_code, "11");  // a Cossack keeps its operation
    // Both corps get the same three order fields, none of them -1, so that a reset is visible and
    // the type code is what sets the two apart.
    for (int unit : {1, 2}) {
        unit_info[unit].order_target = MAJOR_PRUSSIA;
        unit_info[unit].intercept_mode = kBerlin;
        unit_info[unit].order_kind = 5;
    }
    ai_land_move_planner(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].order_target, -1);
    EXPECT_EQ(unit_info[1].intercept_mode, -1);
    EXPECT_EQ(unit_info[1].order_kind, -1);
    EXPECT_EQ(unit_info[2].order_kind, 5);
}

TEST_F(AiLandPlanner, ACapitalTakenFromAnEnemyGetsAGarrisonFromTheCorpsThere)
{
    // France controls the city while Berlin is still entered as Prussia's capital; the two
    // together make it a captured enemy capital.
    give_city(kBerlin, 3).city_controller = MAJOR_FRANCE;
    nation_info[MAJOR_PRUSSIA].capital_area = kBerlin;
    corps(1, MAJOR_FRANCE, kBerlin, 10);
    ai_land_move_planner(MAJOR_FRANCE);
    int garrisons = 0;
    // The planner picks the new garrison's unit number, so the test searches the units in use for
    // one of that kind in Berlin.
    for (int unit : unit_info.used_indices())
        if (unit_kind(unit) == UNIT_KIND_GARRISON && unit_info[unit].area == kBerlin) ++garrisons;
    EXPECT_EQ(garrisons, 1);
    EXPECT_LT(current(1, FACTOR_INFANTRY), 10) << "the garrison's factor came from the corps";
}

// own and enemy are infantry factors of a single corps on each side; the two strings are complete
// log lines.
struct SituationCase {
    const char* name;
    int seat_type;
    int own;
    int enemy;
    const char* strategic;
    const char* operational;
};

class AiLandSituation : public AiLandPlanner, public ::testing::WithParamInterface<SituationCase> {};

// Prussia's corps in Berlin against French corps in Champagne.
TEST_P(AiLandSituation, TheSeatsLevelScalesTheRatiosAndAnOutnumberedNationSeesLessThanOneToOne)
{
    const SituationCase& c = GetParam();
    player_info[MAJOR_PRUSSIA].type = static_cast<std::int8_t>(c.seat_type);
    corps(1, MAJOR_PRUSSIA, kBerlin, c.own);
    corps(2, MAJOR_FRANCE, kChampagne, c.enemy);
    ai_land_move_planner(MAJOR_PRUSSIA);
    EXPECT_TRUE(logged(c.strategic)) << c.strategic;
    EXPECT_TRUE(logged(c.operational)) << c.operational;
}

// At 20 to 1 the Hard seat reads 22, which is 20 times 1.1, while Easy and human seats read the
// plain 20. The enemy's 1 to 20 drops to 0:1. With 20 against 50 the own ratio is 0.4, logged as
// below 1:1, and the enemy's 2.5 loses its fraction and becomes 2:1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiLandSituation,
    ::testing::Values(SituationCase{"HardTwentyToOne", PLAYER_TYPE_HARD_AI, 20, 1,
                                    "Strategic Situation Friendly >= 22:1, Enemy 0:1", "Operational Situation >= 22:1"},
                      SituationCase{"EasyTwentyToOne", PLAYER_TYPE_EASY_AI, 20, 1,
                                    "Strategic Situation Friendly >= 20:1, Enemy 0:1", "Operational Situation >= 20:1"},
                      SituationCase{"HumanSeatTwentyToOne", PLAYER_TYPE_HUMAN, 20, 1,
                                    "Strategic Situation Friendly >= 20:1, Enemy 0:1", "Operational Situation >= 20:1"},
                      SituationCase{"EasyOutnumbered", PLAYER_TYPE_EASY_AI, 20, 50,
                                    "Strategic Situation Friendly < 1:1, Enemy 2:1", "Operational Situation < 1:1"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

struct NeedCase {
    const char* name;
    int nation;
    int seat_type;
    int year;
    int french_enemies;  ///< majors at war with France
    float multiplier;
};

class AiNeedMultiplier : public AiLandPlanner, public ::testing::WithParamInterface<NeedCase> {};

TEST_P(AiNeedMultiplier, TheLevelsAreReversedForNeedsAndRaisedForHardPressedFronts)
{
    const NeedCase& c = GetParam();
    game_state.year = c.year;
    // These wars come on top of the one with Prussia from the set-up, which remains even where the
    // count is 0.
    for (int major = 1; major <= c.french_enemies; ++major) {
        s.nation(major, "Major", NATION_KIND_MAJOR);
        set_at_war(MAJOR_FRANCE, major);
    }
    const float ratio = ai_ratio_level_multiplier(c.seat_type);
    // An exact comparison of floats. It holds because the raised values in the table are added in
    // double and then narrowed to float; writing them as plain literals could differ in the last
    // bit.
    EXPECT_EQ(ai_need_level_multiplier(c.nation, c.seat_type, ratio), c.multiplier);
}

// Needs run against the ratios: Easy gets 1.15, Medium 1.1, Hard 1.05 and a human seat 1. France's
// raise does not keep growing with its enemies: 0.05 at four, 0.1 at five, and none at six.
// Britain has its 0.1 in 1812 and is back at 1.1 in 1813.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiNeedMultiplier,
    ::testing::Values(NeedCase{"EasyPlansWithTheLargestMargin", MAJOR_PRUSSIA, PLAYER_TYPE_EASY_AI, 1810, 1, 1.15f},
                      NeedCase{"HardWithTheSmallest", MAJOR_PRUSSIA, PLAYER_TYPE_HARD_AI, 1810, 1, 1.05f},
                      NeedCase{"OtherSeatsPlanWithOne", MAJOR_PRUSSIA, PLAYER_TYPE_HUMAN, 1810, 1, 1.0f},
                      NeedCase{"FranceAgainstFour", MAJOR_FRANCE, PLAYER_TYPE_MED_AI, 1810, 4,
                               static_cast<float>(1.1f + 0.05)},
                      NeedCase{"FranceAgainstFive", MAJOR_FRANCE, PLAYER_TYPE_MED_AI, 1810, 5,
                               static_cast<float>(1.1f + 0.1)},
                      NeedCase{"FranceAgainstSix", MAJOR_FRANCE, PLAYER_TYPE_MED_AI, 1810, 6, 1.1f},
                      NeedCase{"BritainIn1812", MAJOR_GREAT_BRITAIN, PLAYER_TYPE_MED_AI, 1812, 0,
                               static_cast<float>(1.1f + 0.1)},
                      NeedCase{"BritainIn1813", MAJOR_GREAT_BRITAIN, PLAYER_TYPE_MED_AI, 1813, 0, 1.1f}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
