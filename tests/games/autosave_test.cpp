// Autosaves and the e-mail host's backups: which games save when, under
// which names, and what a failed save or a full disk shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "games/autosave.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "model/headlines/headline_log.h"
#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "model/tables/game_definition_state.h"
#include "platform/background_writes.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

// Nation numbers, which also index `player_info` in these tests.
constexpr int kFrance = 0;
constexpr int kBritain = 1;
constexpr int kBuildsPhase = 2;

// A game of two major nations in the Builds phase, with an empty save folder, built anew for each
// test. The play mode and the seats are left to the tests, since they decide which kind of
// autosave applies.
class Autosaves : public ContextTest {
protected:
    Autosaves()
    {
        build.nation(kFrance, "France", NATION_KIND_MAJOR);
        build.nation(kBritain, "Great Britain", NATION_KIND_MAJOR);
        set_text(game_state.game_name, "Austerlitz");
        // Months count from 0: 2 gives "March" in the backup names below, and 3 gives "April".
        game_state.month = 2;
        game_state.year = 1805;
        game_state.phase = kBuildsPhase;
        // The name ends up in the file name of a local autosave; the type decides whether a backup
        // is due.
        set_text(game_context.game_definition.phase_defs[kBuildsPhase].name, "Builds");
        game_context.game_definition.phase_defs[kBuildsPhase].type = PHASE_BUILDS;
        std::filesystem::create_directories(folder.path() / "Save");
    }

    bool saved_as(const char* file) const { return std::filesystem::exists(folder.path() / "Save" / file); }
    // Counts files, not saves: one save is a record and its state file, so it counts as two.
    // Throws when the save folder is missing.
    std::size_t files_saved() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.path() / "Save"),
                                                      std::filesystem::directory_iterator()));
    }

    TempGameFolder folder;
    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_F(Autosaves, ALocalGameSavesUnderThePhaseNameAndNeverAsAnEmailGame)
{
    game_state.play_mode = PLAY_MODE_LOCAL;
    // The e-mail autosave must do nothing in a local game, so it is called first, while the folder
    // is still empty.
    autosave_pbem_game();
    EXPECT_EQ(files_saved(), 0u);
    autosave_game();
    // The local autosave is written in the background, so its files can be looked for only after
    // this wait.
    wait_for_background_writes();
    EXPECT_TRUE(saved_as("AutoSave Game Builds.sav"));
    EXPECT_TRUE(saved_as("AutoSave Game Builds.sav.dat"));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(Autosaves, AnEmailGameSavesUnderTheGameAndTheLocalNationAndSaysSo)
{
    game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
    // The human seat is the local one here, so the file carries Great Britain's name and not
    // France's.
    player_info[kBritain].type = PLAYER_TYPE_HUMAN;
    player_info[kFrance].type = PLAYER_TYPE_EMAIL_CLIENT;
    // The mirror of the local case: the plain autosave leaves an e-mail game alone.
    autosave_game();
    EXPECT_EQ(files_saved(), 0u);
    autosave_pbem_game();
    EXPECT_TRUE(saved_as("Austerlitz_Great Britain.sav"));
    EXPECT_EQ(status_line().text, "AutoSaved Game Austerlitz!");
}

TEST_F(Autosaves, ARefusedSaveIsShownAndTheStatusLineStillReportsIt)
{
    // Both names would lead out of the save folder. Taken as a path from Save, "../../Austerlitz"
    // would put Austerlitz_France.sav beside the game folder, which is what the last check looks
    // for.
    const struct {
        const char* what;
        const char* game;
    } cases[] = {{"a game name that is a path", "../../Austerlitz"}, {"a game name of dots", ".."}};
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[kFrance].type = PLAYER_TYPE_EMAIL_HOST;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the count of 1 belongs to this case alone.
        seam.messages.clear();
        set_text(game_state.game_name, c.game);
        autosave_pbem_game();
        EXPECT_EQ(seam.count_messages(kAutosaveFailed), 1);
        EXPECT_EQ(status_line().text, std::string("AutoSaved Game ") + c.game + "!");
        EXPECT_EQ(files_saved(), 0u);
    }
    // Nothing was written beside or above the game folder either.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "Austerlitz_France.sav"));
}

