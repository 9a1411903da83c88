// The computer's preparation area for an attack it cannot make yet, the
// orders it takes back when an attack is called off and its choice of the
// pending battle to reinforce, on a road of areas from Paris to Berlin.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ai/land/prep_area.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/road_fixture.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

using namespace road_fixture;

// No depot anywhere: France's attacks are anchored on Paris. Each area is
// named by its number, so that the log says which battle was chosen.
class AiPrepArea : public ContextTest {
protected:
    void SetUp() override
    {
        build_road(s, PLAYER_TYPE_HARD_AI);
        for (int a = kParis; a <= kBerlin; ++a) std::snprintf(ainfo[a].name, sizeof ainfo[a].name, "Area%d", a);
    }

    COUNTER& corps(int id, int nation, int area, int infantry)
    {
        return road_corps(s, id, nation, area, {{FACTOR_INFANTRY, infantry}});
    }

    // A pending battle in the area between French and Prussian field corps.
    void battle(int area, int french, int prussian, int id)
    {
        ainfo[area].battle_pending = 1;
        corps(id, MAJOR_FRANCE, area, french);
        corps(id + 1, MAJOR_PRUSSIA, area, prussian);
    }

    ScenarioBuilder s;
};

struct PrepCase {
    const char* what;
    int target;
    int enemy_in;  ///< an area with a Prussian corps, -1 none
    int prep;
};

void PrintTo(const PrepCase& c, std::ostream* os) { *os << c.what; }

class PrepArea : public AiPrepArea, public ::testing::WithParamInterface<PrepCase> {};

TEST_P(PrepArea, ThePreparationAreaIsAFreeNeighbourStrictlyNearerTheAnchor)
{
    const PrepCase& c = GetParam();
    if (c.enemy_in != -1) corps(1, MAJOR_PRUSSIA, c.enemy_in, 4);
    EXPECT_EQ(ai_find_prep_area(MAJOR_FRANCE, c.target, 10), c.prep);
}

INSTANTIATE_TEST_SUITE_P(Targets, PrepArea,
                         ::testing::Values(PrepCase{"an enemy area", 305, -1, 304},
                                           PrepCase{"an own area, anchored on the capital", 302, -1, 301},
                                           PrepCase{"the anchor itself", kParis, -1, -1},
                                           PrepCase{"the nearer neighbour held by the enemy", 305, 304, -1}));

TEST_F(AiPrepArea, AnEnemyCapitalIsPreparedFromItsOwnersLand)
{
    // Berlin's only neighbour is Prussian: taken. A French enclave beside it
    // would not be, while no French corps stands on Prussian soil.
    EXPECT_EQ(ai_find_prep_area(MAJOR_FRANCE, kBerlin, 10), 309);
    ainfo[309].nation = MAJOR_FRANCE;
    ainfo[309].controller = MAJOR_FRANCE;
    EXPECT_EQ(ai_find_prep_area(MAJOR_FRANCE, kBerlin, 10), -1);
}

TEST_F(AiPrepArea, ClearingTakesBackOnlyTheOrdersAGoalGaveTowardTheTarget)
{
    struct Order {
        int target_nation, target, goal;
        bool cleared;
    };
    const Order orders[] = {
        {MAJOR_PRUSSIA, 305, 5, true}, {MAJOR_PRUSSIA, 305, 0, false}, {MAJOR_PRUSSIA, 305, -1, false},
        {MAJOR_PRUSSIA, 306, 5, false}, {MAJOR_FRANCE, 305, 5, false},
    };
    int id = 1;
    for (const Order& o : orders) {
        COUNTER& u = corps(id++, MAJOR_FRANCE, 301, 2);
        u.order_target = o.target_nation;
        u.intercept_mode = o.target;
        u.order_kind = o.goal;
    }
    EXPECT_EQ(ai_clear_orders_for_target(MAJOR_FRANCE, MAJOR_PRUSSIA, 305), 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(unit_info[i + 1].intercept_mode == -1, orders[i].cleared) << i;
        EXPECT_EQ(unit_info[i + 1].order_kind == -1, orders[i].cleared || orders[i].goal == -1) << i;
    }
}

struct BattleCase {
    const char* what;
    int french_at_304, prussian_at_304;
    int french_at_306, prussian_at_306;
    int chosen;  ///< the area whose support is logged, -1 none
};

void PrintTo(const BattleCase& c, std::ostream* os) { *os << c.what; }

class BattleChoice : public AiPrepArea, public ::testing::WithParamInterface<BattleCase> {};

TEST_P(BattleChoice, TheBestPlacedBattleBelowSixToOneIsReinforced)
{
    const BattleCase& c = GetParam();
    battle(304, c.french_at_304, c.prussian_at_304, 1);
    battle(306, c.french_at_306, c.prussian_at_306, 3);
    ai_reinforce_battles(MAJOR_FRANCE);
    const auto& lines = debug_log_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Scanning Unassigned Units For Battles...");
    if (c.chosen == -1) {
        EXPECT_EQ(lines.size(), 1u);
        return;
    }
    ASSERT_GE(lines.size(), 2u);
    const std::string& line = lines.back();
    const std::string where = " Battle In Area" + std::to_string(c.chosen);
    EXPECT_EQ(line.rfind("14. ", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - where.size()), where) << line;
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleChoice,
                         ::testing::Values(BattleCase{"equal ratios: the lower area", 4, 2, 4, 2, 304},
                                           BattleCase{"the better ratio", 4, 2, 6, 2, 306},
                                           BattleCase{"the nation weaker everywhere", 2, 4, 2, 6, -1},
                                           BattleCase{"the best at six to one", 4, 2, 12, 2, -1},
                                           BattleCase{"only one side present", 0, 2, 0, 3, -1}));

}  // namespace
}  // namespace ardensk
