// The computer's reinforcement phase bringing forces out of the force pool
// on a small France: Paris its capital, Champagne with a depot and a corps,
// and the ports of Cherbourg and Brest where ships are being built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ai/economy/reinforcement_steps.h"
#include "ai/phase_entries.h"
#include "model/areas/area_record.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "support/golden_text.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kCherbourg = 93;
constexpr int kBrest = 117;
constexpr int kLondon = 122;

// Fixture for the steps of the reinforcement phase. A test puts factors into the pool or ships
// into a port, adds units with the helpers, calls one step or the whole phase, and reads the
// outcome back from unit_info and nation_info. The helpers write straight into the shared tables,
// so unit ids and pool entry numbers must differ within one test.
class AiBuilds : public FrenchCitiesScenario {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base's, so it is called by hand, and first: the ports and
        // the money below are laid over the France it builds.
        FrenchCitiesScenario::SetUp();
        s.land_area(kCherbourg, "Cherbourg", MAJOR_FRANCE, 5).port = PORT_MEDIUM;
        s.land_area(kBrest, "Brest", MAJOR_FRANCE, 4).port = PORT_MEDIUM;
        // A known sum lets a test count what was spent.
        nation_info[MAJOR_FRANCE].money = 10;
    }

    // Ships of the type building in the port, ready this turn.
    static void ships_building(int area, int entry, int type, int quantity)
    {
        AINFO& a = ainfo[area];
        // The caller picks the entry, and a second call with the same number would overwrite the
        // first. Cherbourg therefore keeps its heavy ships in entry 0 and its transports in entry
        // 1.
        a.pool_type[entry] = type;
        a.pool_qty[entry] = quantity;
        a.pool_turn[entry] = kTurn - 1;
    }

    // A negative area is an off-map location such as the force pool; any other area puts the corps
    // in its first field slot. The maximum comes before the current count, so 10 and 4 leave room
    // for 6 more infantry. The counter is returned so that a test can add other factors to it.
    COUNTER& corps(int id, const char* name, int area, int infantry_max, int infantry)
    {
        COUNTER& c = area < 0 ? s.unit_off_map(id, name, MAJOR_FRANCE, kCorpsClass, area)
                              : s.unit(id, name, MAJOR_FRANCE, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(c, FACTOR_INFANTRY, infantry_max, infantry);
        c.land_flag = 1;
        c.movement = 4;
        return c;
    }

    // Works like corps, but with the port as the slot on the map. Both kinds of ship start at 0 of
    // their maximum, so ships found aboard later were taken up by the step under test.
    COUNTER& fleet(int id, const char* name, int area, int heavy_max, int transports_max)
    {
        COUNTER& f = area < 0 ? s.unit_off_map(id, name, MAJOR_FRANCE, kFleetClass, area)
                              : s.unit(id, name, MAJOR_FRANCE, kFleetClass, area, AREALOC_PORT);
        set_factor(f, FACTOR_HEAVY_SHIPS, heavy_max, 0);
        set_factor(f, FACTOR_TRANSPORTS, transports_max, 0);
        f.naval_flag = 1;
        return f;
    }
};

TEST_F(AiBuilds, AFrenchBuildsPhaseFillsItsCorpsPlacesThePoolAndConvertsTheRestToInfantry)
{
    pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 20, kTurn - 1);
    // Six cavalry meet room for 4 in I Corps. II Corps has room for infantry only, so 2 are left
    // over for the conversion.
    pool_entry(MAJOR_FRANCE, 1, FACTOR_CAVALRY, 6, kTurn);
    COUNTER& first = corps(1, "I Corps", kChampagne, 10, 4);
    set_factor(first, FACTOR_CAVALRY, 4, 0);
    s.unit(2, "Depot", MAJOR_FRANCE, kDepotClass, kChampagne, AREALOC_FIELD_FIRST);
    corps(3, "II Corps", LOCATION_FORCE_POOL, 8, 0);
    fleet(4, "Atlantic Fleet", kBrest, 10, 0);
    ships_building(kBrest, 0, FACTOR_HEAVY_SHIPS, 3);
    COUNTER& davout = s.unit_off_map(5, "Davout", MAJOR_FRANCE, kLeaderClass, LOCATION_UNPLACED);
    davout.land_flag = 1;
    davout.strategic_rating = 4;
    davout.tactical_rating = 3;

    ai_play_reinforcements(MAJOR_FRANCE);

    EXPECT_EQ(current(1, FACTOR_CAVALRY), 4);
    // Only a rise is asked for, since II Corps draws on the same infantry; the log compared at the
    // end is stricter.
    EXPECT_GT(current(1, FACTOR_INFANTRY), 4);
    EXPECT_GE(unit_info[3].area, 0) << "the corps waiting in the pool is on the map";
    EXPECT_EQ(current(4, FACTOR_HEAVY_SHIPS), 3) << "the fleet in Brest took up the ships built there";
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, kTurn, FACTOR_CAVALRY), 0) << "the cavalry left over became infantry";
    // Two pieces come onto the map, II Corps and Davout, but the money falls by 1 only, from 10 to
    // 9.
    EXPECT_EQ(nation_info[MAJOR_FRANCE].money, 9) << "one placement paid for";
    EXPECT_GE(unit_info[5].area, 0) << "the leader took command on the map";
    expect_golden("ai/golden/reinforcement_builds.txt", debug_log_lines());
}

