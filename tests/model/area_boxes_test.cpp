/*
 * Checks the lists of units that each box of an area holds, on a small map of one French area and
 * three corps in one field box. The fixture builds that map before each test, and the tests then
 * change the shared tables directly (ainfo, unit_info, reach_walking_unit) to reach states the
 * builder does not make by itself. Queries answer -1 for a missing entry, while the listing of a
 * whole area answers a count and fills the caller's array.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/areas/area_boxes.h"
#include "model/areas/reach_table.h"
#include "model/store/area_record_init.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

// Units 1, 2 and 3 are added in that order to the same box, so they take list indices 0, 1 and 2.
// The expected indices below rest on this order.
class AreaBoxes : public ContextTest {
protected:
    void SetUp() override
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.unit_class(0, "French Corps", UNIT_KIND_CORPS, 0);
        s.land_area(5, "Paris", 0, 3);
        s.unit(1, "I Corps", 0, 0, 5, AREALOC_FIELD_FIRST);
        s.unit(2, "II Corps", 0, 0, 5, AREALOC_FIELD_FIRST);
        s.unit(3, "III Corps", 0, 0, 5, AREALOC_FIELD_FIRST);
    }
    ScenarioBuilder s;
};

// The last index is one less than the number of units: three corps give 2, and an empty box gives
// -1 rather than 0.
TEST_F(AreaBoxes, ListQueries)
{
    EXPECT_EQ(box_last_index(5, AREALOC_FIELD_FIRST), 2);
    EXPECT_EQ(box_last_index(5, AREALOC_CITY_FIRST), -1);
    EXPECT_EQ(box_index_of_unit(5, AREALOC_FIELD_FIRST, 2), 1);
    EXPECT_EQ(box_index_of_unit(5, AREALOC_FIELD_FIRST, 9), -1);
    EXPECT_EQ(box_entry(5, AREALOC_FIELD_FIRST, 2), 3);
    EXPECT_EQ(box_entry(5, AREALOC_FIELD_FIRST, 3), -1);
    // Unit -1 asks for the list index of the shown unit.
    ainfo[5].loc_top[AREALOC_FIELD_FIRST] = 2;
    EXPECT_EQ(box_index_of_unit(5, AREALOC_FIELD_FIRST, -1), 2);
}

TEST_F(AreaBoxes, PlacesOutsideTheTablesAnswerNone)
{
    for (int area : {-1, 850}) {
        EXPECT_EQ(box_last_index(area, 0), -1);
        EXPECT_EQ(box_entry(area, 0, 0), -1);
        EXPECT_EQ(box_index_of_unit(area, 0, 1), -1);
    }
    EXPECT_EQ(box_entry(5, 20, 0), -1);
    EXPECT_EQ(box_entry(5, -1, 0), -1);
    EXPECT_EQ(box_entry(5, 0, 30), -1);
    EXPECT_EQ(box_entry(5, 0, -1), -1);
}

// Unit 3 stands at index 2, so a successful selection sets loc_top to 2, the index and not the
// unit number. The two refused selections, a box without the unit and unit -1, must leave that 2
// in place.
TEST_F(AreaBoxes, SelectingAUnitShowsItOnTopAndMarksItChanged)
{
    EXPECT_EQ(select_box_unit(5, AREALOC_FIELD_FIRST, 3), 1);
    EXPECT_EQ(ainfo[5].loc_top[AREALOC_FIELD_FIRST], 2);
    EXPECT_EQ(change_marks.changed_units[3], 1);

    EXPECT_EQ(select_box_unit(5, AREALOC_CITY_FIRST, 3), -1);
    EXPECT_EQ(select_box_unit(5, AREALOC_FIELD_FIRST, -1), -1);
    EXPECT_EQ(ainfo[5].loc_top[AREALOC_FIELD_FIRST], 2);
}

TEST_F(AreaBoxes, InitEmptiesGeographyButKeepsNamesFlagsAndLists)
{
    s.province(3, "Ile de France", 0);
    ainfo[5].siege = 1;
    ainfo[5].neighbours[0] = 6;
    ainfo[5].pool_type[0] = 5;
    ainfo[5].pool_qty[0] = 2;
    ainfo[5].pool_turn[0] = 4;
    init_area_records();
    // ASSERT leaves the test at the first wrong record, so a broken reset gives one failure
    // instead of one for each area.
    for (const AINFO& a : ainfo) {
        ASSERT_EQ(a.id, -1);
        for (int b = 0; b < AREALOC_BOX_COUNT; ++b) ASSERT_EQ(a.loc_pos[b].x, -1);
        for (int p = 0; p < 40; ++p) ASSERT_EQ(a.outline[p].y, -1);
        for (int n = 0; n < 20; ++n) ASSERT_EQ(a.neighbours[n], -1);
        ASSERT_EQ(a.pool_type[0], -1);
        ASSERT_EQ(a.pool_qty[0], 0);
        ASSERT_EQ(a.pool_turn[0], -1);
    }
    EXPECT_STREQ(ainfo[5].name, "Paris");
    EXPECT_EQ(ainfo[5].siege, 1);
    EXPECT_EQ(ainfo[5].loc_units[AREALOC_FIELD_FIRST][2], 3);
    // The province counts as unused after the reset although its name is still there, so a name is
    // no sign of a record in use.
    EXPECT_EQ(province_info.count_used(), 0);
    EXPECT_STREQ(province_info[3].name, "Ile de France");
}

// An entry counts when the unit's own record names the same area and box. Of the entries in area
// 5, unit 7 is dropped for its area, unit 3 in the port for its box, and the second entry of unit
// 2 as a duplicate, which leaves 0, 1, 2, 3 and 9.
TEST_F(AreaBoxes, TheUnitsOfAnAreaAreThoseItsListsHoldWhereTheirRecordsPlaceThemInUnitOrder)
{
    s.land_area(6, "Reims", 0, 3);
    s.unit(9, "IX Corps", 0, 0, 5, AREALOC_CITY_FIRST);
    s.unit(0, "Guard", 0, 0, 5, AREALOC_FIELD_OPPOSING);
    // A second entry of unit 2 in its box, and entries whose records stand
    // elsewhere: unit 7 in another area, unit 3 in another box.
    ainfo[5].loc_units[AREALOC_FIELD_FIRST][3] = 2;
    s.unit(7, "VII Corps", 0, 0, 6, AREALOC_FIELD_FIRST);
    ainfo[5].loc_units[AREALOC_FIELD_OPPOSING][1] = 7;
    ainfo[5].loc_units[AREALOC_PORT][0] = 3;

    // The array starts uninitialised, so the count is asserted before the entries are read.
    int units[kAreaListedUnitsMax];
    ASSERT_EQ(units_listed_in_area(5, units), 5);
    EXPECT_EQ(std::vector<int>(units, units + 5), (std::vector<int>{0, 1, 2, 3, 9}));
    ASSERT_EQ(units_listed_in_area(6, units), 1);
    EXPECT_EQ(units[0], 7);
    EXPECT_EQ(units_listed_in_area(850, units), 0);
}

TEST_F(AreaBoxes, TheUnitTheReachSearchWalksCountsWhereItsRecordStandsNotWhereItIsListed)
{
    s.land_area(6, "Reims", 0, 3);
    s.unit(8, "VIII Corps", 0, 0, 6, AREALOC_FIELD_FIRST);
    // Just the record moves; the list of area 5 still holds unit 2. Naming it in
    // reach_walking_unit makes area 6 count it without a list entry there.
    unit_info[2].area = 6;
    reach_walking_unit = 2;
    int units[kAreaListedUnitsMax];
    ASSERT_EQ(units_listed_in_area(6, units), 2);
    EXPECT_EQ(std::vector<int>(units, units + 2), (std::vector<int>{2, 8}));
    ASSERT_EQ(units_listed_in_area(5, units), 2);
    EXPECT_EQ(std::vector<int>(units, units + 2), (std::vector<int>{1, 3}));
    // Walking back into its own box, it is counted once.
    unit_info[2].area = 5;
    ASSERT_EQ(units_listed_in_area(5, units), 3);
    EXPECT_EQ(std::vector<int>(units, units + 3), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace ardensk
