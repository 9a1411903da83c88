// The built scenario database loads with the game's reader and writes back
// byte for byte; the build laid out the whole game folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "built_scenario.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

std::vector<char> file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BuiltScenarioDatabase, LoadsWithTheGameReader)
{
    ASSERT_TRUE(std::filesystem::exists(test::built_scenario_path())) << test::built_scenario_path();
    EXPECT_EQ(test::load_built_scenario(), DB_OK);
    EXPECT_STREQ(db_header.scenario_name, "1805 Classic");
}

// The scenario editor's New offers the classic start and an alternate one;
// the alternate is the same Europe under its own name and clock.
TEST(BuiltScenarioDatabase, TheEditorsAlternateStartLoadsUnderItsOwnName)
{
    ASSERT_EQ(test::load_built_scenario(), DB_OK);
    const int classic_units = unit_info.count_used();
    const std::filesystem::path alternate = test::built_game_folder() / "Data" / "databases" / "wqmnw002.ged";
    ASSERT_EQ(read_scenario_database(alternate.string().c_str()), DB_OK);
    EXPECT_STREQ(db_header.scenario_name, "1805 Alternate");
    EXPECT_STREQ(game_state.game_name, "1805 Alternate");
    EXPECT_EQ(game_state.year, 1805);
    EXPECT_EQ(unit_info.count_used(), classic_units);
}

TEST(BuiltScenarioDatabase, WrittenBackIsEqualByteForByte)
{
    ASSERT_EQ(test::load_built_scenario(), DB_OK);
    TempGameFolder folder;
    const std::filesystem::path copy = folder.path() / "copy.ged";
    ASSERT_EQ(write_scenario_database(copy.string().c_str()), DB_OK);
    const std::vector<char> original = file_bytes(test::built_scenario_path());
    const std::vector<char> written = file_bytes(copy);
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(original.size(), written.size());
    EXPECT_TRUE(original == written) << "the rewritten database differs from the built one";
}

TEST(BuiltGameFolder, HoldsEveryFolderTheGameUses)
{
    for (const char* folder : {"Data", "Data/databases", "Data/tables", "Data/programtext", "Data/helpfiles", "Graphics",
                               "Sounds", "Save", "Setups", "Battles", "commin", "commout", "companions"}) {
        EXPECT_TRUE(std::filesystem::is_directory(test::built_game_folder() / folder)) << "missing folder " << folder;
    }
}

}  // namespace
}  // namespace ardensk
