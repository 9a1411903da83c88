// The "Builds" screen headless: what filling it lists (and the garrisons it
// ends), and the placement of the units marked on it, which stops at the
// first unit that may not stand in the clicked area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "dialogs/listed_unit_placement.h"
#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "support/recording_map_window.h"
#include "support/scenario_builder.h"
#include "transfer_fixture.h"
#include "ui/builds_screen.h"

namespace ardensk::test {
namespace {

constexpr int kBuilds = 0;
// With three pages to a control, four controls give the list room for 12 units.
constexpr int kUnitsControls = 4;

class ListedUnits : public TransferTest {
protected:
    // Order matters here: the memset wipes the whole record, so the name, the controls and the -1
    // cells must be written after it, and screen_select can pick the screen by name only once that
    // name is set.
    ListedUnits()
    {
        SCREEN& s = screens[kBuilds];
        std::memset(&s, 0, sizeof(SCREEN));
        set_text(s.name, "Builds");
        // An empty cell holds -1, since the 0 left by the memset would be a unit number. The fill
        // runs through the rows of the table as 300 cells on end.
        std::fill(&s.control_unit[0][0], &s.control_unit[0][0] + 300, -1);
        std::fill(std::begin(s.control_mark), std::end(s.control_mark), -1);
        for (int i = 0; i < kUnitsControls; ++i) {
            set_text(s.control_name[i], "Units");
            s.control_pos[i] = {10 + 50 * i, 10};
            s.control_size[i][0] = 44;
            s.control_size[i][1] = 90;
            s.control_visible[i] = 1;
        }
        screen_select("Builds");
        play_phase(PHASE_SETUP);
    }
    // A corps of the nation off the map (area -1) or elsewhere off it.
    COUNTER& off_map(int id, int nation, int area, int class_index = 0)
    {
        COUNTER& u = scenario.unit_off_map(id, "Reserve Corps", nation, class_index, area);
        factors(id, {{FACTOR_INFANTRY, 2, 10}});
        return u;
    }
    static SCREEN& builds() { return screens[kBuilds]; }
};

// Of the six units, 20, 21 and 22 are listed, 23 is ended, and 24 and 25 are left out. The listed
// ones go side by side, one to a control, before a second page is used, so unit 22 is in control 2
// on page 0.
TEST_F(ListedUnits, TheBuildsScreenListsTheUnitsOffTheMapAndEndsTheGarrisonsThere)
{
    off_map(20, kXfFrance, LOCATION_UNPLACED);
    off_map(21, kXfFrance, LOCATION_FORCE_POOL);
    // This place lies 7 below the base value, so the filling has to accept more than the base
    // itself.
    off_map(22, kXfFrance, LOCATION_AVAILABLE_BASE - 7);
    off_map(23, kXfFrance, LOCATION_FORCE_POOL, 2);   // a garrison in the pool
    off_map(24, kXfBavaria, LOCATION_UNPLACED);        // another nation's
    off_map(25, kXfFrance, LOCATION_OUT_OF_GAME);
    fill_builds_screen(kXfFrance);
    EXPECT_EQ(screen_count_units("Units"), 3);
    EXPECT_EQ(screen_unit_in(builds(), 0, 0), 20);
    EXPECT_EQ(screen_unit_in(builds(), 2, 0), 22);
    EXPECT_FALSE(unit_info.used(23)) << "a garrison off the map is ended by the filling";
    EXPECT_TRUE(unit_info.used(24));
}

// Ids 20 to 32 make 13 units for 12 places, so the last one finds no room.
TEST_F(ListedUnits, MoreUnitsThanTheListHoldsEndTheFillingWithAMessage)
{
    // Each control holds a unit on each of its three pages.
    for (int id = 20; id < 20 + 3 * kUnitsControls + 1; ++id) off_map(id, kXfFrance, LOCATION_UNPLACED);
    fill_builds_screen(kXfFrance);
    // This has to be an ASSERT: calling back() on an empty list would be undefined.
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, "Unable to Add Unit.");
}

// The marks are worked through in order. Unit 20 is placed and its mark cleared; unit 21 is
// refused, which ends the run with its own mark and all later ones kept. So unit 22 stays in the
// pool although Paris would take it.
TEST_F(ListedUnits, ThePlacementStopsAtTheFirstUnitThatMayNotStandThere)
{
    off_map(20, kXfFrance, LOCATION_UNPLACED);
    // A fleet has no place in Paris, which has no port.
    scenario.unit_off_map(21, "FR Rochefort", kXfFrance, 1, LOCATION_UNPLACED).naval_flag = 1;
    off_map(22, kXfFrance, LOCATION_FORCE_POOL);
    builds().control_mark[0] = 20;
    builds().control_mark[1] = 21;
    builds().control_mark[2] = 22;
    EXPECT_EQ(place_listed_units_in_area(kBuilds, kXfParis, 0), 1);
    EXPECT_EQ(unit_info[20].area, kXfParis);
    // The move path begins with the place the unit came from, followed by the area it was put in.
    EXPECT_EQ(unit_info[20].move_path[0], LOCATION_UNPLACED);
    EXPECT_EQ(unit_info[20].move_path[1], kXfParis);
    EXPECT_EQ(builds().control_mark[0], -1);
    EXPECT_EQ(builds().control_mark[1], 21);
    EXPECT_EQ(builds().control_mark[2], 22);
    EXPECT_EQ(unit_info[22].area, LOCATION_FORCE_POOL);

    // With the refused mark taken off by hand, the second call passes over the two -1 cells,
    // reaches unit 22 and returns -1, the result when no unit was refused.
    builds().control_mark[1] = -1;
    EXPECT_EQ(place_listed_units_in_area(kBuilds, kXfParis, 0), -1);
    EXPECT_EQ(unit_info[22].area, kXfParis);
}

// A stale mark does not count as a refusal: the result is -1 as after a full placement, and the
// corps is not moved to the clicked area.
TEST_F(ListedUnits, AMarkOfAUnitAlreadyOnTheMapIsClearedAndPassedOver)
{
    builds().control_mark[0] = kXfCorps;
    EXPECT_EQ(place_listed_units_in_area(kBuilds, kXfBrest, 0), -1);
    EXPECT_EQ(builds().control_mark[0], -1);
    EXPECT_EQ(unit_info[kXfCorps].area, kXfParis);
}

TEST_F(ListedUnits, AFleetGoesOnlyWhereItHasAPort)
{
    COUNTER& fleet = scenario.unit_off_map(30, "Rochefort Squadron", kXfFrance, 1, LOCATION_UNPLACED);
    fleet.naval_flag = 1;
    factors(30, {{FACTOR_HEAVY_SHIPS, 2, 5}});
    EXPECT_EQ(listed_unit_may_stand_in(30, kXfParis), 0);
    EXPECT_EQ(listed_unit_may_stand_in(30, kXfBrest), 1);
}

// The second action must leave the screen number at 2, or the open list would be taken over by
// another one.
TEST_F(ListedUnits, AnotherListScreenDoesNotOpenOverTheBuildsScreen)
{
    RecordingMapWindow window;
    off_map(20, kXfFrance, LOCATION_UNPLACED);
    viewbuilds_action(window);
    EXPECT_EQ(map_list_screen, 2);
    EXPECT_EQ(screen_count_units("Units"), 1);
    EXPECT_EQ(window.count("refresh"), 1);
    showpiracy_action(window);
    EXPECT_EQ(map_list_screen, 2);
}

struct MinorCase {
    const char* name;
    int relation;  ///< Bavaria's toward Prussia
    int opened;    ///< map_list_screen afterwards
    int beeps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes, so it must stay in the struct's namespace.
void PrintTo(const MinorCase& c, std::ostream* os) { *os << c.name; }

class ViewCorps : public ListedUnits, public ::testing::WithParamInterface<MinorCase> {};

TEST_P(ViewCorps, ShowsANeutralMinorsUnitsAndBeepsForAnotherMajorsAlly)
{
    const MinorCase c = GetParam();
    RecordingMapWindow window;
    nation_info[kXfBavaria].relation[kXfPrussia] = static_cast<std::int8_t>(c.relation);
    off_map(20, kXfBavaria, LOCATION_UNPLACED);
    // viewcorps_action is given no nation, only the window; Edit_Area points it to Brest, which
    // therefore has to belong to Bavaria.
    ainfo[kXfBrest].nation = kXfBavaria;
    Edit_Area = kXfBrest;
    viewcorps_action(window);
    EXPECT_EQ(map_list_screen, c.opened);
    EXPECT_EQ(seam.beeps, c.beeps);
    // An opened value of 0 means that no list screen came up, so there is no list to look into.
    if (c.opened != 0) {
        EXPECT_EQ(screen_unit_in(builds(), 0, 0), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(ListedUnits, ViewCorps,
                         ::testing::Values(MinorCase{"neutral", RELATION_NEUTRAL, kListScreenMinorCorps, 0},
                                           MinorCase{"allied to Prussia", RELATION_ALLIED, 0, 1}));

}  // namespace
}  // namespace ardensk::test
