// The map's keys and mouse as the help's "Keys and mouse" page gives them,
// by real key presses and clicks on the demo game: the arrow keys scroll
// the map, a double click centres it, a tool-bar button never keeps the
// keyboard, and the help window opens at the phase or its charts and
// closes from inside.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTextBlock>
#include <string>

#include "dialog_windows.h"
#include "model/store/store.h"
#include "model/session/map_selection.h"
#include "ui/forms/help_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"
#include "windows/map_steps.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kDiplomacy = 1;  // the demo's phase index of the diplomacy

class MapKeysAndMouse : public test::FranceInADemoGame {
protected:
    // The view in the middle of the map, so that it may move every way.
    void scroll_to_the_middle()
    {
        const MapSize size = map_size();
        scroll_map_to(size.width / 2, size.height / 2, map->view_width(), map->view_height());
        map->refresh_map();
    }
};

struct ArrowCase {
    const char* name;
    int key;
    int dx;  ///< scroll steps across
    int dy;  ///< scroll steps down
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class ArrowKeys : public MapKeysAndMouse, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowKeys, ScrollTheMapOneStepTheirWay)
{
    const ArrowCase c = GetParam();
    scroll_to_the_middle();
    const int x = map_scroll_x;
    const int y = map_scroll_y;
    test::press_key(*map, c.key);
    EXPECT_EQ(map_scroll_x, x + c.dx * kEdgeScrollStep);
    EXPECT_EQ(map_scroll_y, y + c.dy * kEdgeScrollStep);
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowKeys,
                         ::testing::Values(ArrowCase{"left", Qt::Key_Left, -1, 0}, ArrowCase{"right", Qt::Key_Right, 1, 0},
                                           ArrowCase{"up", Qt::Key_Up, 0, -1}, ArrowCase{"down", Qt::Key_Down, 0, 1}));

TEST_F(MapKeysAndMouse, ADoubleClickWithoutASelectedUnitCentresTheMapOnThePointClicked)
{
    scroll_to_the_middle();
    unit_selected = -1;
    const int x = map_scroll_x;
    const int y = map_scroll_y;
    const QPoint at(map->view_width() / 2 + 120, map->view_height() / 2 - 80);
    ASSERT_TRUE(test::double_click(map->map_surface, at));
    ASSERT_EQ(unit_selected, -1) << "the double click was made on a counter";
    EXPECT_EQ(map_scroll_x, x + 120);
    EXPECT_EQ(map_scroll_y, y - 80);
}

TEST_F(MapKeysAndMouse, SpaceAndEnterAfterAToolBarClickDoNotEndThePhase)
{
    const int phase = game_state.phase;
    const int nation = game_state.current_nation;
    ASSERT_TRUE(test::click_phase_action(*map, "nextpage"));
    EXPECT_EQ(qobject_cast<QAbstractButton*>(QApplication::focusWidget()), nullptr)
        << "a button keeps the keyboard after its click";
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) test::press_key(*map, key);
    EXPECT_EQ(game_state.phase, phase);
    EXPECT_EQ(game_state.current_nation, nation);
}

class HelpWindow : public MapKeysAndMouse {
protected:
    THelp& help() { return *shell_windows().Help; }

    // The phase-help button clicked with that mouse button in the phase;
    // the help window must come up.
    void click_phase_help(int phase, Qt::MouseButton button)
    {
        game_state.phase = phase;
        map->set_phase_buttons(phase, 1);
        QApplication::processEvents();
        ASSERT_TRUE(test::click(map->phase_help_button, button));
        QApplication::processEvents();
        ASSERT_TRUE(help().isVisible());
    }

    // The text at the top of the help window's view.
    std::string top_line()
    {
        return help().help_browser->cursorForPosition(QPoint(8, 8)).block().text().toStdString();
    }
};

TEST_F(HelpWindow, ClosesByItsOwnButtonAndByEscape)
{
    click_phase_help(kDiplomacy, Qt::LeftButton);
    ASSERT_TRUE(test::click(help().close_button));
    EXPECT_FALSE(help().isVisible());

    click_phase_help(kDiplomacy, Qt::LeftButton);
    test::press_key(help(), Qt::Key_Escape);
    EXPECT_FALSE(help().isVisible());
}

TEST_F(HelpWindow, ARightClickShowsThePhasesChartsNotItsPage)
{
    click_phase_help(kDiplomacy, Qt::LeftButton);
    EXPECT_EQ(top_line(), "Diplomacy");
    ASSERT_TRUE(test::click(help().close_button));
    click_phase_help(kDiplomacy, Qt::RightButton);
    EXPECT_NE(help().help_browser->address().find("#Diplomacy_Charts"), std::string::npos);
    EXPECT_EQ(top_line(), "Diplomacy chart: political zones");
}

}  // namespace
}  // namespace ardensk
