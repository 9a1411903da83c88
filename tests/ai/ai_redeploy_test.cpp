// The computer's redeployment carried out on the road from Paris to Berlin:
// France, on a Hard seat at war with Prussia, musters three quarters of its
// pool toward Berlin, asks again toward its depot on the road when that
// muster finds nobody, and keeps its army home while Paris is threatened.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ai/land/redeploy.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/phase_codes.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/nations/nation_codes.h"
#include "rules/areas/ai_routes.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/road_fixture.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace road_fixture;

constexpr int kDepotArea = 301;
constexpr int kSaxony = 50;
constexpr int kSaxonArea = 339;  // beside the road, 170 from Berlin

class AiRedeploy : public ContextTest {
protected:
    void SetUp() override
    {
        build_road(s, PLAYER_TYPE_HARD_AI);
        std::snprintf(ainfo[kBerlin].name, sizeof ainfo[kBerlin].name, "Berlin");
        std::snprintf(ainfo[kParis].name, sizeof ainfo[kParis].name, "Paris");
        std::snprintf(ainfo[kDepotArea].name, sizeof ainfo[kDepotArea].name, "Lorraine");
        game_state.phase = 0;
        phase_defs[0].type = PHASE_LAND_MOVE;
    }

    COUNTER& corps(int id, int nation, int area, int infantry, const char* name = "FR Corps")
    {
        COUNTER& u = road_corps(s, id, nation, area, {{FACTOR_INFANTRY, infantry}});
        std::snprintf(u.name, sizeof u.name, "%s", name);
        return u;
    }

    ScenarioBuilder s;
};

TEST_F(AiRedeploy, ThreeQuartersOfThePoolMarchOnTheEnemyCapital)
{
    corps(1, MAJOR_FRANCE, kParis, 8, "FR Davout");
    corps(2, MAJOR_FRANCE, kDepotArea, 4, "FR Ney");
    EXPECT_EQ(ai_redeploy(MAJOR_FRANCE, MAJOR_PRUSSIA), 12) << "9 asked, the nearest corps first";
    EXPECT_EQ(unit_info[2].area, 305);
    EXPECT_EQ(unit_info[1].area, 304);
    expect_golden("ai/golden/redeploy_against_prussia.txt", debug_log_lines());
}

struct RetryCase {
    const char* what;
    int depot_area;  ///< France's depot; -1 none
    int assigned;
    const char* golden;  ///< the log's golden file; nullptr none
};

void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.what; }

class RedeployRetry : public AiRedeploy, public ::testing::WithParamInterface<RetryCase> {};

// The only corps stands in Saxony, too near Berlin for a march on it, so
// the muster toward Berlin finds nobody; France's depot on the road to
// Berlin takes it instead, unless the route's depot is area 0.
TEST_P(RedeployRetry, AMusterThatFindsNobodyAsksAgainTowardTheDepotOnTheRoad)
{
    const RetryCase& c = GetParam();
    s.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
    s.land_area(kSaxonArea, "Saxony", kSaxony, 4).forage = 5;
    s.connect(kSaxonArea, 309, BORDER_PLAIN);
    s.land_area(0, "Brittany", MAJOR_FRANCE, kFrenchProvince).forage = 5;
    s.connect(0, kParis, BORDER_PLAIN);
    if (c.depot_area != -1)
        s.unit(20, "Depot", MAJOR_FRANCE, unit_fixtures::kDepotClass, c.depot_area, AREALOC_FIELD_FIRST);
    corps(1, MAJOR_FRANCE, kSaxonArea, 6, "FR Bernadotte");
    EXPECT_EQ(ai_redeploy(MAJOR_FRANCE, MAJOR_PRUSSIA), c.assigned);
    EXPECT_EQ(unit_info[1].area, c.assigned > 0 ? 306 : kSaxonArea) << "four steps back along the road";
    EXPECT_EQ(ai_route_to_enemy_capital(MAJOR_FRANCE, MAJOR_PRUSSIA), c.depot_area) << "the depot the route gives";
    if (c.golden != nullptr) expect_golden(c.golden, debug_log_lines());
}

INSTANTIATE_TEST_SUITE_P(
    Depots, RedeployRetry,
    ::testing::Values(RetryCase{"a depot on the road", kDepotArea, 6, "ai/golden/redeploy_toward_depot.txt"},
                      RetryCase{"no depot", -1, 0, nullptr},
                      RetryCase{"a depot in area 0", 0, 0, nullptr}));

// A Prussian corps of 12 beside Paris outweighs the 8 French factors there.
TEST_F(AiRedeploy, AThreatenedCapitalKeepsItsArmyHome)
{
    corps(1, MAJOR_FRANCE, kParis, 8);
    corps(2, MAJOR_FRANCE, kBorder, 30);
    corps(3, MAJOR_PRUSSIA, kDepotArea, 12);
    EXPECT_EQ(ai_redeploy(MAJOR_FRANCE, MAJOR_PRUSSIA), 0);
    EXPECT_EQ(unit_info[1].intercept_mode, -1);
    EXPECT_EQ(unit_info[2].intercept_mode, -1);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"Scanning Redeploy Available Units..."});
}

}  // namespace
}  // namespace ardensk
