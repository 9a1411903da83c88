/*
 * Checks the change marks, the tables that note which players, nations, areas, units and provinces
 * were altered: how one unit's mark spreads to another, which numbers are ignored, and how the
 * bulk setters and the clear behave. The marks are shared state, so a test that counts more than
 * once clears them in between where old marks would disturb the count.
 */
#include <gtest/gtest.h>

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

class ChangeMarks : public ContextTest {
protected:
    ScenarioBuilder build;
};

TEST_F(ChangeMarks, AUnitTakesTheUnitItsLeaderLinkNamesAlong)
{
    const struct {
        int link;
        int expected_units;
    } cases[] = {{40, 2}, {-1, 1}, {-128, 1}, {550, 1}};
    for (const auto& c : cases) {
        // Without this clear, unit 40 from the first case would still be counted in the others,
        // which expect 1 because their links lead to no unit.
        clear_change_marks();
        unit_info[12].leader_link = c.link;
        mark_unit_changed(12);
        EXPECT_EQ(change_marks.changed_units[12], 1) << c.link;
        EXPECT_EQ(count_changed_units(), c.expected_units) << c.link;
    }
    unit_info[12].leader_link = 40;
    clear_change_marks();
    mark_unit_changed(12);
    EXPECT_EQ(change_marks.changed_units[40], 1);
}

TEST_F(ChangeMarks, NumbersOutsideTheirTablesMarkNothing)
{
    for (int index : {-1, -128, 10000}) {
        mark_player_changed(index);
        mark_nation_changed(index);
        mark_area_changed(index);
        mark_unit_changed(index);
        mark_province_changed(index);
    }
    // Both numbers are in range, so the counts of 1 also prove that the loop above marked no area
    // or province.
    mark_area_changed(849);
    mark_province_changed(149);
    EXPECT_EQ(count_changed_players() + count_changed_nations() + count_changed_units(), 0);
    EXPECT_EQ(count_changed_areas(), 1);
    EXPECT_EQ(count_changed_provinces(), 1);
}

TEST_F(ChangeMarks, BulkMarksFollowTheMajorPowersAndAClearEmptiesEverything)
{
    build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    build.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
    build.nation(8, "Denmark", NATION_KIND_MINOR);
    // Nation 8 is a minor one. Its mark must be gone after the next call, which therefore rewrites
    // the player marks and does not merely add to them.
    mark_player_changed(8);
    set_player_change_marks();
    EXPECT_EQ(count_changed_players(), 2);
    EXPECT_EQ(change_marks.changed_players[8], 0);
    mark_majors_changed();
    EXPECT_EQ(count_changed_nations(), 2);
    change_marks.changed_spare[7] = 1;
    clear_change_marks();
    EXPECT_EQ(count_changed_players() + count_changed_nations(), 0);
    EXPECT_EQ(change_marks.changed_spare[7], 0);
}

}  // namespace
}  // namespace ardensk
