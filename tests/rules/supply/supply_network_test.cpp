// The depot supply network on the road of the supply fixture: sources,
// links of short routes, positions along a chain, the limits of the tables
// and the sea supply ports.
#include <gtest/gtest.h>

#include <vector>

#include "model/areas/area_record.h"
#include "platform/scripted_seam.h"
#include "rules/supply/depot_chain.h"
#include "rules/supply/depot_range.h"
#include "rules/supply/depot_sea_access.h"
#include "rules/supply/sea_supply.h"
#include "rules/supply/siege_supply.h"
#include "rules/supply/supply_network.h"
#include "rules/supply/unit_supply.h"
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

// Inside a hold a nation's network, built again after another nation's,
// is the one a fresh build gives; a new hold builds it anew.
TEST_F(SupplyNetwork, AHoldGivesBackTheNetworkItBuiltForANation)
{
    depot(100, kParis);
    depot(101, road(2));
    depot(102, road(4));
    depot(110, kVienna, kAustria);
    rebuild_supply_network(kFrance);
    const SupplyNetworkState fresh = supply_network();
    {
        const SupplyNetworkHold hold;
        rebuild_supply_network(kFrance);
        rebuild_supply_network(kAustria);
        EXPECT_EQ(find_depot_row(110), 0);
        rebuild_supply_network(kFrance);
        EXPECT_EQ(supply_network().nation, kFrance);
        for (int row = 0; row < kSupplyRows; ++row)
            for (int column = 0; column < kSupplyColumns; ++column)
                EXPECT_EQ(supply_network().depot_links[row][column], fresh.depot_links[row][column]) << row << column;
        for (int i = 0; i < kSupplySources; ++i)
            EXPECT_EQ(supply_network().supply_sources[i], fresh.supply_sources[i]) << i;
        EXPECT_EQ(get_depot_chain_position(102), 2);
    }
    unit_info[101].start_area = LOCATION_FORCE_POOL;
    const SupplyNetworkHold hold;
    rebuild_supply_network(kFrance);
    EXPECT_EQ(get_depot_chain_position(102), -1) << "the depot between counts as bought this turn since";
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

// A port depot one link from Paris: the supply of France by sea hangs on
// that port until another open port holds a depot; losing it sends the
// depot to the force pool.
TEST_F(SupplyNetwork, ADepotPortThatTheSeaSupplyHangsOn)
{
    constexpr int kBrest = 61;
    constexpr int kCalais = 62;
    s.land_area(kBrest, "Brest", kFrance, 1).port = PORT_MEDIUM;
    s.land_area(kCalais, "Calais", kFrance, 1).port = PORT_SMALL;
    s.connect(kParis, kBrest, 0);
    depot(100, kParis);
    depot(101, kBrest);
    rebuild_supply_network(kFrance);
    EXPECT_EQ(get_depot_supply_position(101), 1);
    EXPECT_EQ(check_depot_sea_access(kFrance, kBrest), kBrest);
    depot(102, kCalais);
    EXPECT_EQ(check_depot_sea_access(kFrance, kBrest), -1) << "Calais keeps the supply going";
    EXPECT_EQ(check_depot_sea_access(kAustria, kBrest), -1) << "nothing of Austria's hangs on it";
    EXPECT_EQ(check_depot_sea_access(-1, kBrest), -1);
    EXPECT_EQ(unload_or_remove_depots(kFrance), 1);
    EXPECT_EQ(unit_info[101].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[100].area, kParis) << "a source is not a port depot";
}

// The depot that supplies an area and its figure: m units of the nation
// there, times the route length, halved in the area itself, doubled in a
// winter of zone 1 where the depot stands.
TEST_F(SupplyNetwork, TheDepotInRangeOfAnArea)
{
    depot(100, kParis);
    corps(1, road(2));
    corps(2, road(2));
    int d = 0, distance = 0;
    EXPECT_EQ(find_depot_in_range(kFrance, road(2), d, distance), 4);
    EXPECT_EQ(d, 100);
    EXPECT_EQ(distance, 2);
    EXPECT_EQ(find_depot_in_range(kFrance, road(1), d, distance), 0) << "beside it: m, and no unit stands there";
    EXPECT_EQ(distance, 1);
    corps(3, kParis);
    corps(4, kParis);
    corps(5, kParis);
    EXPECT_EQ(find_depot_in_range(kFrance, kParis, d, distance), 1) << "3 / 2 in the area itself";
    EXPECT_EQ(distance, 0);
    month(1);
    ainfo[kParis].weather_zone = WEATHER_ZONE_1;
    EXPECT_EQ(find_depot_in_range(kFrance, kParis, d, distance), 2);
    EXPECT_EQ(find_depot_in_range(kFrance, road(4), d, distance), -1);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(distance, -1);
}

TEST_F(SupplyNetwork, ADepotsChainCheck)
{
    depot(100, kParis);
    depot(101, road(2));
    depot(102, road(4));
    depot(103, road(7));
    EXPECT_EQ(depot_chain_check(100, kFrance), 0);
    EXPECT_EQ(depot_chain_check(102, kFrance), 1);
    EXPECT_EQ(depot_chain_check(103, kFrance), -1);
    EXPECT_EQ(depot_chain_check(103, kBavaria), -1) << "asked for France's free state";
    EXPECT_EQ(depot_chain_check(-1, kFrance), -1);
    EXPECT_EQ(get_unit_depot_position(102), 2);
    EXPECT_EQ(unit_info[102].supply_state, 1);
    EXPECT_EQ(get_unit_depot_position(103), -1);
    EXPECT_EQ(unit_info[103].supply_state, -1);
    EXPECT_EQ(depot_supply_area(103), -1);
    EXPECT_EQ(depot_supply_area(100), kParis) << "a friendly city";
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
