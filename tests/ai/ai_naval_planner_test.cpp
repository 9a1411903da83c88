// The computer's naval move phase: its header and abort, France's land
// situation by its seat's level, the balance that picks the sequence of
// steps, and the threat table that leaves ports of friends and neutrals out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/naval/naval_plan.h"
#include "ai/naval/naval_planner.h"
#include "ai/naval/naval_tables.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kFarSea = 30;  ///< a sea joined to nothing, where a fleet has no route
constexpr int kDenmark = 33;
constexpr int kKattegat = 697;

// The small map of France, Britain and Prussia in June 1806, France's seat
// a Medium computer, the dice seeded and the log empty.
class AiNavalPlanner : public ContextTest {
protected:
    AiNavalPlanner()
    {
        build_held_in_summer(s);
        game_state.year = 1806;
        s.sea_area(kFarSea, "Far Sea");
        player_info[kFrance].type = PLAYER_TYPE_MED_AI;
        seed_dice(7);
        clear_debug_log();
    }

    COUNTER& fleet(int id, int nation, int area, int box, int heavy)
    {
        COUNTER& u = place(s, id, nation, kFleetClass, area, box, {{FACTOR_HEAVY_SHIPS, heavy}});
        u.movement = u.movement_points = 6;
        return u;
    }

    COUNTER& corps(int id, int nation, int area, int infantry)
    {
        return place(s, id, nation, kCorpsClass, area, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, infantry}});
    }

    static bool logged(const std::string& line)
    {
        const std::vector<std::string>& lines = debug_log_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    ScenarioBuilder s;
};

TEST_F(AiNavalPlanner, ANationWithoutFleetsLogsItsHeaderAndLandSituationAndAborts)
{
    corps(5, kFrance, kParis, 8);
    fleet(6, kBavaria, kFarSea, AREALOC_PORT, 4);  // a dependant's fleet is not France's own
    ai_play_naval_moves(kFrance);
    expect_golden("ai/golden/naval_planner_abort.txt", debug_log_lines());
}

// A French fleet that cannot reach Kent, where a British fleet of the same
// strength lies: the stronger navy's blockades are tried and fall short.
TEST_F(AiNavalPlanner, EqualStrengthsPlayTheStepsOfANavyAtLeastAsStrong)
{
    fleet(5, kFrance, kFarSea, AREALOC_PORT, 3);
    fleet(6, kBritain, kKent, AREALOC_PORT, 3);
    ai_play_naval_moves(kFrance);
    expect_golden("ai/golden/naval_planner_equal_strength.txt", debug_log_lines());
}

TEST_F(AiNavalPlanner, AWeakerNavyTriesNoBlockade)
{
    fleet(5, kFrance, kFarSea, AREALOC_PORT, 2);
    fleet(6, kBritain, kKent, AREALOC_PORT, 3);
    ai_play_naval_moves(kFrance);
    EXPECT_TRUE(logged("France Total Enemy Naval Strength = 6"));
    EXPECT_FALSE(logged("Insufficient France Forces To Blockade Kent"));
}

struct SituationCase {
    const char* name;
    int seat_type;  ///< of seat 0, whose level France's ratios are discounted by
    int french;
    const char* strategic;
};

class AiNavalSituation : public AiNavalPlanner, public ::testing::WithParamInterface<SituationCase> {};

// French corps in Paris against 10 British factors in London.
TEST_P(AiNavalSituation, FranceDiscountsItsLandRatioByItsSeatsLevelInSinglePrecision)
{
    const SituationCase& c = GetParam();
    player_info[kFrance].type = static_cast<std::int8_t>(c.seat_type);
    corps(5, kFrance, kParis, c.french);
    corps(6, kBritain, kLondon, 10);
    ai_play_naval_moves(kFrance);
    EXPECT_TRUE(logged(c.strategic)) << c.strategic;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiNavalSituation,
    ::testing::Values(SituationCase{"EasyTwelveAgainstTen", PLAYER_TYPE_EASY_AI, 12, "Strategic Situation < 1:1"},
                      SituationCase{"EasyThirteenAgainstTen", PLAYER_TYPE_EASY_AI, 13, "Strategic Situation > 1:1"},
                      SituationCase{"HumanSeatTwelveAgainstTen", PLAYER_TYPE_HUMAN, 12, "Strategic Situation > 1:1"},
                      SituationCase{"HardTwentyFourAgainstTen", PLAYER_TYPE_HARD_AI, 24, "Strategic Situation > 2:1"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

struct PortCase {
    const char* name;
    int holder_relation;  ///< Prussia's relation toward France, both ways
    int threat;
    int enemy_port;
};

class AiNavalThreatTable : public AiNavalPlanner, public ::testing::WithParamInterface<PortCase> {};

// A British fleet in a Prussian port: it shows only while Prussia, which
// holds the city, is at war with France.
TEST_P(AiNavalThreatTable, APortShowsItsThreatOnlyWhileItsHolderIsAtWarWithTheNation)
{
    const PortCase& c = GetParam();
    constexpr int kStettin = 18;
    s.land_area(kStettin, "Stettin", kPrussia, kProvincePrussia).port = PORT_MEDIUM;
    ainfo[kStettin].city_controller = kPrussia;
    relate(kFrance, kPrussia, c.holder_relation);
    fleet(6, kBritain, kStettin, AREALOC_PORT, 2);
    AiNavalPlan plan;
    plan.nation = kFrance;
    ai_fill_naval_tables(plan);
    EXPECT_EQ(plan.threat[kStettin], c.threat);
    EXPECT_EQ(plan.enemy_port[kStettin], c.enemy_port);
    EXPECT_EQ(logged("<Area:Stettin Factors:4 Port:1 Guns:0>"), c.threat > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiNavalThreatTable,
                         ::testing::Values(PortCase{"HolderAtWar", RELATION_WAR, 4, 1},
                                           PortCase{"HolderNeutral", RELATION_NEUTRAL, 0, 0},
                                           PortCase{"HolderAllied", RELATION_ALLIED, 0, 0}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AiNavalPlanner, BritainSparesTheOpenWatersOfDenmarksFleetInTheFirstYear)
{
    s.nation(kDenmark, "Denmark", NATION_KIND_MINOR);
    relate(kBritain, kDenmark, RELATION_WAR);
    AINFO& sea = s.sea_area(kKattegat, "Kattegat");
    sea.nation = kDenmark;
    fleet(6, kDenmark, kKattegat, AREALOC_PORT, 2);
    AiNavalPlan plan;
    plan.nation = kBritain;
    game_state.year = 1805;
    ai_fill_naval_tables(plan);
    EXPECT_EQ(plan.threat[kKattegat], 0);
    game_state.year = 1806;
    ai_fill_naval_tables(plan);
    EXPECT_EQ(plan.threat[kKattegat], 4);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"<Area:Kattegat Factors:4 Port:0 Guns:0>"});
}

}  // namespace
}  // namespace ardensk
