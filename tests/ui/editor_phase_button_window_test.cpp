// The way to the scenario editor from a game: the setup phase's second page
// of phase buttons holds the editor, which a developer's build reaches only
// so (its main menu shows no editor button), clicked where it is drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "demo_program.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/gui/controls.h"
#include "platform/window_seam.h"
#include "ui/editor/forms/scenario_editor_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

class EditorPhaseButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        map = test::start_game_by_clicks();
        ASSERT_NE(map, nullptr);
    }

    gui::SpeedButton& phase_button(int number)
    {
        return *map->named<gui::SpeedButton>("phasebutton" + std::to_string(number));
    }

    test::DemoProgram program;
    TMap* map = nullptr;
};

TEST_F(EditorPhaseButton, TheSetupsSecondPageLeavesTheGameForTheScenarioEditor)
{
    ASSERT_TRUE(test::click(&phase_button(10))) << "the page turns to the setup's other actions";
    gui::SpeedButton& editor = phase_button(5);
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(test::why_not_clickable(editor), "");
    program.seam.answer(ANSWER_YES);
    ASSERT_TRUE(test::click(&editor));
    QApplication::processEvents();
    EXPECT_EQ(editor_mode, 1);
    EXPECT_EQ(game_state.in_progress, 0);
    auto* window = dynamic_cast<Tseditor*>(find_shell_window("seditor"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace ardensk
