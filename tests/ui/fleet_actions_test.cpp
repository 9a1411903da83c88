// Ships ready in a port going aboard a fleet, headless: each type up to the
// fleet's capacity, the fleet's place against the port, and the refusals.
#include "ui/fleet_actions.h"

#include "map_action_fixture.h"
#include "model/areas/force_pools.h"
#include "rules/areas/port_ship_orders.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kFleet = 5;
constexpr int kTurn = 6;

class AddToFleet : public MapActionTest {
protected:
    // The game stands at turn 6. The five heavy ships entered for turn 4 and the three light ships
    // for turn 5 are ready, while the four transports entered for turn 6 count only from turn 7.
    AddToFleet()
    {
        phase(PHASE_BUILDS);
        game_state.turn = kTurn;
        seam.default_answer = ANSWER_YES;
        area_pool_add(kBrest, kTurn - 2, FACTOR_HEAVY_SHIPS, 5);
        area_pool_add(kBrest, kTurn - 1, FACTOR_LIGHT_SHIPS, 3);
        area_pool_add(kBrest, kTurn, FACTOR_TRANSPORTS, 4);  // not ready before next turn
        Edit_Area = kBrest;
    }

    // Lowers two current counts below their maximum, which leaves room for three heavy ships, no
    // light ships and three transports. It also selects the fleet, since the command works on the
    // selected unit.
    COUNTER& fleet(int area, int box)
    {
        COUNTER& f = place(s, kFleet, kFrance, kFleetClass, area, box,
                           {{FACTOR_HEAVY_SHIPS, 4}, {FACTOR_LIGHT_SHIPS, 2}, {FACTOR_TRANSPORTS, 3}});
        f.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = 1;
        f.factors[FACTOR_TRANSPORTS][COUNTER::factor_current] = 0;
        unit_selected = kFleet;
        return f;
    }
};

// Heavy ships go from 1 to the maximum of 4, so three of the five leave the pool and two stay.
TEST_F(AddToFleet, ReadyShipsGoAboardUpToTheFleetsCapacity)
{
    COUNTER& f = fleet(kBrest, AREALOC_PORT);
    run("addtofleet");
    EXPECT_EQ(f.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current], 4) << "three of five fit";
    EXPECT_EQ(area_pool_count(kBrest, kTurn, FACTOR_HEAVY_SHIPS), 2);
    EXPECT_EQ(f.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current], 2) << "the fleet is full of light ships";
    EXPECT_EQ(area_pool_count(kBrest, kTurn, FACTOR_LIGHT_SHIPS), 3);
    // The fleet has room for three transports, so a count of 0 shows that readiness, not capacity,
    // keeps them ashore.
    EXPECT_EQ(f.factors[FACTOR_TRANSPORTS][COUNTER::factor_current], 0) << "transports still on the stocks";
    // The count is taken for turn 7, when all four are ready, to show that none was lost.
    EXPECT_EQ(area_pool_count(kBrest, kTurn + 1, FACTOR_TRANSPORTS), 4);
    EXPECT_EQ(window.count("unit panel 5"), 1);
}

struct PlaceCase {
    const char* name;
    int phase;
    int area;
    int box;
    // A value of 4 means the ships went aboard, and 1 means the fleet was refused and left as it
    // was.
    int heavy_after;           ///< the fleet's heavy ships afterwards
    const char* message;       ///< the message shown, "" none
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class AddToFleetPlaces : public AddToFleet, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(AddToFleetPlaces, DecideWhetherTheFleetReachesThePort)
{
    const PlaceCase c = GetParam();
    phase(c.phase);
    COUNTER& f = fleet(c.area, c.box);
    run("addtofleet");
    EXPECT_EQ(f.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current], c.heavy_after) << c.name;
    // A case without a message leaves the message list unchecked, so its success rests on the ship
    // count alone.
    if (c.message[0] != '\0') {
        ASSERT_FALSE(seam.messages.empty()) << c.name;
        EXPECT_EQ(seam.messages.back().text, c.message) << c.name;
    }
}

// Edit_Area stays at Brest throughout. The first two cases share the same fleet position and
// differ only in phase; the last shows that setup allows an adjacent fleet but not a distant one.
INSTANTIATE_TEST_SUITE_P(
    MapActions, AddToFleetPlaces,
    ::testing::Values(PlaceCase{"at sea in the builds phase", PHASE_BUILDS, kChannel, AREALOC_PORT, 1,
                                "Fleet MUST Be In A Port!"},
                      PlaceCase{"next to the port in the setup phase", PHASE_SETUP, kChannel, AREALOC_PORT, 4, ""},
                      PlaceCase{"far from the port in the setup phase", PHASE_SETUP, kNorthSea, AREALOC_PORT, 1,
                                "Fleet MUST Be In Or Adjacent To A Port!"}));

// The fleet stands in the very port being edited, so its place cannot be the reason for the
// refusal; the port's owner is.
TEST_F(AddToFleet, AnotherNationsPortGivesNoShips)
{
    COUNTER& f = fleet(kKent, AREALOC_PORT);
    Edit_Area = kKent;
    run("addtofleet");
    EXPECT_EQ(f.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current], 1);
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, "You CANNOT Add Ships To France Fleet In Great Britain!");
}

TEST_F(AddToFleet, WithoutAFleetOrAPortNothingHappens)
{
    run("addtofleet");
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, "You Must Select A Fleet!");
    COUNTER& f = fleet(kBrest, AREALOC_PORT);
    // The fleet is now selected and in port, which leaves the absent port area as the one thing to
    // refuse.
    Edit_Area = -1;
    run("addtofleet");
    EXPECT_EQ(seam.messages.back().text, "Fleet MUST Be In A Port!");
    EXPECT_EQ(f.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current], 1);
}

}  // namespace
}  // namespace ardensk
