// The command buttons of the map window on the demo data, pressed where the
// window draws them: the tool bar and the setup phase's buttons built from
// the game definition, and the end-phase button handing the game on.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "demo_hot_seat.h"
#include "demo_program.h"
#include "model/areas/force_pools.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/gui/controls.h"
#include "platform/scripted_seam.h"
#include "support/temp_folder.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

TEST(EndPhaseWindow, TheEndPhaseButtonHandsTheGameToTheNextNation)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    ScriptedSeam& seam = program.seam;
    QApplication::processEvents();
    TMap* map = shell_windows().Map;
    ASSERT_TRUE(test::start_hot_seat([map](int slot) { return map->load_scenario(slot); }));
    map->show_running_game();

    // Setup: the first page shows the setup actions, "More Actions" the second.
    auto* first = map->named<gui::SpeedButton>("phasebutton1");
    EXPECT_TRUE(first->isVisibleTo(map));
    EXPECT_EQ(first->hint(), "Add Factors From The Force Pool To The Selected Corps");
    ASSERT_TRUE(test::click(map->named<gui::SpeedButton>("phasebutton10")));
    EXPECT_EQ(map->named<gui::SpeedButton>("phasebutton4")->hint(), "Give The Selected Unit Standing Orders");

    const int first_nation = game_state.current_nation;
    auto* end_phase = map->named<gui::SpeedButton>("SpeedButton2");
    EXPECT_TRUE(end_phase->isVisibleTo(map));
    // At setup every factor due must be placed first: the first nation has
    // one infantry factor due that its player has not placed.
    ASSERT_GE(force_pool_add(first_nation, game_state.turn, FACTOR_INFANTRY, 1), 0);
    ASSERT_TRUE(test::click(end_phase));
    EXPECT_EQ(game_state.current_nation, first_nation);
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_NE(seam.messages.back().text.find("Factors Not Placed!"), std::string::npos);

    // In the diplomacy phase nothing holds the end back.
    for (int p = 0; p < kPhaseCount; ++p)
        if (phase_type_at(p) == PHASE_DIPLOMACY) game_state.phase = static_cast<std::int8_t>(p);
    ASSERT_TRUE(test::click(end_phase));
    EXPECT_NE(game_state.current_nation, first_nation);
    EXPECT_EQ(game_context.phase_buttons.phase_button_page, 0);
    EXPECT_EQ(first->hint(), "Declare War On A Nation");  // the diplomacy buttons, first page
}

}  // namespace
}  // namespace ardensk
