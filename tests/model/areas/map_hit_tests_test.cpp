// Hit tests of the map: counter squares with their edges, the boxes that
// overlap, the action modes that select or only look at the outlines, the
// last area of the table, outlines by the non-zero winding rule, and the
// reset of the selection for a new game.
#include "model/areas/map_hit_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/areas/path_buffer.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/map_action_mode_codes.h"

namespace ardensk {
namespace {

constexpr int kArea = 10;      ///< a land area; the builder puts its centre at (1260, 60)
constexpr int kLastArea = 849;
constexpr int kClass = 1;
constexpr int kShown = 5;      ///< the unit shown in box 0 of kArea
constexpr int kElsewhere = 6;  ///< a unit selected before the press, in kLastArea
constexpr int kLastShown = 7;  ///< the unit shown in box 0 of kLastArea

struct Point {
    int x, y;
};

// A point inside the counter square of the box, 5 pixels from its corner.
Point inside(int area, int box)
{
    // The stored position is the corner with the smallest x and the largest y. The square runs
    // right to x + width and up to y - height, which is why y is reduced here.
    const MAP_POINT corner = ainfo[area].loc_pos[box];
    return {corner.x + 5, corner.y - 5};
}

// Sets up two areas with a unit in box 0 of each, and a third unit in a city box of the far area
// that is already selected. The work is done in the constructor, so the fixtures derived from this
// one start from the same state.
class MapHitTests : public ContextTest {
protected:
    MapHitTests()
    {
        s.nation(0, "France", 1);
        s.unit_class(kClass, "Corps", 0, 0);
        s.land_area(kArea, "Paris", 0, -1);
        s.land_area(kLastArea, "Far Corner", 0, -1);
        s.unit(kShown, "I Corps", 0, kClass, kArea, AREALOC_FIELD_FIRST);
        s.unit(kLastShown, "II Corps", 0, kClass, kLastArea, AREALOC_FIELD_FIRST);
        s.unit(kElsewhere, "III Corps", 0, kClass, kLastArea, AREALOC_CITY_FIRST);
        unit_selected = kElsewhere;
        // With the previous unit at -1, a press that changes the selection shows itself by moving
        // kElsewhere here, and one that leaves it alone keeps the -1.
        previous_unit_selected = -1;
    }
    ScenarioBuilder s;
};

TEST_F(MapHitTests, ASquareHoldsOnlyThePointsStrictlyInsideItsEdges)
{
    const MAP_POINT c = ainfo[kArea].loc_pos[AREALOC_FIELD_FIRST];
    const int w = map_settings.loc_box_size[0].width;
    const int h = map_settings.loc_box_size[0].height;
    // Points exactly on x, x + w, y or y - h miss, and points one pixel further in hit. Two
    // squares that share an edge therefore both leave the shared pixels out.
    const struct {
        int x, y, box;
    } cases[] = {
        {c.x, c.y - 5, -1},         {c.x + w, c.y - 5, -1},     {c.x + 5, c.y, -1},
        {c.x + 5, c.y - h, -1},     {c.x + 1, c.y - 1, 0},      {c.x + w - 1, c.y - h + 1, 0},
        {c.x + 1, c.y - h + 1, 0},  {c.x - 1, c.y - 5, -1},
    };
    for (const auto& k : cases) {
        // 9 is not the answer of any row, so the check below proves that the function writes the
        // slot on a miss as well as on a hit.
        picked_stack_slot = 9;
        EXPECT_EQ(hit_box_of_area(kArea, k.x, k.y), k.box) << k.x << "," << k.y;
        EXPECT_EQ(picked_stack_slot, k.box);
    }
}

TEST_F(MapHitTests, OfTwoOverlappingBoxesTheLowerOneIsTheBoxOfTheArea)
{
    // Puts the port box exactly over the opposing field box. hit_box_of_area answers with the
    // first match in box order, unlike the search over the whole map tested further down.
    ainfo[kArea].loc_pos[AREALOC_PORT] = ainfo[kArea].loc_pos[AREALOC_FIELD_OPPOSING];
    const Point p = inside(kArea, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(hit_box_of_area(kArea, p.x, p.y), AREALOC_FIELD_OPPOSING);
}

TEST_F(MapHitTests, FleetBoxesAreSizedByTheSixthEntry)
{
    // The entries with index 4 and 5 get opposite sizes, so the result shows which of them is
    // used. A point 30 pixels in lies within a square of 40 but not within one of 4.
    map_settings.loc_box_size[4] = BOX_SIZE{4, 4};
    map_settings.loc_box_size[5] = BOX_SIZE{40, 40};
    const MAP_POINT c = ainfo[kArea].loc_pos[AREALOC_PORT];
    EXPECT_EQ(hit_box_of_area(kArea, c.x + 30, c.y - 30), AREALOC_PORT);
    // With both entries at 4 the same point misses, so the hit before came from the entry with
    // index 5.
    map_settings.loc_box_size[5] = BOX_SIZE{4, 4};
    EXPECT_EQ(hit_box_of_area(kArea, c.x + 30, c.y - 30), -1);
}

TEST_F(MapHitTests, BoxesWithoutAPositionAndAreasOutsideTheTableHoldNothing)
{
    // Taken before the box is moved away, so the last call still presses where the square used to
    // be.
    const Point p = inside(kArea, AREALOC_FIELD_FIRST);
    // -1 and kAreaCount are the nearest indexes outside the table at either end. They must be
    // refused before a record is read.
    EXPECT_EQ(hit_box_of_area(-1, p.x, p.y), -1);
    EXPECT_EQ(hit_box_of_area(kAreaCount, p.x, p.y), -1);
    ainfo[kArea].loc_pos[AREALOC_FIELD_FIRST] = MAP_POINT{-1, 300};
    EXPECT_EQ(hit_box_of_area(kArea, p.x, p.y), -1);
    EXPECT_EQ(picked_stack_slot, -1);
}

// One press on a square of kArea under a given mode, with the state expected after it. The fixture
// starts with kElsewhere selected and no previous unit, so a row ending in kElsewhere and -1 says
// that the selection was not touched.
struct ModeCase {
    const char* name;
    int mode;
    int box;                 ///< the box whose square is pressed
    int area;                ///< what area_at_point answers
    int selected;            ///< unit_selected after the press
    int previous;            ///< previous_unit_selected after the press
    int picked;              ///< picked_stack_slot after the press
};

// GoogleTest finds this function through the namespace of ModeCase and prints the name in failure
// messages. Without it the parameter would be shown as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// Joins the common fixture with the table rows, so the constructor runs anew for each row and no
// selection is carried over.
class MapHitModes : public MapHitTests, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(MapHitModes, APressOnASquareDecidesTheSelectionAsTheModeSays)
{
    const ModeCase& c = GetParam();
    // Set before the press, since area_at_point reads the mode from this global and not from an
    // argument.
    map_action_mode = c.mode;
    const Point p = inside(kArea, c.box);
    EXPECT_EQ(area_at_point(p.x, p.y), c.area);
    EXPECT_EQ(unit_selected, c.selected);
    EXPECT_EQ(previous_unit_selected, c.previous);
    EXPECT_EQ(picked_stack_slot, c.picked);
}

// In mode 0 the unit shown becomes the selected one, and an empty box drops the selection; in both
// cases the old unit moves to previous. Modes 1, 2, 4 and 6 still answer the area and the picked
// box but leave both units alone. Mode 18 drops the selection although a unit stands in the box.
// The lambda turns the row's name into the test name, which GoogleTest requires to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, MapHitModes,
    ::testing::Values(
        ModeCase{"mode0_takes_the_unit_shown", MAP_MODE_SELECT, AREALOC_FIELD_FIRST, kArea, kShown, kElsewhere, 0},
        ModeCase{"mode0_on_an_empty_box_drops_the_unit", MAP_MODE_SELECT, AREALOC_CITY_FIRST, kArea, -1, kElsewhere,
                 AREALOC_CITY_FIRST},
        ModeCase{"mode1_outlines_only", MAP_MODE_PLACE_BUILDS, AREALOC_FIELD_FIRST, kArea, kElsewhere, -1, 0},
        ModeCase{"mode2_outlines_only", MAP_MODE_PICKED_UP, AREALOC_FIELD_FIRST, kArea, kElsewhere, -1, 0},
        ModeCase{"mode4_outlines_only", MAP_MODE_MOVE, AREALOC_FIELD_FIRST, kArea, kElsewhere, -1, 0},
        ModeCase{"mode6_outlines_only", MAP_MODE_UNLOAD, AREALOC_FIELD_FIRST, kArea, kElsewhere, -1, 0},
        ModeCase{"mode18_never_selects_a_square", MAP_MODE_ATTACK, AREALOC_FIELD_FIRST, kArea, -1, kElsewhere, 0}),
    [](const ::testing::TestParamInfo<ModeCase>& param) { return std::string(param.param.name); });

// Calls the search over the squares directly, so the answer can't come from the outline of the
// area.
TEST_F(MapHitTests, AHitThatCountsInMode1SelectsNothing)
{
    map_action_mode = MAP_MODE_PLACE_BUILDS;
    unit_selected = -1;
    const Point p = inside(kArea, AREALOC_CITY_FIRST);
    EXPECT_EQ(hit_box_any_area(p.x, p.y), kArea) << "an empty box counts in mode 1";
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(picked_stack_slot, AREALOC_CITY_FIRST);
}

TEST_F(MapHitTests, OfTwoOverlappingSquaresTheLaterBoxDecidesOverTheWholeMap)
{
    // Box 2 (empty) over box 0 (a unit): the hit on box 0 counts, box 2 is
    // left as the picked box.
    ainfo[kArea].loc_pos[AREALOC_FIELD_OPPOSING] = ainfo[kArea].loc_pos[AREALOC_FIELD_FIRST];
    const Point p = inside(kArea, AREALOC_FIELD_FIRST);
    // The search goes on after a hit, so a later box can overwrite picked_stack_slot. After one
    // call the selected unit and the picked box may then belong to different boxes: here the unit
    // is from box 0 and the slot is 2.
    EXPECT_EQ(hit_box_any_area(p.x, p.y), kArea);
    EXPECT_EQ(unit_selected, kShown);
    EXPECT_EQ(picked_stack_slot, AREALOC_FIELD_OPPOSING);
}

TEST_F(MapHitTests, TheLastAreaOfTheTableCountsLikeAnyOther)
{
    // Area 849 is the last index, so a search that stopped one short would miss it.
    const Point p = inside(kLastArea, AREALOC_FIELD_FIRST);
    EXPECT_EQ(area_at_point(p.x, p.y), kLastArea);
    // This is the stricter check. The area could also be found by its outline, but the unit is
    // selected only if its square was hit.
    EXPECT_EQ(unit_selected, kLastShown);
}

TEST_F(MapHitTests, APointOutsideEverySquareAndOutlineGivesNoneAndDropsTheUnit)
{
    // No square or outline reaches these negative coordinates, so the search falls through both
    // kinds of test.
    EXPECT_EQ(hit_box_any_area(-500, -500), -1);
    EXPECT_EQ(area_at_point(-500, -500), -1);
    EXPECT_EQ(unit_selected, -1);
}

// Outlines drawn with the points given, in an area without boxes.
class OutlineHits : public MapHitTests {
protected:
    // Replaces the outline of kArea. The points are copied without a limit, so a caller must pass
    // no more than the 40 the record holds; slots beyond the new count keep their old values.
    void outline(const std::vector<MAP_POINT>& points)
    {
        AINFO& a = ainfo[kArea];
        // Takes the squares away from the area, so area_at_point has to decide by the outline.
        for (int b = 0; b < AREALOC_BOX_COUNT; ++b) a.loc_pos[b] = MAP_POINT{-1, -1};
        for (std::size_t i = 0; i < points.size(); ++i) a.outline[i] = points[i];
        a.outline_count = static_cast<std::int8_t>(points.size());
    }
};

TEST_F(OutlineHits, AnOutlineThatWindsTwiceHoldsItsInnerPartAndAReversedOneLeavesAHole)
{
    // The outer square, then the inner one in the same direction, joined
    // by a bridge edge run both ways.
    const std::vector<MAP_POINT> twice = {{0, 0},   {100, 0},  {100, 100}, {0, 100}, {0, 0},
                                          {25, 25}, {75, 25},  {75, 75},   {25, 75}, {25, 25}};
    // The inner square runs the other way round here. At (50, 50) the two loops add up to +1 - 1 =
    // 0, which means outside. In the outline before, both loops turn the same way and give 2,
    // which is inside, where an even-odd rule would say outside.
    const std::vector<MAP_POINT> hole = {{0, 0},   {100, 0},  {100, 100}, {0, 100}, {0, 0},
                                         {25, 25}, {25, 75},  {75, 75},   {75, 25}, {25, 25}};
    // (10, 50) lies between the two squares and is wound once in both outlines. The bridge from
    // (0, 0) to (25, 25) is run back by the closing edge, so it cancels out and does not disturb
    // the count.
    const struct {
        const std::vector<MAP_POINT>* outline;
        int x, y;
        bool inside;
    } cases[] = {
        {&twice, 50, 50, true}, {&twice, 10, 50, true}, {&twice, 150, 50, false},
        {&hole, 50, 50, false}, {&hole, 10, 50, true},  {&hole, 90, 90, true},
    };
    for (const auto& c : cases) {
        outline(*c.outline);
        EXPECT_EQ(outline_holds_point(ainfo[kArea], c.x, c.y), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(area_at_point(c.x, c.y), c.inside ? kArea : -1);
    }
}

TEST_F(OutlineHits, APointOnASharedEdgeBelongsToOneAreaOnly)
{
    outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // Points on the edges x = 0 and y = 0 belong to the area, those on x = 100 and y = 100 do not.
    // This half-open rule gives a point on a common edge to one neighbour.
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{0, 50, true}, {50, 0, true}, {100, 50, false}, {50, 100, false}, {99, 99, true}};
    for (const auto& c : cases) EXPECT_EQ(outline_holds_point(ainfo[kArea], c.x, c.y), c.inside) << c.x << "," << c.y;
    // The neighbour to the right shares the edge x = 100 and takes its points.
    AINFO& right = s.land_area(11, "Lorraine", 0, -1);
    const MAP_POINT square[] = {{100, 0}, {200, 0}, {200, 100}, {100, 100}};
    // Only the points are replaced; the outline count stays as the builder set it.
    for (int i = 0; i < 4; ++i) right.outline[i] = square[i];
    for (int b = 0; b < AREALOC_BOX_COUNT; ++b) right.loc_pos[b] = MAP_POINT{-1, -1};
    // (100, 50) was refused by kArea just above and lies on the low edge of area 11, which
    // therefore gets it.
    EXPECT_EQ(area_at_point(100, 50), 11);
}

TEST_F(OutlineHits, OutlinesOfFewerThanThreePointsHoldNothingAndACountBeyondTheRecordReadsItsFortyPoints)
{
    // The point (50, 50) lies right on the line between these two points and still does not count
    // as held.
    outline({{0, 0}, {100, 100}});
    EXPECT_FALSE(outline_holds_point(ainfo[kArea], 50, 50));
    outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // Overrides the count of 4 that the helper has just written. The value fits the signed byte,
    // so the function really sees 100 and has to limit the reading itself.
    ainfo[kArea].outline_count = 100;  // more than the record holds: its 40 points are read
    EXPECT_FALSE(outline_holds_point(ainfo[kArea], -5, -5));
}

TEST_F(MapHitTests, AResetEmptiesTheSelectionButKeepsThePickedBoxAndThePreviousUnit)
{
    // The values set from here on all differ from those of a reset, so whatever the reset skips
    // stays visible.
    click_map_x = click_map_y = 40;
    Edit_Area = previous_edit_area = kArea;
    unit_selected = kShown;
    previous_unit_selected = kElsewhere;
    picked_stack_slot = 3;
    action_arg1 = action_arg2 = 2;
    map_action_mode = MAP_MODE_ATTACK;
    path_buffer[0] = kArea;
    // The first and the last slot are marked, to show that the reset reaches both ends of the
    // buffer.
    path_buffer[kAreaCount - 1] = kArea;
    // Fills the whole grid, including the columns after the tenth, so that the last check can show
    // where the reset stops.
    for (auto& column : game_context.area_panel.stack_grid)
        for (int& cell : column) cell = kShown;
    reset_map_selection();
    for (int v : {click_map_x, click_map_y, Edit_Area, previous_edit_area, unit_selected, action_arg1, action_arg2})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(map_action_mode, MAP_MODE_SELECT);
    EXPECT_EQ(path_buffer[0], -1);
    EXPECT_EQ(path_buffer[kAreaCount - 1], -1);
    EXPECT_EQ(picked_stack_slot, 3);
    EXPECT_EQ(previous_unit_selected, kElsewhere);
    const auto& grid = game_context.area_panel.stack_grid;
    EXPECT_EQ(grid[0][0], -1);
    EXPECT_EQ(grid[9][1], -1);
    EXPECT_EQ(grid[10][0], kShown) << "columns beyond the tenth are not the reset's";
}

}  // namespace
}  // namespace ardensk
