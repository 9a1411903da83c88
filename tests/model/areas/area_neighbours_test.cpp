// The areas-and-neighbours queries and the depot finders on the query map:
// winter seas, friendly cities, guard seas, the reach table's borders, the
// provinces, and the depots standing in, aboard or next to an area.
#include <gtest/gtest.h>

#include <set>

#include "model/areas/area_depots.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/geography.h"
#include "model/areas/reach_table.h"
#include "model/store/change_marks.h"
#include "model/units/unit_classes.h"
#include "rules/areas/depot_routes.h"
#include "rules/areas/path_search.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/result_cases.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// The bare query map without the crowd in Kent; tests that need units place them themselves, so
// the neighbour answers start from known ground.
class AreaNeighbours : public ContextTest {
protected:
    void SetUp() override { build(s); }
    ScenarioBuilder s;
};

// The answers for no differ between these queries: the sea neighbour and capital checks give 0,
// while the border check and the finders give -1. As -1 is true in a C++ condition, a caller has
// to compare the value and not just test it.
TEST_F(AreaNeighbours, OneTableOfTheNeighbourQueries)
{
    // Months count from 0, so this is January. The month has to be set before the table, since the
    // rows about zone-1 seas depend on winter.
    game_state.month = 0;
    ainfo[kMunich].terrain = TERRAIN_MOUNTAINS;
    // Terrain 7 has no name, so terrain_name gives an empty string for Lorraine below, the same as
    // for an area outside the map.
    ainfo[kLorraine].terrain = 7;
    expect_results({
        {"Brest has a sea neighbour", area_has_sea_neighbour(kBrest), 1},
        {"Paris has none", area_has_sea_neighbour(kParis), 0},
        {"Brest's only sea is zone 1 in January", winter_sea_neighbour(kBrest), kChannel},
        {"Berlin's sea is not zone 1", winter_sea_neighbour(kBerlin), -1},
        {"no sea neighbour", winter_sea_neighbour(kParis), -1},
        {"a zone-1 sea is passed over in winter", find_neighbour_of_kind(kBrest, 1), -1},
        {"first land neighbour in list order", find_neighbour_of_kind(kBrest, 0), kParis},
        {"Kent has plain borders", area_all_borders_special(kKent), -1},
        {"Paris is a capital", is_capital_area(kParis), 1},
        {"Lorraine is not", is_capital_area(kLorraine), 0},
        {"France's own city", area_if_friendly_city(kFrance, kParis), kParis},
        {"its free state's city", area_if_friendly_city(kFrance, kMunich), kMunich},
        {"Brest has no city", area_if_friendly_city(kFrance, kBrest), -1},
        {"not Britain's", area_if_friendly_city(kBritain, kParis), -1},
        {"a nation outside the table", area_if_friendly_city(-1, kParis), -1},
        {"province by exact name", find_province_by_name("England"), kProvinceBritain},
        {"names are case-sensitive", find_province_by_name("england"), -1},
        {"no name", find_province_by_name(nullptr), -1},
        {"nothing over a set-up limit", find_area_over_setup_limit(kFrance), -1},
        {"an area outside the map", winter_sea_neighbour(900), -1},
    });
    EXPECT_STREQ(terrain_name(kParis), "Clear");
    EXPECT_STREQ(terrain_name(kMunich), "Mountains");
    EXPECT_STREQ(terrain_name(kLorraine), "");
    EXPECT_STREQ(terrain_name(-1), "");

    // Outside winter the same sea gives -2, which keeps a zone-1 sea in the wrong season apart
    // from having no such sea at all (-1). The search by kind, which passed over the Channel in
    // January, now finds it.
    game_state.month = 5;
    EXPECT_EQ(winter_sea_neighbour(kBrest), -2) << "a zone-1 sea outside winter";
    EXPECT_EQ(find_neighbour_of_kind(kBrest, 1), kChannel);
}

// A strait and a coastal border both count as special, so the answer is 1. Kent, with a plain
// border, gives -1 in the table above.
TEST_F(AreaNeighbours, AnIslandOfStraitsAndCoastsHasOnlySpecialBorders)
{
    s.land_area(18, "Jersey", kBritain, kProvinceBritain);
    s.connect(18, kBrest, BORDER_STRAIT).connect(18, kChannel, BORDER_COASTAL);
    EXPECT_EQ(area_all_borders_special(18), 1);
}

