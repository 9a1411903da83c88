/*
 * Exercises putting units into area boxes, off-map places and carriers, and taking them out again.
 * A placement is recorded on two sides: in the unit's own area and slot (and carrier when aboard),
 * and in the loc_units list of the box or the cargo of the fleet. The tests compare the result
 * code of each call with what these records hold afterwards, because both sides have to change
 * together when a unit is added or removed.
 */
#include <gtest/gtest.h>

#include "model/areas/area_boxes.h"
#include "model/areas/area_placement.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_fixtures.h"
#include "model/units/unit_location.h"
#include "platform/scripted_seam.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using AreaPlacement = PlacementScenario;

TEST_F(AreaPlacement, AUnitGoesIntoTheBoxItIsGiven)
{
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, 10, AREALOC_CITY_OPPOSING), kPlacementDone);
    EXPECT_EQ(unit_info[1].area, 10);
    EXPECT_EQ(unit_info[1].slot, AREALOC_CITY_OPPOSING);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_CITY_OPPOSING][0], 1);
    // loc_top holds the index of the last unit in the box, not a count: one unit gives 0.
    EXPECT_EQ(ainfo[10].loc_top[AREALOC_CITY_OPPOSING], 0);
    EXPECT_EQ(unit_is_in_area_stack(1), 1);
    // Placed again on its own entry, not twice.
    EXPECT_EQ(add_to_area(1, 10, AREALOC_CITY_OPPOSING), kPlacementDone);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_CITY_OPPOSING][1], -1);
}

TEST_F(AreaPlacement, BoxesThatTakeNoUnitsOrAreFull)
{
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, 10, AREALOC_MARKERS), kPlacementBoxFull);
    EXPECT_EQ(add_to_area(1, 10, 9), kPlacementNoSuchBox);  // no square for box 9 on land
    // The result for a bad box depends on its number: 9 gives no such box here, 20 gives box full.
    EXPECT_EQ(add_to_area(1, 10, 20), kPlacementBoxFull);
    EXPECT_EQ(add_to_area(1, 12, 0), kPlacementNoSuchBox);  // an unused area has no boxes
    EXPECT_EQ(add_to_area(1, 850, 0), kPlacementRefused);
    EXPECT_EQ(add_to_area(550, 10, 0), kPlacementRefused);
    // None of the refusals above has changed the area of unit 1.
    EXPECT_EQ(unit_info[1].area, -1);

    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) s.unit(100 + i, "Corps", MAJOR_FRANCE, kCorpsClass, 10, 0);
    EXPECT_EQ(add_to_area(1, 10, 0), kPlacementBoxFull);
}

// kPlacementDone alone does not prove that a unit was listed: both calls return it, yet the first
// entry of box 0 still holds -1.
TEST_F(AreaPlacement, FreeOrUnnamedUnitsAreLeftAlone)
{
    s.unit_off_map(1, "", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, 10, 0), kPlacementDone);
    EXPECT_EQ(add_to_area(2, 10, 0), kPlacementDone);
    EXPECT_EQ(ainfo[10].loc_units[0][0], -1);
}

// One off-map code given to add_to_area in place of an area, with the box passed beside it.
// Depending on the code the slot becomes -1 (codes -1, -3, -4), the code itself (-5, -6, -7, -9)
// or the box passed in (-8 with box 6 gives slot 6).
struct OffMapCase {
    int code;
    int box;
    int expected_area;
    int expected_slot;
};

class OffMapPlaces : public PlacementScenario, public ::testing::WithParamInterface<OffMapCase> {};

TEST_P(OffMapPlaces, SetTheUnitsPlace)
{
    const OffMapCase c = GetParam();
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, c.code, c.box), kPlacementDone);
    EXPECT_EQ(unit_info[1].area, c.expected_area);
    EXPECT_EQ(unit_info[1].slot, c.expected_slot);
}