TEST_F(Autosaves, AMissingSaveFolderIsMadeAgain)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[kFrance].type = PLAYER_TYPE_EMAIL_HOST;
    // Takes away the folder that the fixture made, so the save can only succeed by making it
    // again.
    std::filesystem::remove_all(folder.path() / "Save");
    autosave_pbem_game();
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_TRUE(saved_as("Austerlitz_France.sav"));
}

TEST_F(Autosaves, PlayGoesOnWhileTheAutosaveIsWrittenAndALoadReadsTheNewestWhole)
{
    // Three years tell the states apart: 1805 is in the first autosave, 1806 in the second, and
    // 1900 is never saved.
    game_state.play_mode = PLAY_MODE_LOCAL;
    autosave_game();
    // The game changes at once after each autosave, while its write may
    // still be on its way: each save holds the game as it was when made.
    game_state.year = 1806;
    autosave_game();
    game_state.year = 1900;
    // There is no wait before this load on purpose: it must bring the second autosave even if that
    // was still being written. Reading 1805 would mean an older save was loaded, and 1900 that a
    // save took in a later change.
    ASSERT_EQ(load_game(".\\Save\\AutoSave Game Builds.sav"), SAVE_OK);
    EXPECT_EQ(game_state.year, 1806);
    // The newest record and the one state file it names; no temporary left.
    EXPECT_EQ(files_saved(), 2u);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(Autosaves, AnAutosaveThatFailsOnTheDiskIsToldAtTheNextOne)
{
    game_state.play_mode = PLAY_MODE_LOCAL;
    // A file where the save folder should be: nothing can be written there.
    std::filesystem::remove_all(folder.path() / "Save");
    { std::ofstream blocker(folder.path() / "Save"); }
    autosave_game();
    // Makes sure the write has failed by now; the failure must not be shown yet.
    wait_for_background_writes();
    EXPECT_TRUE(seam.messages.empty());
    // With the blocking file gone the next autosave can succeed, so the one message it brings is
    // about the earlier failure.
    std::filesystem::remove(folder.path() / "Save");
    autosave_game();
    EXPECT_EQ(seam.count_messages(kAutosaveFailed), 1);
    wait_for_background_writes();
    EXPECT_TRUE(saved_as("AutoSave Game Builds.sav"));
    // The earlier failure was used up when it was shown, and the second write added none.
    EXPECT_EQ(take_failed_background_writes(), 0);
}

TEST_F(Autosaves, NamesFromTheGameNationsAndPhasesPassTheSanitiser)
{
    // A refused name gives no value, which `value_or` turns into an empty string, so it shows as a
    // plain mismatch. Characters such as ':' and '*' are dropped and the rest is kept, while a
    // name with path separators is refused as a whole.
    EXPECT_EQ(autosave_path("Land Combat").value_or(""), ".\\Save\\AutoSave Game Land Combat.sav");
    EXPECT_EQ(autosave_path("Land: Combat*").value_or(""), ".\\Save\\AutoSave Game Land Combat.sav");
    EXPECT_FALSE(autosave_path("/../x").has_value());
    EXPECT_EQ(pbem_autosave_path("Austerlitz", "France").value_or(""), ".\\Save\\Austerlitz_France.sav");
    EXPECT_FALSE(pbem_autosave_path("Austerlitz", "..\\..\\x").has_value());
    EXPECT_EQ(backup_save_path("Austerlitz", "March", "France").value_or(""),
              ".\\save\\Austerlitz_March_backup_forplayer_France.sav");
    EXPECT_FALSE(backup_save_path("a/b", "March", "France").has_value());
}

// The same game at an e-mail host: France is the one host seat and so the one to get a backup,
// Great Britain a client.
class Backups : public Autosaves {
protected:
    Backups()
    {
        game_state.play_mode = PLAY_MODE_PBEM_HOST;
        player_info[kFrance].type = PLAYER_TYPE_EMAIL_HOST;
        player_info[kBritain].type = PLAYER_TYPE_EMAIL_CLIENT;
    }
};

TEST_F(Backups, OneHostSeatNeedsMoreThanFifteenMillionBytes)
{
    // The result is -1 when space is short, otherwise the number of backups written. The limit
    // itself is not enough: 15000000 bytes are refused, 16000000 pass.
    EXPECT_EQ(backup_saves_with_free_space(14000000), -1);
    EXPECT_EQ(backup_saves_with_free_space(15000000), -1);
    EXPECT_EQ(files_saved(), 0u);
    EXPECT_EQ(backup_saves_with_free_space(16000000), 1);
    EXPECT_TRUE(saved_as("Austerlitz_March_backup_forplayer_France.sav"));
    // A client's seat gets no backup from the host.
    EXPECT_FALSE(saved_as("Austerlitz_March_backup_forplayer_Great Britain.sav"));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(Backups, TheMonthKeepsEachBackupAndThePlayModeIsTheGamesOwn)
{
    ASSERT_EQ(backup_saves_with_free_space(16000000), 1);
    // The month is part of the name, so April's backup stands beside March's instead of replacing
    // it.
    game_state.month = 3;
    ASSERT_EQ(backup_saves_with_free_space(16000000), 1);
    EXPECT_TRUE(saved_as("Austerlitz_March_backup_forplayer_France.sav"));
    EXPECT_TRUE(saved_as("Austerlitz_April_backup_forplayer_France.sav"));
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_PBEM_HOST);

    // Run again in another mode, to show that the mode found is the one left behind, not a fixed
    // one.
    game_state.play_mode = PLAY_MODE_LOCAL;
    ASSERT_EQ(backup_saves_with_free_space(16000000), 1);
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_LOCAL);
}