// The same sea is asked about from both sides. With the Channel empty Britain meets no enemy (1)
// and France has no guard (-1); one French fleet there turns the first answer to -1 and the second
// to the Channel.
TEST_F(AreaNeighbours, SeasSharedByTwoAreasAndTheFleetsGuardingThem)
{
    EXPECT_EQ(no_enemy_in_shared_sea(kBrest, kKent, kBritain), 1);
    EXPECT_EQ(find_guard_sea_area(kFrance, kBrest), -1);
    place(s, 30, kFrance, kFleetClass, kChannel, 4, {{FACTOR_HEAVY_SHIPS, 2}});
    EXPECT_EQ(no_enemy_in_shared_sea(kBrest, kKent, kBritain), -1);
    EXPECT_EQ(find_guard_sea_area(kFrance, kBrest), kChannel);
    EXPECT_EQ(find_guard_sea_area(kBritain, kBrest), -1) << "not Britain's area";
    EXPECT_EQ(nation_has_fleet_in_area(kFrance, kChannel), 1);
    EXPECT_EQ(nation_has_fleet_in_area(kBritain, kChannel), -1);
}

// An area counts as marked from 0 upwards, and -1 means unmarked. Paris with 0 is therefore taken,
// and it wins over Munich with 1 because the area number decides, not the reach value.
TEST_F(AreaNeighbours, TheReachTableMarksWhichBorderIsAsked)
{
    clear_reach_table();
    EXPECT_EQ(marked_area_border_type(kLorraine), -1);
    reach_table[kMunich] = 1;
    EXPECT_EQ(marked_area_border_type(kLorraine), BORDER_DIFFICULT);
    reach_table[kParis] = 0;
    EXPECT_EQ(marked_area_border_type(kLorraine), BORDER_PLAIN) << "the lower area number first";
    clear_reach_table();
    EXPECT_EQ(reach_of(kMunich), -1);
}

TEST_F(AreaNeighbours, SetUpLimitsAndContestedAreas)
{
    ainfo[kLorraine].setup_limit = 5;
    // Six infantry factors stand against a limit of 5, so Lorraine is over its limit. The same
    // corps later shows that an area held by one side alone is not marked as contested.
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 6}});
    EXPECT_EQ(find_area_over_setup_limit(kFrance), kLorraine);

    crowd_kent(s);
    // Area 0 gets a French and a British corps, the same mix that marks Kent, so its unmarked
    // state can come only from its number.
    s.land_area(0, "Nowhere", kFrance, kProvinceFrance);
    place(s, 40, kFrance, kCorpsClass, 0, 2, {{FACTOR_INFANTRY, 1}});
    place(s, 41, kBritain, kCorpsClass, 0, 0, {{FACTOR_INFANTRY, 1}});
    mark_contested_areas(kFrance);
    EXPECT_EQ(ainfo[kKent].battle_pending, 1);
    EXPECT_EQ(change_marks.changed_areas[kKent], 1);
    EXPECT_EQ(ainfo[kLorraine].battle_pending, 0) << "no enemy there";
    EXPECT_EQ(ainfo[0].battle_pending, 0) << "area 0 is never marked";
}

TEST_F(AreaNeighbours, RandomAreasOfAProvinceAvoidTheEnemyOnRequest)
{
    std::set<int> drawn;
    // The draws are random, so the test checks that each result lies in the province and does not
    // ask that all three areas turn up, which could fail by chance.
    for (int i = 0; i < 20; ++i) drawn.insert(random_area_in_province(kFrance, kProvinceFrance, 0));
    for (int area : drawn) EXPECT_TRUE(area == kParis || area == kBrest || area == kLorraine) << area;
    // The British corps in Kent rules that area out when the last argument is 1, which leaves
    // London as the answer of each draw.
    place(s, 30, kBritain, kCorpsClass, kKent, 0, {{FACTOR_INFANTRY, 2}});
    for (int i = 0; i < 10; ++i) EXPECT_EQ(random_area_in_province(kFrance, kProvinceBritain, 1), kLondon);
    EXPECT_EQ(random_area_in_province(kFrance, 99, 0), -1) << "a province without areas";
}

