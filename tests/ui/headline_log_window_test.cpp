// The headline log's controls on the map window of the demo game, pressed
// where the window draws them: the log window shown and hidden by a double
// click on the headline list, on the log window itself and by its close
// button, and the headline list's popup item that replays the turn's
// headlines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "demo_land_move.h"
#include "demo_program.h"
#include "model/headlines/turn_headlines.h"
#include "platform/gui/controls.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

class HeadlineLogWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        map = shell_windows().Map;
        ASSERT_TRUE(test::start_french_land_move(*map));
        QApplication::processEvents();
    }

    test::DemoProgram program;
    TMap* map = nullptr;
};

TEST_F(HeadlineLogWindow, TheLogWindowTogglesByItsDoubleClickAndItsCloseButton)
{
    ASSERT_FALSE(map->log_window->isVisible());
    ASSERT_TRUE(test::double_click(map->headline_list->viewport()));
    ASSERT_TRUE(map->log_window->isVisible());
    ASSERT_TRUE(test::click(*map, "SpeedButton31"));
    EXPECT_FALSE(map->log_window->isVisible()) << "the close button hides the log window";
    ASSERT_TRUE(test::double_click(map->headline_list->viewport()));
    ASSERT_TRUE(map->log_window->isVisible());
    // The log window's own margin, outside its list and its button.
    ASSERT_TRUE(test::double_click(map->log_window, QPoint(2, map->log_window->height() - 2)));
    EXPECT_FALSE(map->log_window->isVisible()) << "a double click on the log window hides it";
}

TEST_F(HeadlineLogWindow, ThePopupItemReplaysTheTurnsHeadlines)
{
    add_turn_headline("France Declares War On Austria");
    // A right click on the list, and the context menu event the window
    // system sends with it.
    QWidget* list = map->headline_list->viewport();
    ASSERT_TRUE(test::click(list, Qt::RightButton, QPoint(10, 10)));
    QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(10, 10), list->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(list, &menu_event);
    QApplication::processEvents();
    ASSERT_TRUE(map->headline_menu->isVisible());
    QAction* replay = nullptr;
    for (QAction* item : map->headline_menu->actions())
        if (item->text() == "Replay Headlines") replay = item;
    ASSERT_NE(replay, nullptr);
    QTest::mouseClick(map->headline_menu, Qt::LeftButton, {}, map->headline_menu->actionGeometry(replay).center());
    QApplication::processEvents();
    ASSERT_EQ(program.seam.messages.size(), 1u);
    EXPECT_NE(program.seam.messages[0].text.find("France Declares War On Austria"), std::string::npos)
        << program.seam.messages[0].text;
}

}  // namespace
}  // namespace ardensk
