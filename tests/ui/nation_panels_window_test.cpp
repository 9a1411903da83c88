// The nation panels on the map window of a hot-seat game on the demo data:
// the top bar's nation label shows and hides the current-nation panel, its
// lists select a nation's capital (but "NONE." nothing), the naval warning
// switch, the schedule's arrows and the close buttons, each pressed where the
// map window draws it; the selected-nation panel of Portugal, clicked on the
// map, and its free-state panel. Pictures go into the build folder.
#include <gtest/gtest.h>

#include <QApplication>

#include "demo_hot_seat.h"
#include "demo_land_move.h"
#include "demo_program.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/gui/controls.h"
#include "platform/gui/small_controls.h"
#include "platform/scripted_seam.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kPortugal = 7;
constexpr int kLisbon = 77;

std::string caption(const TMap& map, const char* label) { return map.named<gui::Label>(label)->caption(); }

// Clicks the first entry of one of the current-nation panel's lists where
// the list draws it.
bool click_first_entry(TMap& map, const char* list)
{
    gui::ListBox* box = map.named<gui::ListBox>(list);
    return test::click(box->viewport(), Qt::LeftButton, box->visualItemRect(box->item(0)).center());
}

// Presses the up (+1) or down (-1) arrow of the schedule's month arrows.
bool press_month_arrow(TMap& map, int by) { return test::click_arrow(*map.named<gui::UpDown>("UpDown1"), by); }

TEST(NationPanelsWindow, TheCurrentNationPanelAnswersItsControls)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_hot_seat([&map](int slot) { return map.load_scenario(slot); }));
    map.show_running_game();
    const int nation = game_state.current_nation;
    ASSERT_TRUE(nation_info.used(nation));

    ASSERT_TRUE(test::click(map, "Label24"));
    EXPECT_TRUE(map.current_nation_panel->isVisible());
    EXPECT_EQ(caption(map, "Label71"), nation_info[nation].name);
    ASSERT_TRUE(test::click(map, "Label24"));
    EXPECT_FALSE(map.current_nation_panel->isVisible());
    ASSERT_TRUE(test::click(map, "Label24"));

    // A war with a nation: its entry selects that nation's capital.
    const int enemy = 1;
    nation_info[enemy].relation[nation] = RELATION_WAR;
    map.update_nation_panels();
    gui::ListBox* wars = map.named<gui::ListBox>("ListBox3");
    ASSERT_GE(wars->count(), 1);
    EXPECT_EQ(wars->item(0)->text().toStdString(), std::string(nation_info[enemy].name) + ".");
    ASSERT_TRUE(click_first_entry(map, "ListBox3"));
    EXPECT_EQ(Edit_Area, nation_info[enemy].capital_area);
    // "NONE." names no nation: the selection stays.
    ASSERT_EQ(map.named<gui::ListBox>("ListBox12")->item(0)->text().toStdString(), "NONE.");
    ASSERT_TRUE(click_first_entry(map, "ListBox12"));
    EXPECT_EQ(Edit_Area, nation_info[enemy].capital_area);

    ASSERT_FALSE(map.named<gui::CheckBox>("CheckBox1")->isChecked());
    ASSERT_TRUE(test::click(map, "CheckBox1"));
    EXPECT_EQ(nation_info[nation].naval_warnings_off, 1);

    // The schedule starts at the current month; its arrow steps a month on.
    EXPECT_EQ(caption(map, "Label53"), "1805, January");
    ASSERT_TRUE(press_month_arrow(map, 1));
    EXPECT_EQ(caption(map, "Label53"), "1805, February");
    ASSERT_TRUE(press_month_arrow(map, -1));
    ASSERT_TRUE(press_month_arrow(map, -1));
    EXPECT_EQ(caption(map, "Label53"), "1805, January") << "not before the current month";

    // Outside a builds phase a double click on "Current Reinforcements" does nothing.
    ASSERT_TRUE(test::double_click(map.named<gui::Label>("Label58")));
    EXPECT_TRUE(program.seam.questions.empty());

    ASSERT_TRUE(test::click(map, "SpeedButton12"));
    EXPECT_FALSE(map.current_nation_panel->isVisible());
}

TEST(NationPanelsWindow, PortugalsPanelsStandBesideLisbon)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_hot_seat([&map](int slot) { return map.load_scenario(slot); }));
    map.show_running_game();
    ASSERT_STREQ(nation_info[kPortugal].name, "Portugal");

    ASSERT_TRUE(test::click_on_area(map, kLisbon));
    EXPECT_EQ(Edit_Area, kLisbon);
    ASSERT_TRUE(map.selected_nation_panel->isVisible());
    EXPECT_EQ(caption(map, "Label65"), "Portugal");
    EXPECT_TRUE(map.named<gui::Label>("Label128")->isVisible()) << "a minor shows its diplomacy numbers";
    ASSERT_TRUE(test::click(test::toolbar_button_of(map, "showcurrnation")));
    EXPECT_TRUE(map.current_nation_panel->isVisible()) << "the tool bar's button shows the current nation";
    test::save_screenshot(map.grab().toImage(), "demo_nation_panels.png");

    // The free-state panel takes the selected-nation panel's place.
    map.selected_nation_panel->hide();
    map.show_free_state_panel(kPortugal);
    map.free_state_panel->show();
    EXPECT_EQ(caption(map, "Label4"), "Portugal");
    EXPECT_EQ(caption(map, "Label106"), "1805, January");
    QApplication::processEvents();
    redraw_map_overlays();
    map.refresh_map();
    test::save_screenshot(map.grab().toImage(), "demo_free_state_panel.png");
    ASSERT_TRUE(test::click(map, "SpeedButton11"));
    EXPECT_FALSE(map.free_state_panel->isVisible());
}

}  // namespace
}  // namespace ardensk