INSTANTIATE_TEST_SUITE_P(Codes, OffMapPlaces,
                         ::testing::Values(OffMapCase{-1, 3, -1, -1}, OffMapCase{-3, 3, -3, -1}, OffMapCase{-4, 3, -4, -1},
                                           OffMapCase{-5, 3, -5, -5}, OffMapCase{-6, 3, -6, -6},
                                           OffMapCase{-7, 3, -7, -7}, OffMapCase{-8, 6, -8, 6},
                                           OffMapCase{-9, 3, -9, -9},
                                           // Later availability: nothing is changed.
                                           OffMapCase{-1012, 3, -1, -1}));

TEST_F(AreaPlacement, AboardACarrier)
{
    ScriptedSeam seam;
    COUNTER& fleet = s.unit(5, "Fleet", MAJOR_FRANCE, kFleetClass, 20, AREALOC_PORT);
    // Entries 0 to 8 are filled, leaving entry 9 as the last free place: unit 1 takes it, and unit
    // 2 is refused with a message.
    for (int i = 0; i < 9; ++i) fleet.cargo[i] = 200 + i;
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    s.unit_off_map(2, "II Corps", MAJOR_FRANCE, kCorpsClass, -1);
    // With LOCATION_ABOARD the box argument is the id of the carrying unit, stored in both slot
    // and carrier.
    EXPECT_EQ(add_to_area(1, LOCATION_ABOARD, 5), kPlacementDone);
    EXPECT_EQ(unit_info[1].area, LOCATION_ABOARD);
    EXPECT_EQ(unit_info[1].slot, 5);
    EXPECT_EQ(unit_info[1].carrier, 5);
    EXPECT_EQ(fleet.cargo[9], 1);
    EXPECT_EQ(add_to_area(2, LOCATION_ABOARD, 5), kPlacementRefused);
    EXPECT_EQ(seam.count_messages("Could Not Load Transport"), 1);

    // Aboard, the result is the cargo index that was freed. A unit no longer there gives -2, while
    // a box list answers -1.
    EXPECT_EQ(remove_from_area(LOCATION_ABOARD, 5, 1), 9);
    EXPECT_EQ(fleet.cargo[9], -1);
    EXPECT_EQ(remove_from_area(LOCATION_ABOARD, 5, 1), -2);
    EXPECT_EQ(add_to_area(2, -10, 0), kPlacementRefused);
}

TEST_F(AreaPlacement, RemovingTheMiddleUnitCompactsTheList)
{
    for (int u = 1; u <= 3; ++u) s.unit(u, "Corps", MAJOR_FRANCE, kCorpsClass, 10, 0);
    ainfo[10].loc_top[0] = 2;
    EXPECT_EQ(remove_from_area(10, 0, 2), 1);
    EXPECT_EQ(ainfo[10].loc_units[0][0], 1);
    EXPECT_EQ(ainfo[10].loc_units[0][1], 3);
    EXPECT_EQ(ainfo[10].loc_units[0][2], -1);
    EXPECT_EQ(ainfo[10].loc_top[0], 1);
    EXPECT_EQ(unit_info[2].area, -1);
    EXPECT_EQ(unit_info[2].slot, -1);
    EXPECT_EQ(remove_from_area(10, 0, 2), -1);
    // Free entries hold -1 as well, entry 2 among them now, so a plain search for id -1 would find
    // a match and return 2.
    EXPECT_EQ(remove_from_area(10, 0, -1), -1) << "unit -1 is not the shown unit";
    // With the off-map code -5 the result is the unit id passed in, not a list index.
    EXPECT_EQ(remove_from_area(-5, 0, 7), 7);
}

TEST_F(AreaPlacement, FindingAUnitInTheBoxLists)
{
    s.unit(1, "Fleet", MAJOR_FRANCE, kFleetClass, 20, 8);
    int area = 0;
    int box = 0;
    EXPECT_EQ(find_unit_location(1, area, box), 1);
    EXPECT_EQ(area, 20);
    EXPECT_EQ(box, 8);
    // A miss has to overwrite the 20 and 8 left by the hit, so that a caller cannot take the old
    // place for an answer.
    EXPECT_EQ(find_unit_location(2, area, box), 0);
    EXPECT_EQ(area, -1);
    EXPECT_EQ(box, -1);
}

}  // namespace
}  // namespace ardensk
