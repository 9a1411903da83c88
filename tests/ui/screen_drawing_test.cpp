// Drawing a screen layout: the frames of its unit controls in red, green or
// black, its captions in white or red with their width noted, its units
// drawn on the page their list shows, and the page buttons of lists with
// more than one page.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <string>

#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/gui/canvas.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/screen_drawing.h"
#include "ui/forms/unit_drawing.h"
#include "ui_support.h"

namespace ardensk {
namespace {

// The two colours differ from each other and from the black, red, green and white that the drawing
// uses, so one pixel compared for equality tells whether a spot shows a counter, a frame, a
// caption or untouched ground.
const QColor kCounter(0, 150, 250);
const QColor kGround(40, 40, 40);

// A layout "Units" of three controls at x 10, 110 and 210 (y 20, 40 x 40)
// and a label "Title" at (10, 100); a corps in the first control, a corps
// not yet placed in the second, the third empty. Counters are 20 x 16.
class ScreenDrawing : public ContextTest {
protected:
    // Fills screens[0] by hand instead of reading a layout, then selects it, because screen_draw
    // takes no layout and works on the selected one.
    ScreenDrawing()
    {
        test::ensure_qt_application();
        b.nation(0, "France", 1);
        b.land_area(31, "Paris", 0, 0);
        b.unit_class(1, "Corps", UNIT_KIND_CORPS, 0);
        b.unit(10, "FR I Corps", 0, 1, 31, 0);
        b.unit_off_map(11, "FR II Corps", 0, 1, -1);
        map_graphics().counter_bitmaps[1].create(20, 16, kCounter);
        SCREEN& s = screens[0];
        std::memset(&s, 0, sizeof s);
        set_text(s.name, "wqmlcombat");
        // After the memset each entry would be 0, which reads as a unit number; -1 stands for no
        // unit. The table is indexed [page][control] and is filled here as one flat run of 300.
        std::fill(&s.control_unit[0][0], &s.control_unit[0][0] + 300, -1);
        std::fill(std::begin(s.control_mark), std::end(s.control_mark), -1);
        std::fill(std::begin(s.selection), std::end(s.selection), -1);
        for (int i = 0; i < 3; ++i) {
            set_text(s.control_name[i], "Units");
            s.control_pos[i] = {10 + 100 * i, 20};
            s.control_size[i][0] = 40;
            s.control_size[i][1] = 40;
            s.control_visible[i] = 1;
            // Pages count from 0, so a limit of 2 allows three pages.
            s.layer_limit[i] = 2;
        }
        s.control_unit[0][0] = 10;
        s.control_unit[0][1] = 11;
        set_text(s.label_name[0], "Title");
        set_text(s.label_text[0], "Battle");
        s.label_pos[0] = {10, 100};
        s.label_visible[0] = 1;
        // The layout is looked up by name, so this must come after the name is set.
        screen_select("wqmlcombat");
        // Draw styles live in the global screen_draw_styles, outside the SCREEN record, so the
        // memset above does not reach them.
        screen_reset_control_states("");
        picture.fill(kGround);
    }

    // map_graphics() is shared by the whole program, so the counter would otherwise still be there
    // for the next test.
    ~ScreenDrawing() override { map_graphics().counter_bitmaps[1].release(); }

    void draw()
    {
        // The canvas lives only inside this call, so painting has ended before a test reads pixels
        // from the picture.
        gui::Canvas canvas(picture);
        screen_draw(canvas);
    }

    QColor at(int x, int y) const { return picture.pixelColor(x, y); }

