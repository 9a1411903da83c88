// The scenario editor's actions on the map, headless: leaving the game for
// the editor, and the area menu's province and kingdom items.
#include "ui/editor_actions.h"

#include <cstring>

#include "map_action_fixture.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kCorps = 1;

// Starts from a running game with a scenario file in slot 0 and a French corps in Paris, so that
// ending the game, opening the editor and unplacing the units each leave a visible change.
class EditorActions : public MapActionTest {
protected:
    EditorActions()
    {
        // The editor opens this file; with an empty name the game would end and no editor would
        // open.
        std::strcpy(game_def.database_files[0], "scenario1.dat");
        game_state.in_progress = 1;
        place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});
    }
};

TEST_F(EditorActions, TheEditorEndsTheGameAndOpensTheScenarioWithEveryUnitUnplaced)
{
    seam.answer(ANSWER_YES);
    run("editor");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "This Will Quit Current Game.\nProceed?");
    EXPECT_EQ(game_state.in_progress, 0);
    EXPECT_EQ(editor_mode, 1);
    // The corps stood in Paris, so -1 shows that opening the editor took it off the map.
    EXPECT_EQ(unit_info[kCorps].area, -1);
    EXPECT_EQ(window.count("editor map"), 1);
    EXPECT_EQ(window.count("scenario editor"), 1);
}

TEST_F(EditorActions, OnlyANoKeepsTheGameRunning)
{
    seam.answer(ANSWER_NO);
    run("editor");
    EXPECT_EQ(game_state.in_progress, 1);
    EXPECT_EQ(editor_mode, 0);
    // Cancel counts as consent here: the action stops on a No and goes on otherwise. This second
    // run needs the game that the first one left running.
    seam.answer(ANSWER_CANCEL);
    run("editor");
    EXPECT_EQ(editor_mode, 1);
}

TEST_F(EditorActions, WithoutAScenarioFileTheGameEndsButNoEditorOpens)
{
    // An empty file name. The game is ended before the name is checked, so the player is left with
    // neither a game nor the editor.
    game_def.database_files[0][0] = '\0';
    seam.answer(ANSWER_YES);
    run("editor");
    EXPECT_EQ(game_state.in_progress, 0);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(window.count("editor map"), 0);
}

TEST_F(EditorActions, ARightClickOnTheEditorsMapPopsTheAreaMenuUp)
{
    editor_mode = 1;
    Edit_Area = -1;
    map_press(window, MAP_BUTTON_RIGHT, 1, 1);
    EXPECT_EQ(window.count("editor area menu"), 1);
}

TEST_F(EditorActions, AddProvinceGivesAMajorPowerTheSelectedProvince)
{
    editor_mode = 1;
    // Berlin lies in the Prussian province; the receiver is the current nation, which the fixture
    // leaves as France.
    Edit_Area = kBerlin;
    editor_add_province(window);
    EXPECT_EQ(province_info[kProvincePrussia].controller, kFrance);
    EXPECT_EQ(window.count("refresh"), 1);
}

TEST_F(EditorActions, AddProvinceGivesAMinorNothing)
{
    editor_mode = 1;
    // The current nation decides: a minor takes no province, and with nothing changed the map is
    // not refreshed.
    game_state.current_nation = kSaxony;
    Edit_Area = kBerlin;
    editor_add_province(window);
    EXPECT_EQ(province_info[kProvincePrussia].controller, kPrussia);
    EXPECT_EQ(window.count("refresh"), 0);
}

TEST_F(EditorActions, CreateKingdomWithoutAStateListingTheProvinceShowsError69)
{
    editor_mode = 1;
    Edit_Area = kBerlin;
    editor_create_kingdom(window);
    // The action returns nothing, so its failure is read from the status line.
    EXPECT_EQ(status_line().error_number, 69);
}

}  // namespace
}  // namespace ardensk
