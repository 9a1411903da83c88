// France's and Great Britain's setups on the demo game played through the
// windows with real clicks: units placed from the "Builds" screen (its
// frames and its golden picture) and corps filled from the force pool in the
// builds and transfers dialog, until the setup ends with nothing unplaced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <string>

#include "demo_land_move.h"
#include "demo_map_start.h"
#include "demo_program.h"
#include "dialogs/transfers.h"
#include "model/queries/game_clock.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "ui/forms/map_form.h"
#include "ui_support.h"
#include "windows/golden_picture.h"
#include "windows/player_clicks.h"
#include "windows/setup_steps.h"

namespace ardensk {
namespace {

constexpr int kFrenchReserve = 326;  ///< the demo's unplaced French corps
constexpr int kDutchCorps = 268;     ///< Holland's corps in Amsterdam
constexpr int kHolland = 15;
constexpr int kScottishCorps = 38;   ///< Great Britain's corps in Edinburgh, 4 of 12 infantry

// The "Builds" layout's canvas, and its golden picture over the demo map.
constexpr int kBuildsScreenWidth = 800;
constexpr int kBuildsScreenHeight = 560;
const char* const kBuildsScreenGolden = "ui/golden/builds_screen_france_setup.png";

int current_factor(int unit, int type) { return unit_info[unit].factors[type][COUNTER::factor_current]; }

TEST(DemoSetupByWindows, FranceFillsACorpsFromThePoolAndPlacesAUnitFromTheBuildsScreen)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    // France the one human seat, so that its setup is the first part a
    // person plays.
    TMap* map = test::start_map_with_humans({test::kDemoFrance});
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(game_state.current_nation, test::kDemoFrance);
    ASSERT_EQ(current_phase_type(), PHASE_SETUP);
    ASSERT_EQ(unit_info[kFrenchReserve].area, -1) << "the reserve waits off the map";

    QImage screen;
    ASSERT_TRUE(test::place_from_builds_screen(*map, kFrenchReserve, test::kDemoParis, screen));
    test::save_screenshot(screen, "setup_builds_screen.png");

    QImage dialog;
    ASSERT_TRUE(test::fill_unit_from_pool(*map, kFrenchReserve, dialog));
    test::save_screenshot(dialog, "setup_builds_and_transfers_dialog.png");
    EXPECT_EQ(current_factor(kFrenchReserve, FACTOR_INFANTRY), 14);
    EXPECT_EQ(current_factor(kFrenchReserve, FACTOR_CAVALRY), 2);
    EXPECT_EQ(current_factor(kFrenchReserve, FACTOR_ARTILLERY), 0) << "an infantry corps holds no artillery";
    EXPECT_EQ(get_pool_land_factors(test::kDemoFrance), 0);
    // Holland, France's free state, has three infantry in its pool for its corps.
    ASSERT_TRUE(test::fill_unit_from_pool(*map, kDutchCorps, dialog));
    EXPECT_EQ(current_factor(kDutchCorps, FACTOR_INFANTRY), 8);
    EXPECT_EQ(get_pool_land_factors(kHolland), 0);
    EXPECT_EQ(unit_info[kFrenchReserve].area, test::kDemoParis) << "the reserve stayed where it was placed";

    program.seam.messages.clear();
    ASSERT_TRUE(test::click_toolbar_action(*map, "endphase"));
    for (const auto& message : program.seam.messages)
        EXPECT_EQ(message.text.find("Factors Not Placed!"), std::string::npos) << message.text;
    EXPECT_NE(current_phase_type(), PHASE_SETUP) << "the setup is over";
}

// The box of a unit on the "Builds" screen: its frame's top edge, midway.
QPoint top_edge_of_box_holding(int unit)
{
    const SCREEN& s = screens[active_screen];
    for (int c = 0; c < kScreenElements; ++c)
        if (screen_unit_in(s, c, 0) == unit) return {s.control_pos[c].x + s.control_size[c][0] / 2, s.control_pos[c].y};
    return {-1, -1};
}

QColor view_pixel(TMap& map, QPoint at)
{
    QApplication::processEvents();
    return map.map_surface->surface().pixelColor(at);
}

// France's "Builds" screen as its player opens it in the setup: the
// reserve's box framed green while it waits off the map and red once
// clicked for placement, and the whole screen as its golden picture.
TEST(DemoSetupByWindows, TheBuildsScreenFramesItsUnitsAndIsDrawnAsItsGoldenPicture)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap* map = test::start_map_with_humans({test::kDemoFrance});
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(test::click_toolbar_action(*map, "viewbuilds"));
    const QPoint edge = top_edge_of_box_holding(kFrenchReserve);
    ASSERT_NE(edge.x(), -1) << "the Builds screen lists the reserve";
    const QImage screen = map->map_surface->surface().copy(QRect(0, 0, kBuildsScreenWidth, kBuildsScreenHeight));
    EXPECT_EQ(view_pixel(*map, edge), QColor(Qt::green));
    test::expect_golden_picture(kBuildsScreenGolden, screen);
    ASSERT_TRUE(test::click(map->map_surface, Qt::LeftButton, edge + QPoint(0, 20)));
    EXPECT_EQ(view_pixel(*map, edge), QColor(Qt::red));
}

TEST(DemoSetupByWindows, GreatBritainFillsItsScottishCorpsFromThePoolAndEndsItsSetup)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap* map = test::start_map_with_humans({test::kDemoBritain});
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(game_state.current_nation, test::kDemoBritain);
    ASSERT_EQ(current_phase_type(), PHASE_SETUP);

    QImage dialog;
    ASSERT_TRUE(test::fill_unit_from_pool(*map, kScottishCorps, dialog));
    EXPECT_EQ(current_factor(kScottishCorps, FACTOR_INFANTRY), 10) << "its militia shares the room of 12";
    EXPECT_EQ(get_pool_land_factors(test::kDemoBritain), 0);

    program.seam.messages.clear();
    ASSERT_TRUE(test::click_toolbar_action(*map, "endphase"));
    for (const auto& message : program.seam.messages)
        EXPECT_EQ(message.text.find("Factors Not Placed!"), std::string::npos) << message.text;
    EXPECT_NE(current_phase_type(), PHASE_SETUP) << "the setup is over";
}

}  // namespace
}  // namespace ardensk
