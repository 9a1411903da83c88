// The computer's move of a corps on land: partial routes, the longest
// route a unit can plan, a stack that splits, the siege of the area it
// stands in and an unprotected enemy depot on its way; each step shown on
// the map while the computer's moves are to be seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/moves/move_display.h"
#include "ai/moves/unit_moves.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/units/move_stack_table.h"
#include "rules/movement/move_stacks.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/headline_lines.h"
#include "support/query_scenario.h"
#include "support/recording_host.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// A French dead end east of Paris's grid row: 100 - 101 - 102, with the
// target 104 beyond it and unreached; and a French chain 200..236.
constexpr int kEnd0 = 100;
constexpr int kEnd1 = 101;
constexpr int kEnd2 = 102;
constexpr int kBeyond = 104;
constexpr int kChainFirst = 200;
// One area more than the longest route a unit can plan, so the chain runs from 200 to 236 and
// serves both sides of that limit.
constexpr int kChainAreas = 37;

// Every test drives ai_move_unit for a computer-played France in a land move phase. The areas
// added here are all French, so any stop on them comes from points, route or stack, unless a test
// puts an enemy there.
class AiMoveUnitOnLand : public ContextTest {
protected:
    AiMoveUnitOnLand()
    {
        build(s);
        game_state.phase = 0;
        phase_defs[0].type = PHASE_LAND_MOVE;
        game_state.current_nation = kFrance;
        player_info[kFrance].type = PLAYER_TYPE_MED_AI;
        // The area 104 is created with the others but joined to nothing, which is what makes it a
        // target without a full route.
        for (int area : {kEnd0, kEnd1, kEnd2, kBeyond}) french_area(area);
        s.connect(kEnd0, kEnd1, 0).connect(kEnd1, kEnd2, 0);
        for (int i = 0; i < kChainAreas; ++i) {
            french_area(kChainFirst + i);
            // Each area is joined back to the one built just before it, so both ends exist when
            // they are linked. The first has no predecessor.
            if (i > 0) s.connect(kChainFirst + i - 1, kChainFirst + i, 0);
        }
    }

    void french_area(int area)
    {
        s.land_area(area, "March", kFrance, kProvinceFrance).weather_zone = WEATHER_ZONE_3;
    }

    COUNTER& corps(int id, int area, int points)
    {
        COUNTER& u = place(s, id, kFrance, kCorpsClass, area, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 5}});
        u.land_flag = 1;
        // The value is narrowed to eight bits, so points must stay within -128 to 127.
        u.movement_points = static_cast<std::int8_t>(points);
        return u;
    }

    ScenarioBuilder s;
};

struct PartialRouteCase {
    const char* name;
    int points;  ///< the corps' movement points
    int ends_in;
};

void PrintTo(const PartialRouteCase& c, std::ostream* os) { *os << c.name; }

class PartialRoute : public AiMoveUnitOnLand, public ::testing::WithParamInterface<PartialRouteCase> {};

// The target cannot be reached, so the best route ends at 102, two steps away. With 2 points the
// corps walks there and has 0 left. With 1 point it could pay for the first step, yet it stays at
// 100 and keeps its point.
TEST_P(PartialRoute, IsWalkedOnlyWhenTheCorpsCanPayForAllOfIt)
{
    const PartialRouteCase& c = GetParam();
    COUNTER& u = corps(1, kEnd0, c.points);

    ai_move_unit(kFrance, 1, kBeyond);

    EXPECT_EQ(u.area, c.ends_in);
    EXPECT_EQ(u.movement_points, c.ends_in == kEnd2 ? c.points - 2 : c.points);
}

INSTANTIATE_TEST_SUITE_P(Points, PartialRoute,
                         ::testing::Values(PartialRouteCase{"Affordable", 2, kEnd2},
                                           PartialRouteCase{"TooDear", 1, kEnd0}),
                         [](const auto& p) { return std::string(p.param.name); });

struct ShownMoveCase {
    const char* name;
    bool see_moves;                  ///< the option "See AI Moves"
    std::vector<std::string> shown;  ///< what the map was asked to show
};

void PrintTo(const ShownMoveCase& c, std::ostream* os) { *os << c.name; }

class ShownMove : public AiMoveUnitOnLand, public ::testing::WithParamInterface<ShownMoveCase> {};

TEST_P(ShownMove, EachStepIsShownBeforeAndAfterItOnlyWhileTheComputersMovesAreToBeSeen)
{
    const ShownMoveCase& c = GetParam();
    s.option(0, "See AI Moves", c.see_moves);
    // The host must exist before the move, since it records the requests as they are made.
    RecordingHost host;
    corps(1, kEnd0, 3);

    ai_move_unit(kFrance, 1, kEnd2);

    EXPECT_EQ(unit_info[1].area, kEnd2);
    EXPECT_EQ(host.map_drawing, c.shown);
    EXPECT_EQ(showing_ai_move, 0) << "the counters are disguised only while a step is shown";
}

// Two steps give four entries: 100 before and 101 after the first, then 101 before and 102 after
// the second. The repeated 101 is therefore expected. With the option off the corps still arrives,
// but nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    Option, ShownMove,
    ::testing::Values(ShownMoveCase{"On",
                                    true,
                                    {"move shown 100 disguised", "move shown 101 disguised",
                                     "move shown 101 disguised", "move shown 102 disguised"}},
                      ShownMoveCase{"Off", false, {}}),
    [](const auto& p) { return std::string(p.param.name); });

