// The victory screen on the demo game, as a won game brings it up: the map
// gives way to the main menu and the screen names the winner; "play on"
// resumes the game past its victory, "end the game" leaves no game to
// resume, and the statistics show the victory points over the screen. A
// picture of the screen goes into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "demo_program.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/gui/controls.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/forms/victory_form.h"
#include "ui/forms/victory_points_form.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// The demo game at the diplomacy phase of its first nation, which has just
// reached the victory points it needs: nothing but the victory holds the
// end of the phase back.
class VictoryWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        map = test::start_game_by_clicks();
        ASSERT_NE(map, nullptr);
        at_diplomacy();
        winner = game_state.current_nation;
        ASSERT_GT(nation_info[winner].vp_needed, 0);
        nation_info[winner].vp = nation_info[winner].vp_needed;
    }
    void at_diplomacy()
    {
        for (int p = 0; p < kPhaseCount; ++p)
            if (phase_type_at(p) == PHASE_DIPLOMACY) game_state.phase = static_cast<std::int8_t>(p);
    }
    // Ends the phase with the map's end-phase button; in the victory screen
    // that opens, the button `answer` is clicked after its picture is taken.
    void end_phase_into_victory(const char* answer)
    {
        bool shown = false;
        test::when_modal_opens([this, answer, &shown] {
            auto* victory = dynamic_cast<Tvictory*>(QApplication::activeModalWidget());
            ASSERT_NE(victory, nullptr);
            shown = true;
            EXPECT_FALSE(map->isVisible());
            EXPECT_TRUE(shell_windows().Mainmenu->isVisible());
            EXPECT_EQ(victory->Label1->text().toStdString().rfind(nation_name_of(winner), 0), 0u);
            test::save_screenshot(victory->grab().toImage(), "victory_screen.png");
            EXPECT_TRUE(test::click(*victory, answer));
        });
        ASSERT_TRUE(test::click(map->named<gui::SpeedButton>("SpeedButton2")));
        EXPECT_TRUE(shown);
    }

    test::DemoProgram program;
    TMap* map = nullptr;
    int winner = -1;
};

TEST_F(VictoryWindow, PlayingOnResumesTheGameAndItsNextEndsOfPhaseGoPastTheVictory)
{
    end_phase_into_victory("SpeedButton3");
    TMainmenu& menu = *shell_windows().Mainmenu;
    ASSERT_TRUE(menu.resume_button->isVisible());
    ASSERT_TRUE(test::click(menu.resume_button));
    ASSERT_TRUE(map->isVisible());
    for (int end = 0; end < 2; ++end) {
        at_diplomacy();
        const int before = game_state.current_nation;
        ASSERT_TRUE(test::click(map->named<gui::SpeedButton>("SpeedButton2")));
        EXPECT_NE(game_state.current_nation, before);
        EXPECT_TRUE(map->isVisible());
    }
}

TEST_F(VictoryWindow, EndingTheGameLeavesTheMainMenuWithoutItsResumeAndSaveButtons)
{
    end_phase_into_victory("SpeedButton1");
    TMainmenu& menu = *shell_windows().Mainmenu;
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(game_state.in_progress, 0);
    EXPECT_FALSE(menu.resume_button->isVisible());
    EXPECT_FALSE(menu.save_button->isVisible());
}

TEST_F(VictoryWindow, TheStatisticsButtonShowsTheVictoryPointsOverTheScreenBeforePlayGoesOn)
{
    ASSERT_LT(winner, kVictoryPointColumns);
    bool shown = false;
    bool points_shown = false;
    test::when_modal_opens([&] {
        auto* victory = dynamic_cast<Tvictory*>(QApplication::activeModalWidget());
        ASSERT_NE(victory, nullptr);
        shown = true;
        test::when_modal_opens([&] {
            auto* points = dynamic_cast<Tgps*>(QApplication::activeModalWidget());
            ASSERT_NE(points, nullptr);
            points_shown = true;
            EXPECT_EQ(points->points[static_cast<std::size_t>(winner)]->text().toStdString(),
                      std::to_string(nation_info[winner].vp));
            EXPECT_TRUE(test::click(points->SpeedButton1));
        });
        EXPECT_TRUE(test::click(victory->SpeedButton2));
        EXPECT_TRUE(points_shown);
        EXPECT_TRUE(test::click(victory->SpeedButton3));
    });
    ASSERT_TRUE(test::click(map->named<gui::SpeedButton>("SpeedButton2")));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(points_shown);
    EXPECT_EQ(game_state.in_progress, 1);
}

}  // namespace
}  // namespace ardensk
