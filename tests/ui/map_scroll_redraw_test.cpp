// The map drawn as the view moves over the demo scenario: whatever way a
// view came to be drawn (from scratch, after a scroll, with or without a
// full redraw after it), it shows the pixels of a full redraw of the whole
// map at that place.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "model/areas/geography.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"
#include "ui_support.h"

namespace ardensk {
namespace {

constexpr int kParis = 107;
constexpr int kViewWidth = 900;
constexpr int kViewHeight = 700;

struct ViewAt {
    int x, y;
};

class MapScrollRedrawTest : public ContextTest {
protected:
    void SetUp() override
    {
        // The application object comes first, then the game files, and only then the windows and
        // the scenario that need them.
        test::ensure_qt_application();
        test::copy_demo_game_folder(folder.path());
        ASSERT_TRUE(create_shell_windows());
        map = shell_windows().Map;
        Edit_Area = kParis;
        ASSERT_EQ(map->load_scenario(0), 1);
        MapPoint centre;
        area_centroid(kParis, centre.x, centre.y);
        // Half the view is taken off the centre, 450 across and 350 down, to get the top left
        // corner.
        paris = ViewAt{centre.x - kViewWidth / 2, centre.y - kViewHeight / 2};
    }
    void TearDown() override
    {
        // Runs before the members are destroyed, so the game folder still exists while the windows
        // close.
        destroy_shell_windows();
    }

    // The scenario loaded afresh, the view of the given size at (x, y).
    void load(int width, int height, ViewAt at)
    {
        ASSERT_EQ(map->load_scenario(0), 1);
        // The size has to be set before scroll_to, which draws the view at once.
        map->map_surface->resize(width, height);
        scroll_to(at);
    }
    void scroll_to(ViewAt at)
    {
        map_scroll_x = at.x;
        map_scroll_y = at.y;
        map->refresh_map();
    }
    // copy() gives a picture with its own pixels, so later drawing in the window can't alter what
    // was kept for comparison.
    QImage shown() const { return map->map_surface->surface().copy(); }

    // The whole map redrawn, as before the map window showed any view, and
    // the part at `at` composed from the tiles.
    QImage whole_map_redraw_at(ViewAt at)
    {
        load(kViewWidth, kViewHeight, at);
        // An empty size stands for no view shown yet, which makes the redraw cover the whole map
        // and not just the surroundings of the view.
        map_graphics().view_size = QSize();
        redraw_map_overlays();
        QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
        // A new QImage has undefined pixels, and this one is compared pixel by pixel.
        view.fill(Qt::black);
        // Takes top before left and height before width, whereas the copy below takes x before y.
        split_map_rect(at.y, at.x, kViewHeight, kViewWidth);
        {
            gui::Canvas canvas(view);
            blit_map_overlays(canvas, at.x, at.y);
        }
        return view;
    }

