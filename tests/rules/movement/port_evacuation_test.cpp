// Fleets sent out of a port they must leave: to the closest friendly port,
// lost when no way is open, or made to run the blockade when enemy ships
// lie off the port - but never by their own side's ships.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/areas/area_record.h"
#include "model/areas/force_pools.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "rules/movement/port_evacuation.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/headline_lines.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kCalais = 18;  ///< a second French port, one sea further from Brest

// Adds a second way out to the base scenario: Calais is a French port on the North Sea, so a
// French fleet leaving Brest has a friendly port to reach. Tests that need none hand Calais to
// Britain afterwards.
class PortEvacuation : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        AINFO& calais = s.land_area(kCalais, "Calais", kFrance, kProvinceFrance);
        calais.port = PORT_SMALL;
        calais.weather_zone = WEATHER_ZONE_3;
        calais.city_controller = kFrance;
        s.connect(kCalais, kNorthSea, 6);
        free_force_pools();
    }

    // Puts a fleet of two heavy and one light ship factor in Brest. The box tells whether it lies
    // in the port or off it, which is the difference the blockade tests turn on.
    COUNTER& fleet(int id, int nation, int box)
    {
        return place(s, id, nation, kFleetClass, kBrest, box, {{FACTOR_HEAVY_SHIPS, 2}, {FACTOR_LIGHT_SHIPS, 1}});
    }
    ScenarioBuilder s;
};

// The only fleet here is British and lies off the port, so France has nothing to evacuate. Area -1
// gives the same answer, and neither call writes a headline or moves the British fleet.
TEST_F(PortEvacuation, WithoutAFleetOfTheNationNothingIsDone)
{
    fleet(30, kBritain, AREALOC_BLOCKADE);
    EXPECT_EQ(evacuate_fleets_from_port(kFrance, kBrest), kEvacuationNoFleet);
    EXPECT_EQ(evacuate_fleets_from_port(kFrance, -1), kEvacuationNoFleet);
    EXPECT_TRUE(headlines_in_written_order().empty());
    EXPECT_EQ(unit_info[30].area, kBrest);
}

// The call names France alone, yet the Bavarian fleet sails too. Each fleet gets a headline under
// its own nation, unit 30 before unit 31.
TEST_F(PortEvacuation, TheFleetsSailToTheClosestFriendlyPortOneAfterTheOther)
{
    fleet(30, kFrance, AREALOC_PORT);
    fleet(31, kBavaria, AREALOC_PORT);
    const std::string first = get_unit_display_name(30);
    const std::string second = get_unit_display_name(31);
    // Both selection globals are given known values first, so that an evacuation that changed them
    // and did not put them back would show in the last two checks.
    Edit_Area = kBrest;
    unit_selected = 31;
    EXPECT_EQ(evacuate_fleets_from_port(kFrance, kBrest), kEvacuationMoved);
    for (int unit : {30, 31}) {
        EXPECT_EQ(unit_info[unit].area, kCalais) << unit;
        EXPECT_EQ(unit_info[unit].slot, AREALOC_PORT) << unit;
    }
    EXPECT_EQ(headlines_in_written_order(), (std::vector<std::string>{"France " + first + " Evacuated To Calais",
                                                                       "Bavaria " + second + " Evacuated To Calais"}));
    EXPECT_EQ(Edit_Area, kBrest) << "the map's selection is the map's own";
    EXPECT_EQ(unit_selected, 31);
}

// Calais is still French here, so a capture instead of a move shows that the closed sea is judged
// first.
TEST_F(PortEvacuation, SeasClosedForTheWinterLoseTheFleetsBeforeAnyPortIsSought)
{
    game_state.month = 0;  // the Channel, Brest's only sea, is frozen
    fleet(30, kFrance, AREALOC_PORT);
    EXPECT_EQ(evacuate_fleets_from_port(kFrance, kBrest), kEvacuationCaptured);
    EXPECT_EQ(unit_info[30].area, LOCATION_FORCE_POOL);
}

TEST_F(PortEvacuation, WithNoFriendlyPortTheFleetsAreLostWhenEnemyShipsHoldTheOpenSea)
{
    ainfo[kCalais].controller = kBritain;
    fleet(30, kFrance, AREALOC_PORT);
    place(s, 32, kBritain, kFleetClass, kChannel, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 3}});
    unit_info[32].movement = 4;
    EXPECT_EQ(evacuate_fleets_from_port(kFrance, kBrest), kEvacuationCaptured);
    EXPECT_EQ(unit_info[30].area, LOCATION_FORCE_POOL);
}

// Differs from the test above only by the missing British fleet. The Channel itself becomes the
// destination, and the result is kEvacuationMoved just as for a port.
TEST_F(PortEvacuation, WithNoFriendlyPortTheFleetsPutOutIntoAnOpenSea)
{
    ainfo[kCalais].controller = kBritain;
    fleet(30, kFrance, AREALOC_PORT);
    EXPECT_EQ(evacuate_fleets_from_port(kFrance, kBrest), kEvacuationMoved);
    EXPECT_EQ(unit_info[30].area, kChannel);
}

TEST_F(PortEvacuation, AnEnemyFleetOffThePortForcesABlockadeRun)
{
    fleet(30, kFrance, AREALOC_PORT);
    fleet(31, kBritain, AREALOC_BLOCKADE);
    EXPECT_EQ(evacuate_fleets_from_port(kFrance, kBrest), kEvacuationBlockadeRun);
    // Only Calais is ruled out: the test does not fix where the blockade run leaves the fleet.
    EXPECT_NE(unit_info[30].area, kCalais);
}

// The same boxes as in the test above, with the fleet off the port now French: the result turns on
// whose ships lie there, not on the blockade box being occupied.
TEST_F(PortEvacuation, TheSidesOwnFleetOffThePortForcesNoBlockadeRun)
{
    fleet(30, kFrance, AREALOC_PORT);
    fleet(31, kFrance, AREALOC_BLOCKADE);
    EXPECT_EQ(evacuate_fleets_from_port(kFrance, kBrest), kEvacuationMoved);
    EXPECT_EQ(unit_info[30].area, kCalais);
    EXPECT_EQ(unit_info[31].area, kCalais) << "the fleet off the port is the nation's too";
}

}  // namespace
}  // namespace ardensk
