/*
 * Exercises the steps from program start to a usable main menu, and the choices that menu offers.
 * start_main_menu weighs the free memory first and goes no further when it is short; otherwise it
 * loads the game definition, lists the databases found and writes the definition back. The fixture
 * puts definition files in a temporary folder and empties the one in memory, so whatever a test
 * then finds in game_def was loaded. The later tests set the shared game_state and editor_mode
 * directly, and the scripted seam answers the questions asked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/layout/record_layout.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/util/version.h"
#include "platform/scripted_seam.h"
#include "platform/window_seam.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "ui/main_menu_startup.h"
#include "ui/shell_texts.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// A decimal megabyte of 1,000,000 bytes, so the 160 MB limit tested below lies at exactly
// 160000000.
constexpr long long kMegabyte = 1000000;

class MainMenuStartup : public ContextTest {
protected:
    void SetUp() override
    {
        // The folders must exist before write_definition saves into Data and before a test drops a
        // database file there.
        fs::create_directories(folder.path() / "Data" / "databases");
    }

    // A game definition file with the title, and a month end when playable.
    void write_definition(const char* title, bool playable)
    {
        // Cleared before, so nothing of an earlier definition gets into the file, and again after
        // saving, so that a title seen later proves a load.
        clear_game_definition();
        set_text(game_def.title, title);
        // A month end phase is what separates the two kinds here: without one the definition loads
        // but counts as unplayable.
        if (playable) {
            phase_defs[3].id = 3;
            phase_defs[3].type = PHASE_MONTH_END;
        }
        save_gdf(".\\Data\\game.gdf");
        clear_game_definition();
    }

    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(MainMenuStartup, ShortMemoryEndsTheStartBeforeAnythingLoads)
{
    // A good definition is waiting on disk, so the empty title at the end shows that the start
    // stopped before reading it.
    write_definition("Ardensk", true);
    const MainMenuStart start = start_main_menu({.total = 512 * kMegabyte, .physical = 100 * kMegabyte, .address_space = 0});
    EXPECT_FALSE(start.enough_memory);
    EXPECT_EQ(start.memory_message, memory_problem_text(512 * kMegabyte, 100 * kMegabyte, 0));
    EXPECT_FALSE(start.definition_found);
    EXPECT_STREQ(game_def.title, "");
}

TEST_F(MainMenuStartup, MemoryThatIsUnknownOrEnoughLetsTheStartGoOn)
{
    // Zeros stand for unknown figures and do not stop the start. The last case has 10 MB physical,
    // less than the 100 MB refused above, yet passes because its address space of 2 to the power
    // 46 bytes is reported as free.
    const FreeMemory cases[] = {
        {.total = 0, .physical = 0, .address_space = 0},
        {.total = 512 * kMegabyte, .physical = 300 * kMegabyte, .address_space = 0},
        {.total = 512 * kMegabyte, .physical = 10 * kMegabyte, .address_space = 1LL << 46},
    };
    for (const FreeMemory& memory : cases) {
        const MainMenuStart start = start_main_menu(memory);
        EXPECT_TRUE(start.enough_memory) << memory.physical << " " << memory.address_space;
        EXPECT_EQ(start.version_line, main_menu_version_line());
        EXPECT_EQ(start.credit_line, engine_credit_line());
    }
}

TEST(MapTileMemory, AFailedTileEndsTheProgramOnlyWhileLessThan160MbAreFree)
{
    // The limit itself is allowed: 159999999 ends the program and 160000000 does not. A figure of
    // 0 means unknown, not empty, so it does not end it either.
    const struct {
        long long physical;
        bool ends;
    } cases[] = {{0, false}, {100 * kMegabyte, true}, {159999999, true}, {160000000, false}, {300 * kMegabyte, false}};
    for (const auto& c : cases) {
        const std::string problem = map_tile_memory_problem({.total = 512 * kMegabyte, .physical = c.physical});
        EXPECT_EQ(!problem.empty(), c.ends) << c.physical;
        if (c.ends) {
            // The newline closes the number, so a longer figure that merely begins with these
            // digits would not match.
            EXPECT_NE(problem.find("Free Memory " + std::to_string(c.physical) + "\n"), std::string::npos) << problem;
        }
    }
}

TEST_F(MainMenuStartup, DefinitionIsLoadedAndWrittenBackWithTheDatabasesFound)
{
    write_definition("Ardensk", true);
    // One byte of content is enough, because the file only has to be listed by name and is not
    // opened as a database in this test.
    std::ofstream(folder.path() / "Data" / "databases" / "scen001.ged") << "x";
    const MainMenuStart start = start_main_menu(free_memory());
    ASSERT_TRUE(start.definition_found);
    EXPECT_EQ(start.title, "Ardensk");
    EXPECT_STREQ(game_def.database_files[0], "scen001.ged");

    // Emptying the definition and reading it again shows that the database list reached the file
    // and was not just filled in memory.
    clear_game_definition();
    load_gdf("game.gdf", 1);
    EXPECT_STREQ(game_def.database_files[0], "scen001.ged");
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(MainMenuStartup, WithoutADefinitionTheMenuHasNoTitle)
{
    const MainMenuStart start = start_main_menu(free_memory());
    EXPECT_TRUE(start.enough_memory);
    EXPECT_FALSE(start.definition_found);
    EXPECT_EQ(start.title, "");
}

TEST_F(MainMenuStartup, ShowingTheMenuNeedsAPlayableDefinition)
{
    // The three answers follow the state of the definition in memory: none loaded yet, one without
    // a month end, then a playable one. Writing a file is not enough, as write_definition clears
    // the memory, so each needs load_gdf.
    EXPECT_EQ(game_definition_problem(), gdf_missing_text());
    write_definition("Ardensk", false);
    load_gdf("game.gdf", 1);
    EXPECT_EQ(game_definition_problem(), gdf_unplayable_text());
    write_definition("Ardensk", true);
    load_gdf("game.gdf", 1);
    EXPECT_EQ(game_definition_problem(), "");
}

TEST_F(MainMenuStartup, SaveAndResumeAreOfferedOnlyForAGameInProgress)
{
    struct Case {
        int in_progress;
        int play_mode;
        MenuButtonsShown shown;
    };
    // Resume follows in_progress alone, while save also depends on the play mode. The last case
    // shows that an e-mail mode left set without a game offers neither.
    const Case cases[] = {
        {0, PLAY_MODE_LOCAL, {.save = false, .resume = false}},
        {1, PLAY_MODE_LOCAL, {.save = true, .resume = true}},
        // Only a developer's build saves a game played by e-mail.
        {1, PLAY_MODE_PBEM_HOST, {.save = is_dev_build(), .resume = true}},
        {1, PLAY_MODE_PBEM_CLIENT, {.save = is_dev_build(), .resume = true}},
        {0, PLAY_MODE_PBEM_HOST, {.save = false, .resume = false}},
    };
    for (const Case& c : cases) {
        game_state.in_progress = c.in_progress;
        game_state.play_mode = c.play_mode;
        const MenuButtonsShown shown = menu_buttons_shown();
        EXPECT_EQ(shown.save, c.shown.save) << c.in_progress << " " << c.play_mode;
        EXPECT_EQ(shown.resume, c.shown.resume) << c.in_progress << " " << c.play_mode;
    }
}

TEST_F(MainMenuStartup, ANewGameLeavesAGameInProgressOnlyWhenTheAnswerIsYes)
{
    game_state.in_progress = 1;
    // The editor mode and the headline are witnesses: they survive a refusal and are both cleared
    // once the new game goes ahead.
    editor_mode = 1;
    add_headline("Paris Falls");
    // The answer has to be queued before the call, since begin_new_game asks its question while it
    // runs.
    seam.answer(ANSWER_NO);
    EXPECT_FALSE(begin_new_game());
    EXPECT_FALSE(headline_log().headlines.empty());
    EXPECT_EQ(editor_mode, 1);
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, std::string(kQuitGameQuestion) + "\n" + kProceedQuestion);

    seam.answer(ANSWER_YES);
    EXPECT_TRUE(begin_new_game());
    EXPECT_TRUE(headline_log().headlines.empty());
    EXPECT_EQ(editor_mode, 0);

    // With no game to leave, nothing is asked: the count stays at the 2 questions from above and
    // no answer is queued, yet the editor mode is still cleared.
    game_state.in_progress = 0;
    editor_mode = 1;
    EXPECT_TRUE(begin_new_game());
    EXPECT_EQ(seam.questions.size(), 2u);
    EXPECT_EQ(editor_mode, 0);
}

}  // namespace
}  // namespace ardensk
