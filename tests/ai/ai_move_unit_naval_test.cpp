// The computer's move of a fleet: the route found backward when the
// forward search fails, interception at sea and the forced run out of a
// blockaded port, with the battle of a human side in the battle window and
// the map's counters drawn again around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/moves/unit_moves.h"
#include "combat/battle_record.h"
#include "combat/naval_evasion.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "rules/areas/path_search.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/recording_host.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// A French port 300 with two seas off it: the dead end 302, nearer the
// target sea 304, and 331, from which a chain 331 - 332 - 333 - 334 leads
// to 304.
constexpr int kPort = 300;
constexpr int kDeadEnd = 302;
constexpr int kTarget = 304;
// Nothing but the port's own link leads into the chain, and none of its areas touches the dead end
// 302. A fleet that starts into 302 therefore cannot reach 304 without going back to the port.
constexpr int kChain[] = {331, 332, 333, 334};

// France's seat is a computer's and Britain's a human's, so a battle with Britain on one side goes
// to the battle window. The recording host stands in for that window, and its callback notes what
// the battle slot holds at that moment.
class AiMoveUnitAtSea : public ContextTest {
protected:
    AiMoveUnitAtSea()
    {
        build_held_in_summer(s);
        game_state.phase = 0;
        phase_defs[0].type = PHASE_NAVAL_MOVE;
        game_state.current_nation = kFrance;
        player_info[kFrance].type = PLAYER_TYPE_MED_AI;
        player_info[kBritain].type = PLAYER_TYPE_HUMAN;
        s.land_area(kPort, "Cherbourg", kFrance, kProvinceFrance).port = PORT_MEDIUM;
        ainfo[kPort].weather_zone = WEATHER_ZONE_3;
        for (int sea : {kDeadEnd, kTarget, 331, 332, 333, 334}) s.sea_area(sea, "Sea").weather_zone = WEATHER_ZONE_3;
        s.connect(kPort, kDeadEnd, BORDER_PORT_LINK).connect(kPort, kChain[0], BORDER_PORT_LINK);
        s.connect(kChain[0], kChain[1], 0).connect(kChain[1], kChain[2], 0).connect(kChain[2], kChain[3], 0);
        s.connect(kChain[3], kTarget, 0);
        // The type and attacker are copied while the window is open, so the tests do not depend on
        // what the slot holds once the battle is over.
        host.on_battle_window = [this](int area, int slot) {
            battle_types.push_back(battles[area][slot].type);
            attackers.push_back(battles[area][slot].attacker);
            // This goes into the same list as the host's map redraws, so comparing that one vector
            // checks the order of battle and redraws too.
            host.map_drawing.push_back("battle window");
        };
    }

    // Returns the stored counter itself, so a test can go on to set its lender or orders and read
    // its place after the move. A heavy value of 0 makes a fleet without ships.
    COUNTER& fleet(int id, int nation, int area, int box, int heavy)
    {
        COUNTER& u = place(s, id, nation, kFleetClass, area, box, {{FACTOR_HEAVY_SHIPS, heavy}});
        u.naval_flag = 1;
        u.movement_points = 8;
        return u;
    }

    ScenarioBuilder s;
    RecordingHost host;
    std::vector<int> battle_types;
    std::vector<int> attackers;
};

TEST_F(AiMoveUnitAtSea, AFleetWhoseForwardSearchEndsInADeadEndSailsTheRouteFoundBackward)
{
    COUNTER& u = fleet(1, kFrance, kPort, AREALOC_PORT, 3);

    int length = 0;
    path_clear();
    path_append(kPort);
    // Running the forward search alone first proves the precondition. If it did find a way, the
    // move below could succeed without the backward route, and the test would show nothing about
    // it. The path buffer is emptied and given the start area before the search.
    ASSERT_EQ(find_path(kPort, kTarget, PATH_NAVAL_TO_PORT, kFrance, -1, length), -1) << "the dead end stops it";

    ai_move_unit(kFrance, 1, kTarget);

    EXPECT_EQ(u.area, kTarget);
    EXPECT_EQ(u.move_path[1], kChain[0]) << "never into the dead end";
    // The route is 331, 332, 333, 334 and 304, five steps at one point each, which leaves 3 of the
    // 8.
    EXPECT_EQ(u.movement_points, 8 - 5);
}