TEST_F(Backups, AFailedBackupIsShownAndTheOthersGoOn)
{
    // Two host seats now, with space enough for both. Great Britain's name cannot be part of a
    // file name, so its backup fails, and the result of 1 counts only the one that was written.
    player_info[kBritain].type = PLAYER_TYPE_EMAIL_HOST;
    set_text(nation_info[kBritain].name, "..");
    ASSERT_EQ(backup_saves_with_free_space(40000000), 1);
    EXPECT_EQ(seam.count_messages(kBackupSaveFailed), 1);
    EXPECT_TRUE(saved_as("Austerlitz_March_backup_forplayer_France.sav"));
}

TEST_F(Backups, AreDueOnlyAtTheHostAtTheStartOfDiplomacyOrBuilds)
{
    // Each of the next three calls breaks one condition and keeps the others: first the nation,
    // then the phase type, then the host seat. All must give 0 and write nothing.
    game_state.current_nation = kBritain;  // not the first of the phase
    EXPECT_EQ(backup_pbem_game_when_due(), 0);
    game_context.game_definition.phase_defs[kBuildsPhase].type = PHASE_LAND_MOVE;
    game_state.current_nation = kFrance;
    EXPECT_EQ(backup_pbem_game_when_due(), 0);
    player_info[kFrance].type = PLAYER_TYPE_EMAIL_CLIENT;
    game_context.game_definition.phase_defs[kBuildsPhase].type = PHASE_BUILDS;
    EXPECT_EQ(backup_pbem_game_when_due(), 0);
    EXPECT_EQ(files_saved(), 0u);

    // Now all conditions hold together, so exactly one backup is due.
    player_info[kFrance].type = PLAYER_TYPE_EMAIL_HOST;
    game_state.current_nation = first_nation_in_phase(kBuildsPhase);
    // Guards the test's own premise: the first case above breaks the nation rule only if France
    // opens the phase.
    ASSERT_EQ(game_state.current_nation, kFrance);
    EXPECT_EQ(backup_pbem_game_when_due(), 1);
    EXPECT_TRUE(saved_as("Austerlitz_March_backup_forplayer_France.sav"));
}

}  // namespace
}  // namespace ardensk