    TempGameFolder folder;
    ScriptedSeam seam;
    TMap* map = nullptr;
    ViewAt paris{};  // a view with Paris at its centre
};

TEST_F(MapScrollRedrawTest, EveryWayToAViewShowsTheWholeMapsRedraw)
{
    const struct {
        const char* how;
        ViewAt first;
        ViewAt then;
        // The first two scrolls leave 700 by 550 and 700 by 500 pixels in common with the starting
        // view. The last one moves 1400 across and 1100 down, so nothing of the old view can be
        // used again.
        bool redraw_after_scroll;
    } cases[] = {
        {"a short scroll right and down, shown as it is", paris, {paris.x + 200, paris.y + 150}, false},
        {"a short scroll left and up, then a full redraw", paris, {paris.x - 200, paris.y - 200}, true},
        {"a jump to a view apart, shown as it is", paris, {2500, 200}, false},
        {"a jump across the tiles' seam, then a full redraw", {200, 200}, {1600, 1300}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Taken first because it reloads and scrolls the same window; the load after it starts the
        // path under test anew.
        const QImage expected = whole_map_redraw_at(c.then);
        load(kViewWidth, kViewHeight, c.first);
        redraw_map_overlays();
        map->refresh_map();
        scroll_to(c.then);
        if (c.redraw_after_scroll) {
            redraw_map_overlays();
            map->refresh_map();
        }
        EXPECT_TRUE(shown() == expected);
        load(kViewWidth, kViewHeight, c.then);
        redraw_map_overlays();
        map->refresh_map();
        EXPECT_TRUE(shown() == expected) << "a redraw from scratch of the same view";
    }
    for (const auto& m : seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
}

TEST_F(MapScrollRedrawTest, WhatIsDrawnAfterARedrawStaysWhereTheViewStillShowsIt)
{
    load(kViewWidth, kViewHeight, paris);
    redraw_map_overlays();
    highlight_area(kParis, Qt::green);
    map->refresh_map();
    const QImage before = shown();
    int green = 0;
    for (int y = 0; y < kViewHeight; ++y)
        for (int x = 0; x < kViewWidth; ++x) green += before.pixel(x, y) == QColor(Qt::green).rgb();
    // Makes sure that the highlight is in the view at all; without it the comparison below would
    // prove little.
    ASSERT_GT(green, 100);
    // Nothing draws the highlight again after this scroll. Column 100 of the old view becomes
    // column 0 of the new one, so 800 columns must match, green included.
    scroll_to(ViewAt{paris.x + 100, paris.y});
    const QImage after = shown();
    EXPECT_TRUE(after.copy(0, 0, kViewWidth - 100, kViewHeight) == before.copy(100, 0, kViewWidth - 100, kViewHeight));
}

TEST_F(MapScrollRedrawTest, TheWorkingPictureHoldsTheViewAndItsMarginNotTheWholeMap)
{
    // The margin lies on both sides of the view, hence twice in each direction.
    const QSize held(kViewWidth + 2 * kWorkingMargin, kViewHeight + 2 * kWorkingMargin);
    load(kViewWidth, kViewHeight, paris);
    redraw_map_overlays();
    map->refresh_map();
    const MapGraphics& g = map_graphics();
    EXPECT_EQ(g.working.image().size(), held);
    EXPECT_TRUE(g.working_rect.contains(QRect(paris.x, paris.y, kViewWidth, kViewHeight)));
    // Half a margin away, the view can still lie inside the picture already held; the size must be
    // the same after a long jump too.
    const ViewAt cases[] = {{paris.x + kWorkingMargin / 2, paris.y}, {paris.x + 400, paris.y + 300}, {2500, 200}};
    for (const ViewAt at : cases) {
        scroll_to(at);
        EXPECT_EQ(g.working.image().size(), held);
        EXPECT_TRUE(g.working_rect.contains(QRect(at.x, at.y, kViewWidth, kViewHeight)));
    }
}

TEST_F(MapScrollRedrawTest, CopyingWhatAnAreasRedrawChangedShowsWhatCopyingTheWholeViewShows)
{
    load(kViewWidth, kViewHeight, paris);
    redraw_map_overlays();
    map->refresh_map();
    highlight_area(kParis, Qt::green);
    redraw_area_counters(kParis);
    // The highlight and the counters are so far only in the working picture. This call copies the
    // changed part to the window and returns its rectangle, which must stay under a quarter of the
    // view: 157500 of 630000 pixels.
    const QRect changed = blit_touched_map_part(map->map_surface->surface(), map_scroll_x, map_scroll_y);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_LT(changed.width() * changed.height(), kViewWidth * kViewHeight / 4);
    const QImage copied_part = shown();
    // Copying the whole view must change nothing more, which shows that the partial copy left
    // nothing out.
    map->refresh_map();
    EXPECT_TRUE(shown() == copied_part);
    // Nothing has been drawn since the last copy, so no changed part is left.
    EXPECT_TRUE(blit_touched_map_part(map->map_surface->surface(), map_scroll_x, map_scroll_y).isEmpty());
}

}  // namespace
}  // namespace ardensk
