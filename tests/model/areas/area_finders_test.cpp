// The finders of one area as one table of cases on a crowded Kent, with
// the leaders and the unescorted transports as their own cases.
#include <gtest/gtest.h>

#include "model/areas/area_finders.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/result_cases.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Kent is crowded on top of the finished query map, so build has to run first. The unit numbers
// expected below, such as 20 and 25 to 28, come from these two steps.
class AreaFinders : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        crowd_kent(s);
    }
    ScenarioBuilder s;
};

// Each row holds a label, a call and its expected answer, with -1 for nothing found. Some finders
// answer a unit number and others a nation or an area, so a row's number has to be read by the
// finder it calls. The last two rows pass an area and a nation of -1, which must also answer -1.
TEST_F(AreaFinders, OneTableOfTheFinders)
{
    ainfo[kKent].city_controller = kBritain;
    expect_results({
        {"Britain's first ready regular corps", find_ready_corps_in_area(kBritain, kKent), 20},
        {"France's, its free state's counted", find_ready_corps_in_area(kFrance, kKent), 26},
        {"France's first unmoved corps or fleet", find_unmoved_land_unit(kFrance, kKent), 26},
        {"France's transports sail with a warship", find_unescorted_transport_fleet(kFrance, kKent), -1},
        {"Britain's enemies have heavy ships", find_unescorted_enemy_transport(kBritain, kKent), -1},
        {"France's transport group", find_nation_transport_in_area(kFrance, kKent), 28},
        {"heavy ships answer for transports", find_unit_with_factor_type(kBritain, kKent, FACTOR_TRANSPORTS), 25},
        {"French infantry", find_unit_with_factor_type(kFrance, kKent, FACTOR_INFANTRY), 26},
        {"a factor type outside the table", find_unit_with_factor_type(kFrance, kKent, 9), -1},
        {"Britain's land enemy in the field", find_enemy_land_nation_in_area(kBritain, kKent), kFrance},
        {"France's land enemy", find_enemy_land_nation_in_area(kFrance, kKent), kBritain},
        {"France is at war with the area's nation, not with Prussia", find_enemy_of_area_nation(kPrussia, kKent),
         kFrance},
        {"no third nation for France", find_enemy_of_area_nation(kFrance, kKent), -1},
        {"the city's own garrison", find_hostile_city_unit_nation(kKent), kBritain},
        {"France's enemy in box 0", find_enemy_nation_in_box(kFrance, kKent, 0), kBritain},
        {"no enemy of France in its own box", find_enemy_nation_in_box(kFrance, kKent, 2), -1},
        {"Britain's enemy off the port", find_enemy_nation_in_box(kBritain, kKent, 5), kFrance},
        {"Britain's fleet in its port", find_nation_fleet_in_port(kBritain, kKent), kBritain},
        {"no French fleet in the port box", find_nation_fleet_in_port(kFrance, kKent), -1},
        {"London has no port", find_nation_fleet_in_port(kBritain, kLondon), -1},
        {"Britain's units share box 0", nation_units_common_box(kBritain, kKent), 0},
        {"France fights Britain for itself", enemy_side_of_nation_in_area(kBritain, kFrance, kKent), kFrance},
        {"Bavaria is not at war with Britain", enemy_side_of_nation_in_area(kBritain, kBavaria, kKent), -1},
        {"Kent is England's first area with an enemy of France",
         find_province_area_with_enemy(kFrance, kProvinceBritain), kKent},
        {"no enemy of Saxony in England", find_province_area_with_enemy(kSaxony, kProvinceBritain), -1},
        {"an area outside the map", find_ready_corps_in_area(kBritain, -1), -1},
        {"a nation outside the table", find_unmoved_land_unit(-1, kKent), -1},
    });
}

// In the table above Bavaria gives -1 against Britain. Once the two are at war the answer is
// France, the power that controls Bavaria, and not Bavaria itself.
TEST_F(AreaFinders, AMinorAtWarFightsForItsControllingPower)
{
    relate(kBavaria, kBritain, RELATION_WAR);
    EXPECT_EQ(enemy_side_of_nation_in_area(kBritain, kBavaria, kKent), kFrance);
    // A corps with no movement points left no longer counts as unmoved. The search passes over
    // unit 26, the answer in the table, and goes on to 27, which belongs to the free state but
    // still answers for France.
    unit_info[26].movement_points = 0;
    EXPECT_EQ(find_unmoved_land_unit(kFrance, kKent), 27) << "the free state's corps";
}

// In the table both unescorted finders answer -1, because heavy ships sail with the French
// transports. Clearing the current heavy ships of unit 28 is enough to turn both answers to 28.
TEST_F(AreaFinders, TransportsWithoutHeavyShipsAreFoundFromTheFirstThatCarries)
{
    unit_info[28].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = 0;
    EXPECT_EQ(find_unescorted_enemy_transport(kBritain, kKent), 28);
    EXPECT_EQ(find_unescorted_transport_fleet(kFrance, kKent), 28);
    // Unit 0 carries two transports in Brest and would fit the search by nation, area and load.
    // The answer is still -1, so a fleet in record 0 cannot be found this way.
    place(s, 0, kFrance, kFleetClass, kBrest, 4, {{FACTOR_TRANSPORTS, 2}});
    EXPECT_EQ(find_nation_transport_in_area(kFrance, kBrest), -1) << "unit 0 is never returned";
}

// A lower seniority number is the more senior leader. Unit 30 (3) comes first in unit order, but
// 31 (2) outranks it, and with allies admitted the Prussian 32 (1) outranks both. The plain finder
// takes the first leader and does not compare seniority.
TEST_F(AreaFinders, SeniorLeadersBelowTenWithAlliesOnRequest)
{
    place(s, 30, kFrance, kLeaderClass, kKent, 2).seniority = 3;
    place(s, 31, kFrance, kLeaderClass, kKent, 2).seniority = 2;
    place(s, 32, kPrussia, kLeaderClass, kKent, 2).seniority = 1;
    // With 12 this leader lies beyond the limit, so he stays out of the comparison here and cannot
    // stand in when the other two are raised to 10 below.
    place(s, 33, kFrance, kLeaderClass, kKent, 2).seniority = 12;
    // The relation is written in Prussia's record towards France. Unit 32 is then taken when the
    // last argument is 1 and left out when it is 0.
    nation_info[kPrussia].relation[kFrance] = RELATION_ALLIED;
    expect_results({
        {"first French leader", find_leader_of_nation_in_area(kKent, kFrance), 30},
        {"most senior French leader", find_senior_leader_in_area(kFrance, kKent, 0), 31},
        {"an ally's more senior leader", find_senior_leader_in_area(kFrance, kKent, 1), 32},
        {"no leader of Britain", find_senior_leader_in_area(kBritain, kKent, 1), -1},
    });
    // Ten is the first value that is ignored. With 30 and 31 at 10 and 33 at 12, France has three
    // leaders in Kent and still gets -1.
    unit_info[31].seniority = 10;
    unit_info[30].seniority = 10;
    EXPECT_EQ(find_senior_leader_in_area(kFrance, kKent, 0), -1) << "seniority 10 or more is ignored";
}

}  // namespace
}  // namespace ardensk
