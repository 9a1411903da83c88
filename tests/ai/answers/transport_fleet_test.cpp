/*
 * Checks how the computer chooses a fleet in a port area to carry troops or to escort them. Each
 * test fills area 20 with fleets that differ in ships, orders, control or speed, then asks for the
 * best one, by score or by movement. The fleets stay in place between the calls, so later
 * expectations build on the earlier ones.
 */
#include <gtest/gtest.h>

#include "ai/answers/transport_fleet.h"
#include "model/areas/area_record.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using TransportFleet = PlacementScenario;

TEST_F(TransportFleet, TheBestFreeTransportFleet)
{
    // The return type is spelled out because a plain lambda would return a copy, and the order and
    // battle state set on the result below would be lost.
    auto fleet = [this](int id, int nation, int transports, int heavy, int light) -> COUNTER& {
        COUNTER& f = s.unit(id, "Fleet", nation, kFleetClass, 20, AREALOC_PORT);
        set_factor(f, FACTOR_TRANSPORTS, 9, transports);
        set_factor(f, FACTOR_HEAVY_SHIPS, 9, heavy);
        set_factor(f, FACTOR_LIGHT_SHIPS, 9, light);
        f.battle_state = 0;
        return f;
    };
    fleet(1, MAJOR_FRANCE, 1, 0, 1);                     // score 2
    fleet(2, MAJOR_FRANCE, 1, 1, 2);                     // score 4
    fleet(3, MAJOR_FRANCE, 5, 0, 0).intercept_mode = 1;  // has an order
    fleet(4, MAJOR_FRANCE, 5, 0, 0).battle_state = 1;    // engaged
    fleet(5, kBavaria, 2, 0, 0);                    // not controlled by France
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 20, 1), 2);
    nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 20, 1), 2) << "a tie keeps the lower number";
    // For the tie just checked, 2 transports must score 4 like fleet 2; raising the current
    // strength to 3 breaks the tie in favour of fleet 5.
    unit_info[5].factors[FACTOR_TRANSPORTS][COUNTER::factor_current] = 3;
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 20, 1), 5);
    // No fleet lies in area 10, so the answer is -1.
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 10, 1), -1);
}

TEST_F(TransportFleet, TheEscortIsAWarshipFleetAndAScoreOfZeroIsNeverPicked)
{
    auto fleet = [this](int id, int transports, int heavy, int light, int movement) {
        COUNTER& f = s.unit(id, "Fleet", MAJOR_FRANCE, kFleetClass, 20, AREALOC_PORT);
        set_factor(f, FACTOR_TRANSPORTS, 9, transports);
        set_factor(f, FACTOR_HEAVY_SHIPS, 9, heavy);
        set_factor(f, FACTOR_LIGHT_SHIPS, 9, light);
        f.movement = static_cast<std::int8_t>(movement);
    };
    fleet(1, 0, 0, 6, 8);  // light ships only: neither carries nor escorts
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 20, 1), -1);
    EXPECT_EQ(ai_pick_escort_fleet(MAJOR_FRANCE, 20, 1), -1);
    fleet(2, 4, 3, 0, 5);  // carries troops: never an escort
    fleet(3, 0, 2, 1, 6);
    fleet(4, 0, 2, 1, 6);  // a tie with 3
    EXPECT_EQ(ai_pick_escort_fleet(MAJOR_FRANCE, 20, 1), 3);
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 20, 1), 2);
    // The last argument 0 ranks by movement: fleet 3 with 6 beats fleet 2 with 5. Fleet 1 would be
    // fastest with 8, but its light ships alone rule it out.
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 20, 0), 3) << "by movement, the faster fleet";
}

}  // namespace
}  // namespace ardensk