    ScenarioBuilder b;
    QImage picture{400, 200, QImage::Format_RGB32};
};

// The pixels read lie halfway down each control's left edge: the controls span y 20 to 60, and 40
// is the middle.
TEST_F(ScreenDrawing, FramesAControlsUnitBlackAnUnplacedUnitGreenAndAMarkedOneRed)
{
    draw();
    EXPECT_EQ(at(10, 40), QColor(Qt::black)) << "left edge of the first control";
    EXPECT_EQ(at(110, 40), QColor(Qt::green)) << "the unplaced corps";
    EXPECT_EQ(at(210, 40), kGround) << "an empty control has no frame";
    // A mark is the number of the marked unit, not a flag; here it matches unit 10 in this
    // control.
    screens[0].control_mark[0] = 10;
    draw();
    EXPECT_EQ(at(10, 40), QColor(Qt::red));
    screens[0].control_mark[0] = -1;
    // A selection slot holds an index, and selection_is_label tells which table it points into.
    // Slot 1 therefore names control 1, the one at x 110.
    screens[0].selection[1] = 1;
    screens[0].selection_is_label[1] = 0;
    draw();
    EXPECT_EQ(at(110, 40), QColor(Qt::red)) << "a selected control";
}

TEST_F(ScreenDrawing, DrawsEachUnitOnePixelInsideItsControlOnThePageItsListShows)
{
    draw();
    // The control starts at (10, 20), so its counter starts at (11, 21) and covers x 11 to 30 and
    // y 21 to 36; (16, 26) is well inside.
    EXPECT_EQ(at(11 + 5, 21 + 5), kCounter);
    EXPECT_EQ(at(111 + 5, 21 + 5), kCounter);
    screens[0].control_layer[0] = 1;  // the list's page 2 holds nothing
    // Drawing does not clear the picture, so without this the counter of the first draw would
    // still be found.
    picture.fill(kGround);
    draw();
    EXPECT_EQ(at(11 + 5, 21 + 5), kGround);
    screens[0].control_visible[0] = 0;
    // Back on page 1, where the unit is, so that only the hidden flag can explain the empty spot.
    screens[0].control_layer[0] = 0;
    picture.fill(kGround);
    draw();
    EXPECT_EQ(at(11 + 5, 21 + 5), kGround) << "a hidden control draws nothing";
}

TEST_F(ScreenDrawing, WritesAVisibleCaptionInWhiteOrRedWhenSelectedAndNotesItsWidth)
{
    draw();
    // The fixture zeroed the label's size, so a width above 0 must have been written by the draw.
    const int width = screens[0].label_size[0][0];
    EXPECT_GT(width, 0);
    bool white = false;
    for (int x = 10; x < 10 + width; ++x)
        for (int y = 100; y < 130; ++y) white = white || at(x, y) == QColor(Qt::white);
    EXPECT_TRUE(white);
    screens[0].selection[0] = 0;
    // With 0 here the same index would select control 0 instead of the label.
    screens[0].selection_is_label[0] = 1;
    picture.fill(kGround);
    draw();
    bool red = false;
    for (int x = 10; x < 10 + width; ++x)
        for (int y = 100; y < 130; ++y) red = red || at(x, y) == QColor(Qt::red);
    EXPECT_TRUE(red);
}

TEST_F(ScreenDrawing, APageButtonWithoutAPictureIsFramedOnlyWhileItsListHasMorePages)
{
    SCREEN& s = screens[0];
    set_text(s.scroll_list[0], "Units");
    s.scroll_pos[0] = {300, 150};
    s.scroll_size[0][0] = 30;
    s.scroll_size[0][1] = 20;
    s.control_unit[1][1] = -1;
    // Takes unit 11 off page 1, leaving the list with unit 10 alone until 11 returns on page 2.
    s.control_unit[0][1] = -1;
    draw();
    // The button's box starts at (300, 150) and is 20 high, so this pixel is the middle of its
    // left edge.
    EXPECT_EQ(at(300, 160), kGround) << "one page: no button";
    s.control_unit[1][2] = 11;  // a unit on page 2
    draw();
    EXPECT_EQ(at(300, 160), QColor(Qt::black));
}

TEST_F(ScreenDrawing, APageButtonShowsThePictureOfThePageItsListShowsAndNothingOnPageThree)
{
    // The folder has to exist before the picture is written, since the picture's path is relative
    // to the game folder.
    TempGameFolder folder;
    const QColor kButton(200, 180, 20);
    test::write_picture(".\\Graphics\\ui\\buttons\\more.bmp", 12, 10, kButton);
    SCREEN& s = screens[0];
    set_text(s.scroll_list[0], "Units");
    set_text(s.scroll_picture[0], "more.bmp");
    s.scroll_pos[0] = {300, 150};
    s.scroll_size[0][0] = 30;
    s.scroll_size[0][1] = 20;
    // A unit on page 2 gives the list the second page without which no button is drawn.
    s.control_unit[1][0] = 11;
    draw();
    EXPECT_EQ(at(305, 155), kButton) << "page 1's picture, unscaled";
    // The 12 x 10 picture ends at x 311. This pixel is outside it but inside the 30 wide box, so a
    // stretched picture would cover it.
    EXPECT_EQ(at(320, 155), kGround);
    picture.fill(kGround);
    s.control_layer[0] = 2;
    draw();
    EXPECT_EQ(at(305, 155), kGround);
}

TEST_F(ScreenDrawing, ACounterPictureIsCopiedWholeAtItsTopLeftCornerAndAnIndexOutsideTheTableDrawsNothing)
{
    map_graphics().counter_bitmaps[2].release();  // what an earlier window left
    {
        gui::Canvas canvas(picture);
        draw_counter_bitmap(1, 300, 100, canvas);
        draw_counter_bitmap(-1, 0, 0, canvas);
        // The count is the first index past the end of the table.
        draw_counter_bitmap(kUnitClassCount, 0, 0, canvas);
        draw_counter_bitmap(2, 0, 0, canvas);  // a class without a picture
    }
    EXPECT_EQ(at(300, 100), kCounter);
    // The last pixel of a 20 x 16 counter at (300, 100) is (319, 115); the next two checks step
    // one pixel beyond it to the right and below.
    EXPECT_EQ(at(319, 115), kCounter);
    EXPECT_EQ(at(320, 115), kGround);
    EXPECT_EQ(at(300, 116), kGround);
    EXPECT_EQ(at(0, 0), kGround);
}

}  // namespace
}  // namespace ardensk
