/*
 * Checks the action list written to disk, the program texts read from it and the clock that counts
 * playing time. The file tests work in a temporary game folder, where the Data folder has to exist
 * before anything is written or read. The action list is compared byte by byte and then damaged in
 * two ways to see when it is written again. The clock test needs no folder, as it only sets the
 * global hours and minutes and ticks them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "model/session/program_texts.h"
#include "platform/paths.h"
#include "support/temp_folder.h"
#include "ui/map_actions.h"
#include "ui/play_clock.h"

namespace ardensk {
namespace {

TEST(ActionListFile, HoldsEveryActionNameInItsEntry)
{
    TempGameFolder folder;
    std::filesystem::create_directories(folder.path() / "Data");
    ASSERT_TRUE(write_action_list_file());
    const auto path = resolve_game_path(kActionListFile);
    // Entries are 255 bytes long, so 130050 bytes make 510 of them. Entry 95 starts at 95 * 255 =
    // 24225 and holds the last name; from 24480 on the file must be zero.
    ASSERT_EQ(std::filesystem::file_size(path), 130050u);
    std::vector<char> bytes(130050);
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_STREQ(bytes.data() + 95 * 255, "aarmodes");
    EXPECT_STREQ(bytes.data() + 0, "mainmenu");
    for (std::size_t i = 96 * 255; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(map_action_index("endphase"), 1);
    EXPECT_EQ(map_action_index("nothing"), -1);
    EXPECT_TRUE(map_action_has_no_handler(map_action_index("paradrop")));
    EXPECT_FALSE(map_action_has_no_handler(1));
}

TEST(ActionListFile, AFileThatHoldsTheListIsLeftAndAnyOtherWrittenAgain)
{
    TempGameFolder folder;
    std::filesystem::create_directories(folder.path() / "Data");
    ASSERT_TRUE(write_action_list_file());
    const auto path = resolve_game_path(kActionListFile);
    // Gives 0 when the file cannot be read by stat, otherwise its inode number.
    const auto inode = [&] {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const auto first = inode();
    ASSERT_TRUE(write_action_list_file());
    EXPECT_EQ(inode(), first) << "the same list is not written again";
    // Opening for both reading and writing keeps the rest of the file, so the size still fits and
    // only the first letter is wrong.
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).write("x", 1);
    ASSERT_TRUE(write_action_list_file());
    std::vector<char> bytes(16);
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_STREQ(bytes.data(), "mainmenu");
    // Here the length is wrong instead: 100 bytes must grow back to the full size.
    std::filesystem::resize_file(path, 100);
    ASSERT_TRUE(write_action_list_file());
    EXPECT_EQ(std::filesystem::file_size(path), 130050u);
}

TEST(ActionListFile, AFolderThatCannotHoldItIsReported)
{
    TempGameFolder folder;  // no Data folder
    EXPECT_FALSE(write_action_list_file());
}

TEST(ProgramTexts, LinesByNumberAndEmptyPastTheEnd)
{
    TempGameFolder folder;
    std::filesystem::create_directories(folder.path() / "Data" / "programtext");
    // One line ends in "\r\n" and the other in "\n"; neither ending may show up in the text.
    for (int list = 0; list < kProgramTextListCount; ++list)
        std::ofstream(folder.path() / "Data" / "programtext" / program_text_file_name(list)) << "first\r\nsecond\n";
    EXPECT_EQ(load_program_texts(), "");
    EXPECT_EQ(label_text(1), "second");
    EXPECT_EQ(error_text(0), "first");
    EXPECT_EQ(troop_type_name(2), "");
    EXPECT_EQ(request_name(-1), "");
    std::filesystem::remove(folder.path() / "Data" / "programtext" / "kvlerrs.txt");
    // An empty result means that all lists were read; otherwise the path of the failing file comes
    // back, written with backslashes.
    EXPECT_EQ(load_program_texts(), ".\\Data\\programtext\\kvlerrs.txt");
}

TEST(PlayClock, CountsMinutesIntoHours)
{
    play_clock_hours = 1;
    play_clock_minutes = 58;
    play_clock_tick();
    EXPECT_EQ(play_clock_text(), "01:59");
    play_clock_tick();
    EXPECT_EQ(play_clock_text(), "02:00");
}

}  // namespace
}  // namespace ardensk
