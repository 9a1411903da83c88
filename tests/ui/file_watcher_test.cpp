/*
 * Calls the file watcher's tick directly on a temporary game folder and checks the count it
 * returns and the messages it shows, with compression off and on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "ui/file_watcher.h"

namespace ardensk {
namespace {

class FileWatcher : public ContextTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder.path() / "commin");
        // The note beside the archive shows that the tick's count of 1 covers archives, not each
        // file in commin.
        std::ofstream(folder.path() / "commin" / "turn.zip") << "PK";
        std::ofstream(folder.path() / "commin" / "note.txt") << "text";
    }

    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(FileWatcher, HandsNothingOverWhileIntegratedCompressionIsOff)
{
    EXPECT_EQ(file_watcher_tick(false), 0);
    EXPECT_TRUE(seam.messages.empty());
}

// Without the compression companion each archive is reported, and stays.
TEST_F(FileWatcher, ReportsEachArchiveTheCompanionCouldNotUnpack)
{
    EXPECT_EQ(file_watcher_tick(true), 1);
    EXPECT_EQ(seam.count_messages("Decompression ERROR Code = 0"), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "commin" / "turn.zip"));
}

}  // namespace
}  // namespace ardensk
