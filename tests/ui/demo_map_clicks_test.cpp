// Clicks on the map window of a hot-seat game on the demo data, France and
// Great Britain human: in France's land movement phase a French corps in
// Paris is selected by a click on its counter and moved by a click on a
// neighbouring area, both clicks where a player clicks; the area panel then
// shows the corps' new area. The picture is written into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "demo_hot_seat.h"
#include "demo_land_move.h"
#include "demo_program.h"
#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/gui/controls.h"
#include "platform/scripted_seam.h"
#include "rules/units/leaders.h"
#include "support/temp_folder.h"
#include "turns/player_phase.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_clicks.h"
#include "ui/map_view.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

constexpr int kParis = test::kDemoParis;
constexpr int kFrance = test::kDemoFrance;
constexpr int kBritain = test::kDemoBritain;

TEST(DemoMapClicks, AClickSelectsAFrenchCorpsInParisAndAClickOnANeighbourMovesIt)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    ScriptedSeam& seam = program.seam;
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_french_land_move(map));
    const int corps = test::press_french_corps_in_paris(map);
    ASSERT_NE(corps, -1);
    ASSERT_EQ(unit_selected, corps);
    EXPECT_EQ(Edit_Area, kParis);
    EXPECT_EQ(map_action_mode, MAP_MODE_MOVE);
    EXPECT_EQ(map.named<gui::Label>("Label35")->caption().find("None."), std::string::npos)
        << "the unit panel shows the corps";

    // A neighbour the corps can reach.
    const int target = test::reachable_neighbour_of_paris();
    ASSERT_NE(target, -1);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(test::point_in_view(map, target, x, y));
    const int points = unit_info[corps].movement_points;
    ASSERT_TRUE(test::click(map.map_surface, Qt::LeftButton, QPoint(x, y)));
    EXPECT_EQ(unit_info[corps].area, target) << ainfo[target].name << ": " << status_line().text;
    EXPECT_LT(unit_info[corps].movement_points, points);
    EXPECT_EQ(Edit_Area, target);
    EXPECT_EQ(map.named<gui::Label>("Label14")->caption(), ainfo[target].name)
        << "the area panel shows where the corps went, not Paris";

    redraw_map_overlays();
    map.refresh_map();
    test::save_screenshot(map.grab().toImage(), "demo_map_click_move.png");
    for (const auto& m : seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
}

}  // namespace
}  // namespace ardensk