// Two depots are set up in different ways: the French one stands in Lorraine, while the British
// one is carried by a fleet in the Channel.
class AreaDepots : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        place(s, 50, kFrance, kDepotClass, kLorraine, 0);
        place(s, 52, kBritain, kFleetClass, kChannel, 4, {{FACTOR_TRANSPORTS, 2}});
        // The depot is off the map itself, so its place follows from its carrier. Without the
        // carrier set to 52, nothing would tie it to the Channel, where the finders are expected
        // to report it as 51.
        COUNTER& aboard = s.unit_off_map(51, "Br depot", kBritain, kDepotClass, LOCATION_ABOARD);
        aboard.carrier = 52;
    }
    ScenarioBuilder s;
};

// Finders of a depot answer its unit number, but find_friendly_depot_area answers the area it
// stands in, so Paris gets Lorraine and not 50. A free state is served by the depot of the power
// that controls it.
TEST_F(AreaDepots, OneTableOfTheDepotFinders)
{
    ainfo[kKent].city_controller = kBritain;
    expect_results({
        {"a free state asks for its controller's depot", find_controller_depot_in_area(kBavaria, kLorraine), 50},
        {"Britain's controller is Britain", find_controller_depot_in_area(kBritain, kLorraine), -1},
        {"France's own depot", find_depot_unit_in_area(kFrance, kLorraine), 50},
        {"a depot aboard a carrier there", find_depot_unit_in_area(kBritain, kChannel), 51},
        {"none of France's at sea", find_depot_unit_in_area(kFrance, kChannel), -1},
        {"France's enemy's depot aboard", find_enemy_depot_in_area(kFrance, kChannel), 51},
        {"Britain's enemy's depot", find_enemy_depot_in_area(kBritain, kLorraine), 50},
        {"next to Paris, for the free state", find_friendly_depot_area(kParis, kBavaria), kLorraine},
        {"in the area itself", find_friendly_depot_area(kLorraine, kFrance), kLorraine},
        {"not next to Berlin", find_friendly_depot_area(kBerlin, kFrance), -1},
        {"a depot in the sea off Kent", find_sea_depot_near_port(kBritain, kKent), 51},
        {"an area outside the map", find_depot_unit_in_area(kFrance, -1), -1},
    });
    // The table got 51 from the same call. Siege and blockade are set together here, so the test
    // does not tell what either does alone.
    ainfo[kKent].siege = 1;
    ainfo[kKent].portblockade = 1;
    EXPECT_EQ(find_sea_depot_near_port(kBritain, kKent), -1) << "a besieged and blockaded port of its own";
}

// The result counts the areas on the route with both ends: Paris to Lorraine is 2, as path_buffer
// shows. A depot in the starting area itself gives 0, not 1.
TEST_F(AreaDepots, TheNearestDepotIsTheShortestLandRoute)
{
    // The start value -7 is neither an area nor the -1 of a failed search, so a call that left
    // depot_area unwritten would show.
    int depot_area = -7;
    EXPECT_EQ(nearest_depot_route(kFrance, kLorraine, -1, depot_area), 0);
    EXPECT_EQ(depot_area, kLorraine);
    EXPECT_EQ(nearest_depot_route(kFrance, kParis, -1, depot_area), 2);
    EXPECT_EQ(depot_area, kLorraine);
    // The route comes back in the shared path_buffer and not through an argument, so it is read
    // before the next search runs.
    EXPECT_EQ(path_buffer[0], kParis);
    EXPECT_EQ(path_buffer[1], kLorraine);
    EXPECT_EQ(nearest_own_depot_route(kBavaria, kMunich, -1, depot_area), 2) << "a minor asks for its controller";
    // Passing Lorraine as the third argument, where the calls above pass -1, takes away the one
    // place with a French depot. The search then fails and resets depot_area to -1 instead of
    // keeping the last area found.
    EXPECT_EQ(nearest_depot_route(kFrance, kParis, kLorraine, depot_area), -1);
    EXPECT_EQ(depot_area, -1);
    EXPECT_EQ(nearest_depot_route(kPrussia, kBerlin, -1, depot_area), -1) << "no depot of Prussia or an ally";
}

}  // namespace
}  // namespace ardensk