struct PortCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int heavy_in_cherbourg;
    int heavy_in_brest;
    int transports_in_cherbourg;
    int fleet_transports;  // the fleet's transport maximum
    // LOCATION_FORCE_POOL means that the fleet is expected to stay where it was.
    int expected_area;
};

class AiPoolFleet : public AiBuilds, public ::testing::WithParamInterface<PortCase> {};

TEST_P(AiPoolFleet, AFleetFromThePoolPutsToSeaOnlyWhereFiveShipsOfItsKindAreReady)
{
    const PortCase& c = GetParam();
    ships_building(kCherbourg, 0, FACTOR_HEAVY_SHIPS, c.heavy_in_cherbourg);
    ships_building(kCherbourg, 1, FACTOR_TRANSPORTS, c.transports_in_cherbourg);
    ships_building(kBrest, 0, FACTOR_HEAVY_SHIPS, c.heavy_in_brest);
    fleet(4, "New Fleet", LOCATION_FORCE_POOL, 12, c.fleet_transports);
    // True is expected even in the cases where the fleet stays in the pool, so the return value
    // does not tell whether it was placed. Only the area does.
    EXPECT_TRUE(ai_place_pool_fleet(MAJOR_FRANCE, 4));
    EXPECT_EQ(unit_info[4].area, c.expected_area);
    if (c.expected_area >= 0) {
        EXPECT_EQ(unit_info[4].slot, AREALOC_PORT);
        EXPECT_GE(current(4, FACTOR_HEAVY_SHIPS), 5);
    }
}

// Five is the limit for each kind: 4 heavy ships send the search on to the next port. Transports
// count only if the fleet can carry them, and then the limit is still 5: with a maximum of 3, a
// port holding 4 is refused although 4 would more than fill the fleet.
INSTANTIATE_TEST_SUITE_P(Cases, AiPoolFleet,
                         ::testing::Values(PortCase{"FirstPortReady", 5, 0, 0, 0, kCherbourg},
                                           PortCase{"FourShipsArePassedOver", 4, 5, 0, 0, kBrest},
                                           PortCase{"NoPortReady", 4, 4, 0, 0, LOCATION_FORCE_POOL},
                                           PortCase{"TransportsAreShort", 5, 0, 4, 3, LOCATION_FORCE_POOL},
                                           PortCase{"TransportsReady", 5, 0, 5, 3, kCherbourg}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AiBuilds, GreatBritainWithNoCorpsAtHomeRaisesOneInLondon)
{
    s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
    s.land_area(kLondon, "London", MAJOR_GREAT_BRITAIN, 9);
    give_city(kLondon, 3);
    nation_info[MAJOR_GREAT_BRITAIN].capital_area = kLondon;
    pool_entry(MAJOR_GREAT_BRITAIN, 0, FACTOR_INFANTRY, 6, kTurn);
    COUNTER& home = s.unit_off_map(3, "Home Army", MAJOR_GREAT_BRITAIN, kCorpsClass, LOCATION_FORCE_POOL);
    set_factor(home, FACTOR_INFANTRY, 8, 0);
    // The levy has the same room and location as the Home Army; the type code written below is
    // what tells them apart.
    COUNTER& feudal = s.unit_off_map(6, "Levy", MAJOR_GREAT_BRITAIN, kCorpsClass, LOCATION_FORCE_POOL);
    set_factor(feudal, FACTOR_INFANTRY, 8, 0);
    std::strcpy(feudal.type_code, kFeudalCode);
    EXPECT_TRUE(ai_british_home_defence(MAJOR_GREAT_BRITAIN));
    EXPECT_EQ(unit_info[3].area, kLondon);
    EXPECT_EQ(unit_info[3].slot, AREALOC_FIELD_FIRST);
    // The corps has room for 8 and takes 4, though the pool holds 6, so the pool is not what
    // limits it.
    EXPECT_EQ(current(3, FACTOR_INFANTRY), 4) << "half the room, as the pool gives a major's infantry";
    EXPECT_EQ(unit_info[6].area, LOCATION_FORCE_POOL) << "a feudal levy is raised by its own rules";
}

TEST_F(AiBuilds, ACorpsWithArtilleryIsRaisedInTheCapitalAndNotWithTheArmy)
{
    pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 20, kTurn);
    pool_entry(MAJOR_FRANCE, 1, FACTOR_ARTILLERY, 2, kTurn);
    corps(1, "I Corps", kChampagne, 10, 4);
    s.unit(2, "Depot", MAJOR_FRANCE, kDepotClass, kChampagne, AREALOC_FIELD_FIRST);
    // Room for 2 artillery is what sets this corps apart from II Corps, which has the same
    // infantry maximum and waits in the same pool.
    set_factor(corps(3, "Artillery Reserve", LOCATION_FORCE_POOL, 6, 0), FACTOR_ARTILLERY, 2, 0);
    corps(4, "II Corps", LOCATION_FORCE_POOL, 6, 0);
    EXPECT_TRUE(ai_place_pool_units(MAJOR_FRANCE));
    EXPECT_EQ(unit_info[3].area, kParis);
    EXPECT_EQ(current(3, FACTOR_ARTILLERY), 2);
    EXPECT_EQ(unit_info[4].area, kChampagne) << "a line corps joins the main army";
}

