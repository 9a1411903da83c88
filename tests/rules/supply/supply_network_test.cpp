// The depot supply network on the road of the supply fixture: sources,
// links of short routes, positions along a chain, the limits of the tables
// and the sea supply ports.
#include <gtest/gtest.h>

#include <vector>

#include "model/areas/area_record.h"
#include "platform/scripted_seam.h"
#include "rules/supply/depot_chain.h"
#include "rules/supply/sea_supply.h"
#include "rules/supply/siege_supply.h"
#include "rules/supply/supply_network.h"
#include "supply_fixture.h"

namespace ardensk {
namespace {

using namespace supply_fixture;

class SupplyNetwork : public SupplyTest {
protected:
    // Depots numbered from 100 at the given road steps, the network built:
    // their positions in unit order.
    std::vector<int> positions_of(const std::vector<int>& steps)
    {
        int id = 100;
        for (int step : steps) depot(id++, road(step));
        rebuild_supply_network(kFrance);
        std::vector<int> positions;
        for (int unit = 100; unit < id; ++unit) positions.push_back(get_depot_chain_position(unit));
        return positions;
    }
};

// The depot in Paris is the source; a depot two route steps from another
// is linked to it, one three steps away is not.
TEST_F(SupplyNetwork, PositionsAlongTheRoad)
{
    struct Case {
        std::vector<int> steps;
        std::vector<int> positions;
        const char* what;
    };
    const Case cases[] = {
        {{0}, {0}, "a depot in a held, unbesieged city is a source"},
        {{1}, {-1}, "a depot outside a city is no source"},
        {{0, 2}, {0, 1}, "two route steps apart: linked"},
        {{0, 3}, {0, -1}, "three route steps apart: not linked"},
        {{0, 2, 4}, {0, 1, 2}, "a chain of two links"},
        {{0, 2, 4, 6}, {0, 1, 2, 3}, "a chain of three links"},
        {{6, 4, 2, 0}, {3, 2, 1, 0}, "the same chain in the other unit order"},
        {{0, 1, 3, 5, 7}, {0, 1, 2, 3, 4}, "each depot reaches only the next"},
    };
    for (const Case& c : cases) {
        build_road();
        EXPECT_EQ(positions_of(c.steps), c.positions) << c.what;
    }
}

TEST_F(SupplyNetwork, ABesiegedCityIsNoSourceAConqueredMinorsCityIs)
{
    corps(90, kParis, kFrance, 3, 0, AREALOC_CITY_FIRST);
    corps(91, kParis, kAustria, 5, 0, AREALOC_CITY_OPPOSING);
    ainfo[kParis].siege = 1;
    depot(100, kParis);
    depot(101, kDresden);
    rebuild_supply_network(kFrance);
    EXPECT_EQ(get_depot_supply_position(100), -1) << "besieged";
    EXPECT_EQ(get_depot_supply_position(101), 0) << "Saxony is conquered by France";
    EXPECT_EQ(is_supply_source(101), 1);
}

// Ten depots take part; the eleventh placed (the highest unit number) has
// no row and no position.
TEST_F(SupplyNetwork, TheEleventhDepotHasNoRow)
{
    for (int id = 100; id < 111; ++id) depot(id, kParis);
    rebuild_supply_network(kFrance);
    for (int id = 100; id < 110; ++id) EXPECT_NE(find_depot_row(id), -1) << id;
    EXPECT_EQ(find_depot_row(110), -1);
    EXPECT_EQ(get_depot_supply_position(110), -1);
    EXPECT_EQ(get_depot_supply_position(109), 0);
    EXPECT_EQ(count_depots_out_of_chain(kFrance), 1);
}

// A depot bought this turn is never the target of a land link, but a
// source it can be.
TEST_F(SupplyNetwork, ADepotBoughtThisTurnIsNoLinkTargetButCanBeASource)
{
    depot(100, kParis).start_area = LOCATION_FORCE_POOL;
    depot(101, road(2));
    rebuild_supply_network(kFrance);
    EXPECT_EQ(get_depot_supply_position(100), 0);
    EXPECT_EQ(get_depot_supply_position(101), -1) << "its only link would be the new depot";
}

// A depot the search gives -1 stays -1 however its links stand.
TEST_F(SupplyNetwork, AChainPositionOfNoneStaysNone)
{
    depot(100, road(3));
    depot(101, road(5));
    rebuild_supply_network(kFrance);
    EXPECT_EQ(get_depot_chain_position(100), -1);
    EXPECT_EQ(get_depot_chain_position(101), -1);
}

TEST_F(SupplyNetwork, TheTablesKeepTheirLimits)
{
    clear_supply_network();
    for (int i = 0; i < kSupplySources; ++i) EXPECT_EQ(add_supply_source(200 + i), i);
    EXPECT_EQ(add_supply_source(300), -1);
    EXPECT_EQ(is_supply_source(-1), -1);
    EXPECT_EQ(add_supply_link(100, 101), -1) << "no row";
    EXPECT_EQ(row_links_to_source(-1), -1);
    EXPECT_EQ(row_links_to_source(kSupplyRows), -1);
    EXPECT_EQ(is_depot_row_visited(kSupplyRows), -1);
    set_depot_row_visited(-1);
    set_depot_row_visited(kSupplyRows);
    EXPECT_EQ(trace_depot_chain(2, kSupplyRows, 1), -1);
    EXPECT_EQ(trace_depot_chain(2, 0, kSupplyColumns), -1);
}

// A full table of sources shows its message and goes on.
TEST_F(SupplyNetwork, AFullSourcesTableSaysSo)
{
    ScriptedSeam seam;
    clear_supply_network();
    for (int i = 0; i < kSupplySources; ++i) (void)add_supply_source(200 + i);
    depot(100, kParis);
    build_supply_network(kFrance);
    EXPECT_EQ(seam.count_messages("Could Not Add Supply Source"), 1);
    EXPECT_EQ(find_depot_row(100), 0);
}

// Paris, a port, is supplied by sea through Brest, a French port with a
// French fleet and a depot; in winter a port of weather zone 1 is closed.
TEST_F(SupplyNetwork, SeaSupplyPorts)
{
    constexpr int kBrest = 61;
    constexpr int kBiscay = 70;
    s.sea_area(kBiscay, "Biscay");
    s.land_area(kBrest, "Brest", kFrance, 1).port = PORT_MEDIUM;
    ainfo[kParis].port = PORT_SMALL;
    s.connect(kParis, kBiscay, 6).connect(kBrest, kBiscay, 6);
    EXPECT_EQ(find_sea_supply_port(kFrance, kParis), -2) << "no fleet, no depot";
    s.unit(5, "Fleet", kFrance, kFleetClass, kBrest, AREALOC_PORT);
    depot(100, kBrest);
    EXPECT_EQ(find_sea_supply_port(kFrance, kParis), kBrest);
    EXPECT_EQ(find_supply_port_area(kFrance), kBrest);
    month(0);
    ainfo[kBrest].weather_zone = WEATHER_ZONE_1;
    EXPECT_EQ(find_sea_supply_port(kFrance, kParis), -2) << "Brest is frozen";
    EXPECT_EQ(find_supply_port_area(kFrance), -1);
    ainfo[kParis].weather_zone = WEATHER_ZONE_1;
    EXPECT_EQ(find_sea_supply_port(kFrance, kParis), -1) << "Paris itself is frozen";
    month(6);
    unit_info[100].start_area = LOCATION_FORCE_POOL;
    EXPECT_EQ(find_sea_supply_port(kFrance, kParis), -2) << "a depot bought this turn";
    EXPECT_EQ(find_sea_supply_port(kFrance, -1), -1);
}

TEST_F(SupplyNetwork, SiegeCodesOfAnArea)
{
    EXPECT_EQ(get_area_supply_code(kFrance, kParis), -2);
    corps(90, kParis, kAustria, 5, 0, AREALOC_CITY_OPPOSING);
    EXPECT_EQ(get_area_supply_code(kFrance, kParis), -1) << "a hostile unit in a city box";
    corps(91, kParis, kFrance, 3, 0, AREALOC_CITY_FIRST);
    ainfo[kParis].siege = 1;
    EXPECT_EQ(get_area_supply_code(kFrance, kParis), AREALOC_CITY_FIRST) << "France holds the city";
    EXPECT_EQ(get_area_supply_code(kAustria, kParis), 0);
    EXPECT_EQ(get_area_supply_code(kFrance, 849), -2);
    EXPECT_EQ(get_area_supply_code(-1, kParis), -2);
}

}  // namespace
}  // namespace ardensk