struct LongRouteCase {
    const char* name;
    int areas;  ///< the route's length, start and target included
    int steps;  ///< the areas the corps walks
};

void PrintTo(const LongRouteCase& c, std::ostream* os) { *os << c.name; }

class LongRoute : public AiMoveUnitOnLand, public ::testing::WithParamInterface<LongRouteCase> {};

TEST_P(LongRoute, OfThirtySixAreasIsTakenAndOfThirtySevenIsNone)
{
    const LongRouteCase& c = GetParam();
    COUNTER& u = corps(1, kChainFirst, 3);

    // The target is counted with the start included: 36 areas aim at 235, and 37 at 236.
    ai_move_unit(kFrance, 1, kChainFirst + c.areas - 1);

    // The length only decides whether there is a route at all. How far the corps gets on it
    // follows from its 3 points: it ends in 203 on the route of 36 areas and never leaves 200 on
    // that of 37.
    EXPECT_EQ(u.area, kChainFirst + c.steps);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongRoute,
                         ::testing::Values(LongRouteCase{"ThirtySix", 36, 3}, LongRouteCase{"ThirtySeven", 37, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AiMoveUnitOnLand, AStackWhoseThirdMemberCannotPayEndsSplitOverTwoAreas)
{
    corps(1, kEnd0, 3);
    corps(2, kEnd0, 3);
    COUNTER& depot = place(s, 3, kFrance, kDepotClass, kEnd0, AREALOC_FIELD_FIRST);
    depot.land_flag = 1;
    depot.movement_points = 0;
    // The stack table is shared state, so it is emptied before the three members join. A negative
    // result from adding one would mean it was not taken in, and the test stops there.
    clear_move_stack();
    for (int unit : {1, 2, 3}) ASSERT_GE(add_to_move_stack(unit), 0);

    // Only unit 1 is named in the order; unit 2 moves along because it belongs to the same stack.
    ai_move_unit(kFrance, 1, kEnd2);

    EXPECT_EQ(unit_info[1].area, kEnd1);
    EXPECT_EQ(unit_info[2].area, kEnd1);
    EXPECT_EQ(depot.area, kEnd0) << "the depot has no movement for the step";
    // Both corps pay one point for the step to 101. They could afford the next one to 102, but the
    // march ends where the stack split.
    EXPECT_EQ(unit_info[1].movement_points, 2);
    EXPECT_EQ(move_stack_formed, 1) << "the stack stays formed";
}

// Start and target are the same area, so no route is walked. The order instead takes the corps
// from the field into the box opposite the city, which needs both the war and the garrison set up
// here.
TEST_F(AiMoveUnitOnLand, ACorpsOrderedToItsOwnAreaBesiegesTheEnemyHeldCityThere)
{
    relate(kFrance, kPrussia, RELATION_WAR);
    COUNTER& u = corps(1, kBerlin, 3);
    place(s, 2, kPrussia, kGarrisonClass, kBerlin, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});

    ai_move_unit(kFrance, 1, kBerlin);

    EXPECT_EQ(u.area, kBerlin);
    EXPECT_EQ(u.slot, AREALOC_CITY_OPPOSING);
    EXPECT_EQ(u.moved_slot, AREALOC_CITY_OPPOSING);
    EXPECT_EQ(ainfo[kBerlin].siege, 1);
    // Unlike a step on the map, the siege is only prepared by the move: its battle is left pending
    // in the area.
    EXPECT_EQ(ainfo[kBerlin].battle_pending, 1);
}

// The counterpart of the siege test: the same order with neither a war declared nor a garrison
// placed changes nothing.
TEST_F(AiMoveUnitOnLand, ACorpsOrderedToItsOwnAreaWithoutAnEnemyCityStaysWhereItIs)
{
    COUNTER& u = corps(1, kBerlin, 3);

    ai_move_unit(kFrance, 1, kBerlin);

    EXPECT_EQ(u.slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(ainfo[kBerlin].siege, 0);
    EXPECT_EQ(ainfo[kBerlin].battle_pending, 0);
}

TEST_F(AiMoveUnitOnLand, AnUnprotectedEnemyDepotIsDestroyedAndSuppliesTheCorps)
{
    COUNTER& u = corps(1, kEnd0, 3);
    COUNTER& depot = place(s, 2, kBritain, kDepotClass, kEnd1, AREALOC_FIELD_FIRST);
    set_text(depot.name, "Supply Depot");

    ai_move_unit(kFrance, 1, kEnd2);

    EXPECT_EQ(u.area, kEnd1) << "the corps stops where it took the depot";
    EXPECT_EQ(u.supply_state, 4);
    // One point pays for the step to 101 and the remaining two are forfeited, which is why 102 is
    // not reached although the corps could have paid for it.
    EXPECT_EQ(u.movement_points, 0);
    EXPECT_EQ(u.move_flag, 1);
    // A negative area takes the destroyed depot off the map, while its record stays in place, so
    // the reference can still be read.
    EXPECT_EQ(depot.area, -5);
    const std::vector<std::string> lines = headlines_in_written_order();
    ASSERT_FALSE(lines.empty());
    // Only parts of the newest headline are compared, the owner and the destroyer, so the rest of
    // its wording may change without breaking the test.
    EXPECT_NE(lines.back().find("Great Britain"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("Was Destroyed By France"), std::string::npos) << lines.back();
}

}  // namespace
}  // namespace ardensk