TEST_F(AiBuilds, AustriaInvadedCallsOutItsInsurrectionAtVienna)
{
    constexpr int kVienna = 14;
    constexpr int kBohemia = 15;
    s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
    set_at_war(MAJOR_FRANCE, MAJOR_AUSTRIA);
    give_city(s.land_area(kVienna, "Vienna", MAJOR_AUSTRIA, 8).id, 3);
    s.land_area(kBohemia, "Bohemia", MAJOR_AUSTRIA, 9);
    nation_info[MAJOR_AUSTRIA].capital_area = kVienna;
    // Together with the war set above, this French corps standing in an Austrian area makes the
    // invasion.
    corps(1, "I Corps", kBohemia, 10, 8);
    // The levy waits unplaced, not in the force pool, and already carries 3 of its 6 militia, so
    // the test needs no pool entry for Austria.
    COUNTER& levy = s.unit_off_map(3, "Insurrection", MAJOR_AUSTRIA, kCorpsClass, LOCATION_UNPLACED);
    set_factor(levy, FACTOR_MILITIA, 6, 3);
    std::strcpy(levy.type_code, kInsurrectionCode);
    EXPECT_TRUE(ai_raise_insurrection(MAJOR_AUSTRIA));
    EXPECT_EQ(unit_info[3].area, kVienna);
    EXPECT_EQ(unit_info[3].slot, AREALOC_FIELD_FIRST);
}

// The same corps is tried twice, first without a depot and then with one beside it. The second
// call shows that only the depot was lacking, not the infantry or the room.
TEST_F(AiBuilds, ACorpsAwayFromEveryDepotIsNotRefilled)
{
    pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 20, kTurn);
    corps(1, "I Corps", kChampagne, 10, 4);
    ai_fill_corps_near_depots(MAJOR_FRANCE);
    EXPECT_EQ(current(1, FACTOR_INFANTRY), 4);
    s.unit(2, "Depot", MAJOR_FRANCE, kDepotClass, kChampagne, AREALOC_FIELD_FIRST);
    ai_fill_corps_near_depots(MAJOR_FRANCE);
    // The room is 10 - 4 = 6 and half of it is filled, so 4 + 3 = 7, although the pool holds 20.
    EXPECT_EQ(current(1, FACTOR_INFANTRY), 7);
}

TEST_F(AiBuilds, AFreeStateOfFranceIsReinforcedAfterFranceLeavingItsCityFirst)
{
    // The relation is written on Bavaria's side only.
    nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
    s.land_area(70, "Munich", kBavaria, 7);
    give_city(70, 3);
    nation_info[kBavaria].capital_area = 70;
    COUNTER& bavarians = s.unit(3, "Bavarian Corps", kBavaria, kCorpsClass, 70, AREALOC_CITY_FIRST);
    set_factor(bavarians, FACTOR_INFANTRY, 6, 4);
    bavarians.land_flag = 1;
    bavarians.movement = 4;
    ai_play_client_reinforcements(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[3].slot, AREALOC_FIELD_FIRST);
    // Other lines may be logged as well, so this one is searched for and the log is not compared
    // whole.
    const auto& lines = debug_log_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Reinforcing Nation = Bavaria (April/1806)"), lines.end());
}

}  // namespace
}  // namespace ardensk
