// The counts, sums and enemy queries of one area, as one table of cases on
// a crowded Kent: British corps and fleets, a lent Prussian corps, a
// Cossack and a French landing.
#include <gtest/gtest.h>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/session/map_selection.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Builds the map and crowds Kent before each test. The numbers expected below hold only for the
// units crowd_kent places, so one more unit there can shift several rows of the table.
class AreaQueries : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        crowd_kent(s);
    }
    ScenarioBuilder s;
};

TEST_F(AreaQueries, OneTableOfTheFamily)
{
    // The queries run while the array is being filled, before the first check. The rows can share
    // one Kent only as long as no query changes the units or relations that a later row reads.
    struct Case {
        const char* what;
        int result;
        int expected;
    };
    // Some rows can be checked against each other. Box 0 holds 17 land factors and 9 without unit
    // 20, so that unit brings 8. France's field factors are 7 of its own and 9 with its free
    // state, which adds 2. Nation -1 means any nation to count_field_units_in_box but matches
    // nobody in count_nation_fleets_in_area. Box -1 means both city boxes to sum_box_land_factors.
    // Counts and sums answer 0 when nothing fits, while hostile_in_box answers -1.
    const Case cases[] = {
        {"enemy corps: no special, no lent corps of a lender at peace", count_enemy_corps_in_area(kFrance, kKent), 2},
        {"enemy corps seen by Britain: a free state counts by its own relation", count_enemy_corps_in_area(kBritain, kKent), 1},
        {"enemy field corps", count_enemy_field_corps(kFrance, kKent), 2},
        {"enemy mobile fleets", count_enemy_mobile_fleets(kFrance, kKent), 1},
        {"friendly mobile corps of France, Bavaria's counted", count_friendly_mobile_corps(kFrance, kKent), 2},
        {"France's own mobile corps", count_nation_mobile_corps(kFrance, kKent), 1},
        {"France's fleets", count_nation_fleets_in_area(kFrance, kKent), 1},
        {"Britain's heavy fleets", count_nation_heavy_fleets(kBritain, kKent), 1},
        {"units in box 0", count_units_in_box(kKent, 0), 4},
        {"British corps and fleets in box 0", count_nation_units_in_box(kBritain, kKent, 0), 3},
        {"corps and garrisons in box 1, any nation", count_field_units_in_box(-1, kKent, 1), 1},
        {"land factors of box 0", sum_box_land_factors(kKent, 0), 17},
        {"land factors of both city boxes", sum_box_land_factors(kKent, -1), 5},
        {"box 0 without unit 20", sum_box_land_factors_except(kKent, 0, 20), 9},
        {"France's field factors, its free state's too", sum_own_field_land_factors(kFrance, kKent), 9},
        {"France's own field factors", sum_nation_field_land_factors(kFrance, kKent), 7},
        {"British infantry and militia in the field", sum_field_infantry_militia(kBritain, kKent), 13},
        {"British city factors", sum_own_city_land_factors(kBritain, kKent), 5},
        {"French ships", sum_nation_factors_in_area(kFrance, kKent, 1), 1},
        {"French transports", sum_fleet_factor_type(kFrance, kKent, FACTOR_TRANSPORTS), 4},
        {"a factor type outside the table", sum_fleet_factor_type(kFrance, kKent, 8), 0},
        {"enemy land factors: Cossack +1, lent corps of a lender at peace left out",
         sum_enemy_land_factors_in_area(kFrance, kKent), 14},
        {"the city is not counted while not besieged", sum_enemy_city_factors(kFrance, kKent), 5},
        {"enemy city box", enemy_city_box(kFrance, kKent), 1},
        {"enemy field box", enemy_field_box(kFrance, kKent), 0},
        {"hostile in the port box", hostile_in_box(kFrance, kKent, 4), 4},
        {"no hostile in France's own box", hostile_in_box(kFrance, kKent, 2), -1},
        {"area has an enemy of France", area_has_enemy_of(kFrance, kKent), 1},
        {"area has no enemy of Saxony", area_has_enemy_of(kSaxony, kKent), 0},
        {"enemy occupant for France", find_enemy_occupant(kFrance, kKent), kBritain},
        {"enemy naval strength for France", enemy_naval_strength(kFrance, kKent), 8 + 1},
        {"French naval strength: transports halved, no light ships in port", nation_naval_strength(kFrance, kKent), 4},
        {"French ships in the blockade box", blockade_box_naval_strength(kFrance, kKent), 2},
        {"strongest enemy of Britain here", strongest_enemy_major_in_area(kKent), kFrance},
        {"an area outside the map", count_enemy_corps_in_area(kFrance, -1), 0},
        {"a nation outside the table", count_nation_fleets_in_area(-1, kKent), 0},
    };
    // EXPECT lets the remaining rows run after a failure, and the text in what names the row that
    // failed.
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

// War between France and the lender raises the corps count from 2 to 3 and the factors from 14 to
// 18, so the lent Prussian corps brings 4.
TEST_F(AreaQueries, LentCorpsCountsWhenItsLenderIsAtWar)
{
    relate(kFrance, kPrussia, RELATION_WAR);
    EXPECT_EQ(count_enemy_corps_in_area(kFrance, kKent), 3);
    EXPECT_EQ(sum_enemy_land_factors_in_area(kFrance, kKent), 18);
}

TEST_F(AreaQueries, CityCorpsCountOnlyWhileBesieged)
{
    place(s, 29, kBritain, kCorpsClass, kKent, 1, {{FACTOR_INFANTRY, 3}});
    EXPECT_EQ(sum_enemy_land_factors_in_area(kFrance, kKent), 14);
    // The siege alone brings the new corps in: 14 + 3 = 17. The 5 British factors that were
    // already in the city do not add to the rise.
    ainfo[kKent].siege = 1;
    EXPECT_EQ(sum_enemy_land_factors_in_area(kFrance, kKent), 17);
}

TEST_F(AreaQueries, OneUnitInAllBoxesIsNamed)
{
    // action_arg1 is shared state that the query writes as a side result: it gets the unit's id
    // when one unit fits and is left alone when two do. The odd value -7 shows whether it was
    // written.
    action_arg1 = -7;
    EXPECT_EQ(count_nation_units_all_boxes(kBavaria, kKent, 0), 1);
    EXPECT_EQ(action_arg1, 27);
    // Set again because the first call left 27 here.
    action_arg1 = -7;
    EXPECT_EQ(count_nation_units_all_boxes(kFrance, kKent, 0), 2);  // its free state's corps too
    EXPECT_EQ(action_arg1, -7);
}

TEST_F(AreaQueries, StrongestEnemyMajorTiesGoToTheLowerNumber)
{
    // Starts over from the plain map instead of the crowded Kent that SetUp made.
    s = ScenarioBuilder();
    build(s);
    relate(kPrussia, kSaxony, RELATION_WAR);
    relate(kBritain, kSaxony, RELATION_WAR);
    // Both sides have 4 factors, and Prussia has the lower unit number and is placed first.
    // Britain must still win, so the tie goes by the number of the nation, not by that of the unit
    // or the order of placing.
    place(s, 20, kPrussia, kCorpsClass, kDresden, 2, {{FACTOR_INFANTRY, 4}});
    place(s, 21, kBritain, kCorpsClass, kDresden, 2, {{FACTOR_INFANTRY, 4}});
    EXPECT_EQ(strongest_enemy_major_in_area(kDresden), kBritain);
    // With no enemy in the area the result is -1, so a caller has to test it before using it as a
    // nation index.
    EXPECT_EQ(strongest_enemy_major_in_area(kParis), -1);
}

}  // namespace
}  // namespace ardensk
