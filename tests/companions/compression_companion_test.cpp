// The compression companion as the game drives it: its archives are read by
// Debian's unzip, Debian's zip archives are read by it, and an incoming
// archive is unpacked once, checked, and moved away.
#include <gtest/gtest.h>

#include "archive_maker.h"
#include "companion_folder.h"
#include "games/companion_calls.h"
#include "platform/child_process.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "ui/companion_programs.h"
#include "ui/file_watcher.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

class CompressionCompanion : public ContextTest {
protected:
    CompressionCompanion()
    {
        test::install_companions();
        fs::create_directories(resolve_game_path(".\\commin"));
    }

    // Runs one of Debian's tools in the game folder; its exit code.
    int run_tool(const char* tool, const std::vector<std::string>& arguments)
    {
        const ProgramRun run = run_program(tool, arguments, folder.path(), "");
        EXPECT_TRUE(run.started) << tool;
        return run.exit_code;
    }

    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(CompressionCompanion, ATurnFilePackedByTheCompanionIsReadByUnzip)
{
    test::write_file(resolve_game_path(".\\commout\\Europe_France_1805_3.pbm"), test::every_byte(64));
    ASSERT_EQ(zip_pbem_file(".\\commout\\Europe_France_1805_3.pbm"), 1);
    const fs::path archive = resolve_game_path(".\\commout\\Europe_France_1805_3.zip");
    ASSERT_TRUE(fs::exists(archive));
    EXPECT_EQ(run_tool("/usr/bin/unzip", {"-q", archive.string(), "-d", "unpacked"}), 0);
    EXPECT_EQ(test::file_content(folder.path() / "unpacked" / "Europe_France_1805_3.pbm"), test::every_byte(64));
}

TEST_F(CompressionCompanion, AnArchiveMadeByZipIsUnpackedIntoCominOnceAndMovedAway)
{
    test::write_file(folder.path() / "outgoing" / "Europe_Austria_1805_3.pbm", test::every_byte(64));
    ASSERT_EQ(run_tool("/usr/bin/zip", {"-q", "-j", "commin/Europe_Austria_1805_3.zip",
                                        "outgoing/Europe_Austria_1805_3.pbm"}),
              0);
    EXPECT_EQ(file_watcher_tick(true), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(test::file_content(resolve_game_path(".\\commin\\Europe_Austria_1805_3.pbm")), test::every_byte(64));
    EXPECT_EQ(test::files_below(resolve_game_path(".\\commin")),
              (std::vector<std::string>{"Europe_Austria_1805_3.pbm", "unpacked/Europe_Austria_1805_3.zip"}));
    EXPECT_EQ(file_watcher_tick(true), 0);
}

// A zip-slip archive from another player: nothing lands outside commin, or
// in it, and the player learns why.
TEST_F(CompressionCompanion, AnArchiveReachingOutsideCominIsRefusedAndSetAside)
{
    test::make_archive(resolve_game_path(".\\commin\\turn.zip"),
                       {{"turn.pbm", "turn"}, {"../Data/databases/wqmnw001.ged", "overwritten"}});
    EXPECT_EQ(file_watcher_tick(true), 1);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text.rfind("Decompression ERROR Code = 4\n", 0), 0u) << seam.messages[0].text;
    EXPECT_NE(seam.messages[0].text.find("points outside the folder"), std::string::npos);
    EXPECT_EQ(test::files_below(folder.path()),
              (std::vector<std::string>{"commin/refused/turn.zip", "companions/quorvel", "companions/tressik"}));
    EXPECT_EQ(file_watcher_tick(true), 0);
}

// Without the companion an archive is left where it is, for the player to
// unpack by hand or to install the companion.
TEST_F(CompressionCompanion, WithoutTheCompanionNothingIsUnpackedOrMoved)
{
    fs::remove(resolve_game_path(".\\companions\\tressik"));
    test::make_archive(resolve_game_path(".\\commin\\turn.zip"), {{"turn.pbm", "turn"}});
    find_companion_programs();
    EXPECT_EQ(zip_pbem_file(".\\commin\\turn.pbm"), 0);
    EXPECT_EQ(unzip_incoming(".\\commin\\turn.zip"), 0);
    EXPECT_EQ(test::files_below(resolve_game_path(".\\commin")), std::vector<std::string>{"turn.zip"});
}

// An archive holding an archive would multiply what one archive may bring
// at every tick of the watcher: it is refused once, and nothing is unpacked.
TEST_F(CompressionCompanion, AnArchiveHoldingAnArchiveIsRefusedAndNothingIsUnpacked)
{
    const fs::path inner = folder.path() / "inner.zip";
    test::make_archive(inner, {{"turn.pbm", std::string(4000, 'x')}});
    test::make_archive(resolve_game_path(".\\commin\\outer.zip"), {{"inner.zip", test::file_content(inner)}});
    fs::remove(inner);
    EXPECT_EQ(file_watcher_tick(true), 1);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text.rfind("Decompression ERROR Code = 9\n", 0), 0u) << seam.messages[0].text;
    EXPECT_EQ(test::files_below(resolve_game_path(".\\commin")), std::vector<std::string>{"refused/outer.zip"});
    EXPECT_EQ(file_watcher_tick(true), 0);
}

}  // namespace
}  // namespace ardensk
