/*
 * Checks the operations on screen layouts: finding what lies under a point, filling lists of units
 * page by page, marking, paging, resetting, labels and draw styles, and storing a layout in the
 * scenario database. The layouts are the global array screens, which the fixture rebuilds before
 * each test. Some operations take a layout's name or index, while others act on the current one
 * and need screen_select first. Tests read the SCREEN fields directly to see what a call changed,
 * and -1 stands for no unit, no mark or nothing found.
 */
#include "model/session/screen_layouts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

constexpr int kList = 2;  // the layout the tests fill

class ScreenLayouts : public ContextTest {
protected:
    ScreenLayouts()
    {
        // Gives each layout a name of its own, so that a search by name can match only one.
        for (int i = 0; i < kScreenCount; ++i) {
            std::memset(&screens[i], 0, sizeof(SCREEN));
            set_text(screens[i].name, ("Screen" + std::to_string(i)).c_str());
        }
        SCREEN& s = screens[kList];
        set_text(s.name, "Builds");
        std::fill(&s.control_unit[0][0], &s.control_unit[0][0] + 300, -1);
        std::fill(std::begin(s.control_mark), std::end(s.control_mark), -1);
        // Four "Units" controls at 1, 3, 5 and 7, with an "Other" control
        // between the first two.
        for (int i : {1, 3, 5, 7}) control(i, "Units", 100 * i, 10);
        control(2, "Other", 0, 500);
        // The limit stands on the list's first control. Pages 0 to 2 times four controls make room
        // for twelve units.
        s.layer_limit[1] = 2;
    }

    // Sets only name, place and the fixed size of 30 x 40; unit, mark, page and visibility stay as
    // they were, so a test can move a control by calling it again.
    void control(int i, const char* name, int x, int y)
    {
        SCREEN& s = screens[kList];
        set_text(s.control_name[i], name);
        s.control_pos[i] = {x, y};
        s.control_size[i][0] = 30;
        s.control_size[i][1] = 40;
    }

    SCREEN& list() { return screens[kList]; }

    // Collects the messages the layout code shows, so that a test can count them by their text.
    ScriptedSeam seam;
};

