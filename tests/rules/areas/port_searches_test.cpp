// The three port searches: which ports qualify, and how the naval route
// length (not straight distance) and unreachable ports decide.
#include <gtest/gtest.h>

#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/store/store.h"
#include "rules/areas/port_searches.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kRemotePort = 606;   ///< a port the computer player never sends its ships home to
constexpr int kSecondPort = 18;    ///< a second French port on the Channel
constexpr int kInlandPort = 19;    ///< a French port no naval route reaches

class PortSearches : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        game_state.month = 5;  // the Channel is open
        AINFO& remote = s.land_area(kRemotePort, "Remote", kFrance, kProvinceFrance);
        remote.port = PORT_SMALL;
        AINFO& second = s.land_area(kSecondPort, "Calais", kFrance, kProvinceFrance);
        second.port = PORT_SMALL;
        for (int a : {kRemotePort, kSecondPort}) ainfo[a].weather_zone = WEATHER_ZONE_3;
        s.connect(kRemotePort, kChannel, 6).connect(kSecondPort, kNorthSea, 6);
        for (int a : {kBrest, kKent, kRemotePort, kSecondPort}) ainfo[a].city_controller = ainfo[a].controller;
    }
    ScenarioBuilder s;
};

TEST_F(PortSearches, ControlledPortsAreMeasuredByNavalRoute)
{
    // From Kent, Brest and the remote port lie across the Channel, Calais
    // one sea further.
    const int nearest = find_nearest_controlled_port(kFrance, kKent);
    EXPECT_TRUE(nearest == kBrest || nearest == kRemotePort) << nearest;
    EXPECT_EQ(find_nearest_controlled_port(kFrance, -1), kBrest) << "without a start: the first port";

    ainfo[kBrest].portblockade = 1;
    ainfo[kRemotePort].siege = 1;
    EXPECT_EQ(find_nearest_controlled_port(kFrance, kKent), kSecondPort) << "blockaded and besieged ports do not count";
}

TEST_F(PortSearches, AnUnreachableControlledPortIsStillFound)
{
    for (int a : {kBrest, kRemotePort, kSecondPort}) ainfo[a].controller = kBritain;
    AINFO& inland = s.land_area(kInlandPort, "Inland", kFrance, kProvinceFrance);
    inland.port = PORT_SMALL;
    EXPECT_EQ(find_nearest_controlled_port(kFrance, kKent), kInlandPort);
    inland.controller = kBritain;
    EXPECT_EQ(find_nearest_controlled_port(kFrance, kKent), -1);
}

TEST_F(PortSearches, AComputerPlayedNationIsNeverSentToARemoteHomePort)
{
    ainfo[kBrest].portblockade = 1;
    ainfo[kSecondPort].controller = kBritain;
    player_info[kFrance].type = PLAYER_TYPE_HUMAN;
    EXPECT_EQ(find_nearest_home_port(kFrance, kKent), kRemotePort);
    player_info[kFrance].type = PLAYER_TYPE_HARD_AI;
    EXPECT_EQ(find_nearest_home_port(kFrance, kKent), -1);
}

TEST_F(PortSearches, AFriendlyPortMayNotHoldEnemiesNorLieOnForbiddenSoil)
{
    EXPECT_EQ(AREA_FIND_CLOSEST_FRIENDLY_PORT(kBritain, kBrest), kKent);
    EXPECT_EQ(AREA_FIND_CLOSEST_FRIENDLY_PORT(kBritain, kKent), -1) << "the start area is never a candidate";
    place(s, 40, kFrance, kCorpsClass, kKent, 2, {{FACTOR_INFANTRY, 3}});
    EXPECT_EQ(AREA_FIND_CLOSEST_FRIENDLY_PORT(kBritain, kBrest), -1) << "enemy corps in the port";
}

}  // namespace
}  // namespace ardensk
