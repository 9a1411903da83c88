// Edge scrolling on the map window of the demo game, the pointer moved as a
// player moves it: in the bottom strip of the screen over each lower panel
// the map scrolls, and a move over the same panel away from the edge stops
// the scroll.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "demo_land_move.h"
#include "demo_program.h"
#include "model/session/option_queries.h"
#include "platform/gui/form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kStripDepth = 5;  ///< pixels above the screen's bottom edge
constexpr int kTicks = 150;     ///< milliseconds, several timer ticks

TEST(MapEdgeScroll, TheBottomEdgeOverEachLowerPanelScrollsAndTheSamePanelAwayFromItStops)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap* map = shell_windows().Map;
    ASSERT_TRUE(test::start_french_land_move(*map));
    QApplication::processEvents();
    ASSERT_EQ(set_option_value("Map Scroll Delay", 2, 1000, 0), 1);
    const int screen_bottom = gui::screen_size().height();
    int panels_at_the_edge = 0;
    for (gui::Panel* panel : {map->action_panel, map->unit_panel, map->area_panel, map->overview_panel}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        const int strip_y = screen_bottom - kStripDepth - panel->mapToGlobal(QPoint(0, 0)).y();
        if (strip_y >= panel->height()) continue;  // a panel standing above the row
        ++panels_at_the_edge;
        map_scroll_y = 0;
        ASSERT_TRUE(test::move_pointer(panel, QPoint(panel->width() / 2, strip_y)));
        EXPECT_TRUE(map->edge_scroll_timer.enabled());
        QTest::qWait(kTicks);
        EXPECT_GT(map_scroll_y, 0) << "the map scrolled down";
        ASSERT_TRUE(test::move_pointer(panel, QPoint(panel->width() / 2, panel->height() / 2)));
        EXPECT_FALSE(map->edge_scroll_timer.enabled());
        const int stopped = map_scroll_y;
        QTest::qWait(kTicks);
        EXPECT_EQ(map_scroll_y, stopped) << "the scroll stopped";
    }
    EXPECT_GE(panels_at_the_edge, 3);
}

}  // namespace
}  // namespace ardensk