TEST_F(AiMoveUnitAtSea, AnInterceptionByAHumanSideIsFoughtInTheBattleWindowAsAFleetEntry)
{
    script_dice({0});  // the interception die a 1
    fleet(1, kFrance, kChannel, AREALOC_PORT, 3);
    // The fleet already stands in the sea the French fleet enters, with orders to intercept, so
    // only the scripted die decides whether it does.
    fleet(2, kBritain, kNorthSea, AREALOC_PORT, 4).standing_orders = INTERCEPT_ALWAYS;

    ai_move_unit(kFrance, 1, kNorthSea);

    EXPECT_EQ(host.count("battle window 21 0"), 1);
    EXPECT_EQ(battle_types, std::vector<int>{BATTLE_TYPE_FLEET_ENTRY});
    // The interceptor is the attacker here, although it is the French fleet that moves.
    EXPECT_EQ(attackers, std::vector<int>{kBritain});
    // The battle is fought within the move itself, so none is left pending in the area afterwards.
    EXPECT_EQ(ainfo[kNorthSea].battle_pending, 0);
    EXPECT_EQ(host.map_drawing, (std::vector<std::string>{"counters 21", "battle window"}))
        << "the interceptors' area is drawn again before the battle";
}

struct BlockadeCase {
    const char* name;
    int blockader_ships;  ///< heavy ship factors of the fleet off Brest
    bool battle;          ///< the run is a battle in the window
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. A failing case is then printed by its name.
void PrintTo(const BlockadeCase& c, std::ostream* os) { *os << c.name; }

class BlockadeRun : public AiMoveUnitAtSea, public ::testing::WithParamInterface<BlockadeCase> {};

TEST_P(BlockadeRun, OutOfABlockadedPortIsFoughtOnlyAgainstShips)
{
    const BlockadeCase& c = GetParam();
    COUNTER& u = fleet(1, kFrance, kBrest, AREALOC_PORT, 3);
    // A blockade holds against the mover while a fleet lent by its enemy
    // stands off the port.
    relate(kFrance, kPrussia, RELATION_WAR);
    fleet(2, kPrussia, kBrest, AREALOC_BLOCKADE, c.blockader_ships).lender = kBritain;
    ainfo[kBrest].portblockade = 1;
    // Pending starts at 1 so that the two outcomes can be told apart: it is still 1 after the
    // battle with ships, and cleared to 0 when the blockader has none and the fleet sails through.
    ainfo[kBrest].battle_pending = 1;

    ai_move_unit(kFrance, 1, kChannel);

    if (c.battle) {
        EXPECT_EQ(host.count("battle window 11 0"), 1);
        EXPECT_EQ(battle_types, std::vector<int>{BATTLE_TYPE_INTERCEPTION});
        EXPECT_EQ(ainfo[kBrest].battle_pending, 1);
        EXPECT_EQ(host.map_drawing,
                  (std::vector<std::string>{"battle window", "map redrawn", "counters 11", "counters 20"}))
            << "after the battle the map, the port and the sea it was bound for";
    } else {
        EXPECT_TRUE(battle_types.empty());
        EXPECT_EQ(ainfo[kBrest].battle_pending, 0);
        EXPECT_EQ(u.area, kChannel);
        EXPECT_TRUE(host.map_drawing.empty());
    }
}

TEST_F(AiMoveUnitAtSea, InQuickCombatByEMailTheHumanBlockadersSeatIsTheComputersOnlyForTheBattle)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    s.option(0, "PBEM Quick Combat", true);
    relate(kFrance, kPrussia, RELATION_WAR);
    fleet(1, kFrance, kBrest, AREALOC_PORT, 3);
    fleet(2, kPrussia, kBrest, AREALOC_BLOCKADE, 4).lender = kBritain;
    ainfo[kBrest].portblockade = 1;
    std::vector<int> seat_in_battle;
    // This replaces the fixture's callback, so battle_types and attackers stay empty in this test.
    // The seat has to be read in here, because its type differs only while the battle runs.
    host.on_battle_window = [&](int area, int slot) {
        seat_in_battle.push_back(seat_player_type(battles[area][slot].defender));
    };

    ai_move_unit(kFrance, 1, kChannel);

    // A single entry also shows that the window opened exactly once.
    EXPECT_EQ(seat_in_battle, std::vector<int>{PLAYER_TYPE_HARD_AI});
    EXPECT_EQ(seat_player_type(kBritain), PLAYER_TYPE_HUMAN);
    EXPECT_EQ(player_info[kBritain].type, PLAYER_TYPE_HUMAN) << "the seat record itself never changes";
}

// The lambda turns each case's name into the test's suffix, so the names must be unique and made
// of letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Blockaders, BlockadeRun,
                         ::testing::Values(BlockadeCase{"WithShips", 4, true}, BlockadeCase{"WithoutShips", 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ardensk
