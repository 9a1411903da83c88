// The forces a peace looks at: a loser's corps on land and fleets in port
// or at sea, and its guerrillas, which leave the map once no enemy is left
// in their province.
#include <gtest/gtest.h>

#include <cstring>

#include "model/units/unit_record.h"
#include "peace_fixture.h"
#include "rules/nations/guerrillas.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"

namespace ardensk {
namespace {

using namespace peace_test;

class PeaceForces : public PeaceTest {};

TEST_F(PeaceForces, CorpsAreCountedOnOwnedLandAndFleetsInPortsAndAtSea)
{
    corps(50, kSpain);
    corps(51, kSpain, home_area(kFrance));
    fleet(52, kSpain);
    COUNTER& in_port = s.unit(53, "Sp 53", kSpain, kFleetClass, home_area(kSpain), 4);
    in_port.factors[5][1] = 2;
    s.unit_off_map(54, "Sp 54", kSpain, kCorpsClass, LOCATION_FORCE_POOL);
    EXPECT_EQ(count_corps_on_land(kSpain), 2);
    EXPECT_EQ(count_fleets_in_ports_and_seas(kSpain), 1);  // Spain's home area has no port
    ainfo[home_area(kSpain)].port = 1;
    EXPECT_EQ(count_fleets_in_ports_and_seas(kSpain), 2);
    EXPECT_EQ(count_corps_on_land(-1), 0);
    EXPECT_EQ(count_fleets_in_ports_and_seas(100), 0);
}

TEST_F(PeaceForces, GuerrillasWithNoEnemyInTheirProvinceLeaveTheMap)
{
    COUNTER& idle = corps(60, kSpain);
    std::memcpy(idle.type_code, "1300000000000000", 16);
    idle.factors[2][1] = 3;
    COUNTER& fighting = corps(61, kSpain, home_area(kFrance));
    std::memcpy(fighting.type_code, "1300000000000000", 16);
    at_war(kFrance, kSpain);
    s.unit(62, "Fr 62", kFrance, kCorpsClass, home_area(kFrance), 2).factors[1][1] = 4;
    corps(63, kSpain);  // not a guerrilla: stays
    EXPECT_EQ(remove_idle_guerrillas(kSpain), 1);
    EXPECT_EQ(idle.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(idle.factors[1][1], 0);
    EXPECT_EQ(idle.factors[2][1], 0);
    EXPECT_EQ(fighting.area, home_area(kFrance));
    EXPECT_EQ(unit_info[63].area, home_area(kSpain));
    EXPECT_EQ(remove_idle_guerrillas(-1), 0);
}

}  // namespace
}  // namespace ardensk