// Edges do not count as inside: control 1 runs from (100, 10) to (130, 50), so the hits go from
// (101, 11) to (129, 49).
TEST_F(ScreenLayouts, HitTestsCountEdgesOutsideAndOverlapsToTheLowerIndex)
{
    list().control_unit[0][1] = 42;
    struct Case {
        int x, y, control;
    } cases[] = {
        {100, 20, -1}, {130, 20, -1}, {110, 10, -1}, {110, 50, -1},  // on the four edges of control 1
        {101, 11, 1},  {129, 49, 1},                                  // one pixel inside its corners
        {50, 50, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(screen_control_at(kList, c.x, c.y), c.control) << c.x << "," << c.y;
    // The last point tried was a miss, so a miss leaves the unit of the last hit in place.
    EXPECT_EQ(list().unit_at_cursor, 42);

    // Control 0 now covers x 110 to 140 and y 20 to 60, so (115, 25) lies in both controls. It
    // holds no unit, which the next check on unit_at_cursor relies on.
    control(0, "Units", 110, 20);  // overlaps control 1
    EXPECT_EQ(screen_control_at(kList, 115, 25), 0);
    EXPECT_EQ(list().unit_at_cursor, -1) << "the unit of the control that was hit";

    list().label_pos[4] = {0, 0};
    list().label_size[4][0] = 20;
    list().label_size[4][1] = 20;
    EXPECT_EQ(screen_label_at(kList, 20, 10), -1);
    EXPECT_EQ(list().label_clicked, 0);
    EXPECT_EQ(screen_label_at(kList, 1, 1), 4);
    EXPECT_EQ(list().label_clicked, 1);
    EXPECT_EQ(screen_label_at(kList, 50, 50), -1);
    EXPECT_EQ(list().label_clicked, 1) << "a miss keeps the mark of the last hit";

    // Both boxes get the same place and size, so the hit below can only be decided by the lower
    // index.
    for (int box : {0, 1}) {
        list().scroll_pos[box] = {600, 600};
        list().scroll_size[box][0] = list().scroll_size[box][1] = 10;
    }
    EXPECT_EQ(screen_scroll_box_at(kList, 605, 605), 0);
    EXPECT_EQ(screen_scroll_box_at(kList, 600, 605), -1);
    // The count is one past the last layout; such an index gives -1 like a miss.
    EXPECT_EQ(screen_control_at(kScreenCount, 1, 1), -1);
}

TEST_F(ScreenLayouts, AListFillsPageByPageAndRefusesTheThirteenthUnit)
{
    screen_select("Builds");
    EXPECT_EQ(screen_layer_count("Units"), 1) << "an empty list needs one page";
    int controls[12];
    // The returned value is the control's index in the layout, not its place in the list: units
    // 100 to 103 go to controls 1, 3, 5 and 7, and 104 starts again at 1.
    for (int u = 0; u < 12; ++u) controls[u] = screen_add_unit(100 + u, "Builds", "Units");
    EXPECT_EQ(controls[0], 1);
    EXPECT_EQ(controls[3], 7);
    EXPECT_EQ(controls[4], 1) << "the fifth unit opens page 2 on the first control";
    EXPECT_EQ(list().control_unit[1][1], 104);
    // All twelve places are taken, so the unit is refused with -1 and nothing is pushed out.
    EXPECT_EQ(screen_add_unit(200, "Builds", "Units"), -1);
    EXPECT_EQ(list().control_unit[0][2], -1) << "no unit strays into another list";
    EXPECT_EQ(screen_layer_count("Units"), 3);
    EXPECT_EQ(screen_count_units("Units"), 12);

    EXPECT_EQ(screen_remove_unit(101, "Builds", "Units"), 3);
    EXPECT_EQ(list().control_unit[0][3], -1);
    EXPECT_EQ(list().control_unit[1][3], 105) << "the other units stay where they are";
    // Counting stops at the first empty control of a page and goes on with the next page. Page 1
    // now holds 100, a hole, 102 and 103 and counts 1; pages 2 and 3 count 4 each, which makes 9.
    EXPECT_EQ(screen_count_units("Units"), 9) << "the two units behind the hole are not counted";
    EXPECT_EQ(screen_add_unit(300, "Builds", "Units"), 3) << "the hole is filled first";
    EXPECT_EQ(screen_remove_unit(999, "Builds", "Units"), -1);
    // The answer is the name of the list that holds the unit, not a control index.
    EXPECT_EQ(screen_find_unit_control(300), "Units");
    EXPECT_EQ(screen_find_unit_control(999), "");
}

TEST_F(ScreenLayouts, MissingLayoutsAreToldAndChangeNothing)
{
    screen_select("Builds");
    screen_select("Nowhere");
    // A failed select keeps the layout selected before it.
    EXPECT_EQ(active_screen, kList);
    EXPECT_EQ(seam.count_messages("Unable To Find Screen : Nowhere"), 1);
    screen_reset("Nowhere");
    EXPECT_EQ(seam.count_messages("Unable To Find Screen LOC"), 1);
    EXPECT_EQ(screen_add_unit(1, "Nowhere", "Units"), -1);
    EXPECT_EQ(screen_set_element_visible("Nowhere", kScreenLabels, "ALL", true), -1);

    set_text(list().name, "ABCDEFGHIJKLMNOPQRS");  // the longest name the field holds
    EXPECT_EQ(screen_find("ABCDEFGHIJKLMNOPQRS"), kList);
    // These are 20 letters, one more than the stored name. A search that cut its argument to the
    // field's length would wrongly find the layout.
    EXPECT_EQ(screen_find("ABCDEFGHIJKLMNOPQRST"), -1) << "a longer name matches no layout";
    EXPECT_EQ(screen_find("abcdefghijklmnopqrs"), -1) << "case matters";
}

// This test never calls screen_select. Unit 7 is on a layout, yet the lookups find nothing because
// no layout is current.
TEST_F(ScreenLayouts, OperationsOnTheCurrentLayoutNeedOneSelected)
{
    list().control_unit[0][1] = 7;
    EXPECT_EQ(screen_find_unit_control(7), "");
    EXPECT_EQ(screen_control_index("Units"), -1);
    int x = 0, y = 0;
    // The outputs start at 0 and must come back as -1, so the call writes them even when it finds
    // nothing.
    screen_control_position("Units", x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    screen_toggle_mark(1);  // nothing to do, nothing to break
    // This one takes the layout's index, so it answers without a current layout.
    EXPECT_EQ(screen_has_no_marked_unit(kList), 1);
}

TEST_F(ScreenLayouts, MarksPagesAndResets)
{
    screen_select("Builds");
    screen_add_unit(11, "Builds", "Units");
    // Toggling copies the number of the unit on the control into its mark, and a second toggle
    // sets it back to -1.
    screen_toggle_mark(1);
    EXPECT_EQ(list().control_mark[1], 11);
    EXPECT_EQ(screen_has_no_marked_unit(kList), 0);
    screen_toggle_mark(1);
    EXPECT_EQ(list().control_mark[1], -1);
    screen_toggle_mark(3);
    EXPECT_EQ(list().control_mark[3], -1) << "an empty control is marked with no unit";

    // The page goes 0, 1, 0: with one unit in the list it wraps before reaching page 2, though
    // layer_limit would allow it.
    screen_turn_page("Units");
    EXPECT_EQ(list().control_layer[1], 1);
    screen_turn_page("Units");
    EXPECT_EQ(list().control_layer[1], 0) << "past the last page back to the first";

    // Sets a mark, a selection and a page, so that the reset below has something to clear or keep.
    screen_toggle_mark(1);
    list().selection[0] = 1;
    list().control_layer[1] = 1;
    screen_reset("Builds");
    EXPECT_EQ(list().control_mark[1], -1);
    EXPECT_EQ(list().control_unit[0][1], -1);
    EXPECT_EQ(list().selection[0], -1);
    EXPECT_EQ(list().control_layer[1], 1) << "a reset keeps the pages";

    // Layout 0 is not the current one, so the clearing has to reach beyond the selected layout.
    screens[0].control_mark[5] = 9;
    screen_clear_all_marks();
    EXPECT_EQ(screen_has_no_marked_unit(0), 1);
}

TEST_F(ScreenLayouts, LabelsVisibilityAndDrawStyles)
{
    screen_select("Builds");
    set_text(list().label_name[6], "Title");
    // Two labels share the name; the text goes to the first, and its index 6 is returned.
    set_text(list().label_name[8], "Title");
    EXPECT_EQ(screen_set_label_text("Builds", "Title", std::string(200, 'x')), 6);
    // The 200 letters are cut to 127, with the ending zero after them.
    EXPECT_EQ(std::strlen(list().label_text[6]), 127u);
    EXPECT_EQ(screen_set_label_text("Builds", "Nothing", "x"), -1);
    int x = 0, y = 0;
    list().label_pos[6] = {5, 6};
    screen_label_position("Title", x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);

    // Showing a list by name reaches each control of that name, up to control 7, and passes over
    // "Other" at 2.
    screen_set_visible("Units", true);
    EXPECT_EQ(list().control_visible[7], 1);
    EXPECT_EQ(list().control_visible[2], 0);
    EXPECT_EQ(screen_set_element_visible("Builds", kScreenLabels, "ALL", true), 1);
    // Label 99 was never given a name, so "ALL" does not depend on names.
    EXPECT_EQ(list().label_visible[99], 1);
    EXPECT_EQ(list().control_visible[99], 0) << "labels only";

    screen_reset_control_states("");
    EXPECT_EQ(screen_draw_styles[0], kScreenDefaultDrawStyle);
    // The last argument is the style, not a control. That style 5 is then read at control 5 is a
    // coincidence; control 2 belongs to another list and keeps the default.
    screen_set_control_state("", "Units", 5);
    EXPECT_EQ(screen_draw_styles[5], 5);
    EXPECT_EQ(screen_draw_styles[2], kScreenDefaultDrawStyle);
    screen_reset_control_states("Nowhere");
    EXPECT_EQ(screen_draw_styles[5], 5) << "a missing layout changes nothing";
}

TEST_F(ScreenLayouts, ALayoutIsStoredByteForByte)
{
    build_sample_scenario();
    auto* bytes = reinterpret_cast<unsigned char*>(&screens[7]);
    // The bytes run 3, 10, 17 and so on, wrapping at 256. Since 7 is odd, no value repeats within
    // 256 bytes, so a shifted or swapped field shows up in the comparison.
    for (std::size_t i = 0; i < sizeof(SCREEN); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    for (int i = 0; i < kScreenCount; ++i) screens[i].terminate_texts();
    // The copy is taken after terminate_texts has changed the bytes; taken earlier, it would
    // differ from what is written.
    const SCREEN before = screens[7];

    TempGameFolder folder;
    const std::string path = (folder.path() / "screens.ged").string();
    ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
    // Wiped so that the comparison can succeed only with bytes read back from the file.
    std::memset(&screens[7], 0, sizeof(SCREEN));
    ASSERT_EQ(read_scenario_database(path.c_str()), DB_OK);
    EXPECT_EQ(std::memcmp(&screens[7], &before, sizeof(SCREEN)), 0);
}

}  // namespace
}  // namespace ardensk
