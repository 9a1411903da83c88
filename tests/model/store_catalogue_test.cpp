/*
 * Checks how a database file name yields its number and how the folder is turned into the
 * catalogue in game_def.database_files. list_game_databases() stores a name at its number less one
 * and returns how many times it changed an entry, or -1 when the folder holds no database. The
 * tests create files in a temporary game folder and compare both the result and the entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/store/database_catalogue.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "platform/paths.h"
#include "support/context_test.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

void touch(const std::string& game_path)
{
    const auto path = resolve_game_path(game_path);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

class DatabaseCatalogueTest : public ContextTest {
protected:
    void SetUp() override { std::filesystem::create_directories(resolve_game_path("Data\\databases")); }
    TempGameFolder folder;
};

TEST(DatabaseNumber, IsTheThreeDigitsBeforeTheSuffix)
{
    const struct {
        const char* name;
        // Numbers run from 1 to 100, and 0 means none: 000 and 101 fall outside, 1a1 is not all
        // digits and 01 is too short.
        int number;
    } cases[] = {{"campaign001.ged", 1}, {"x100.ged", 100}, {"042.ged", 42}, {"x000.ged", 0},
                 {"x101.ged", 0},        {"x1a1.ged", 0},   {"01.ged", 0},   {"ged", 0}};
    for (const auto& c : cases) EXPECT_EQ(database_number_of(c.name), c.number) << c.name;
}

TEST_F(DatabaseCatalogueTest, EmptyFolderIsReported)
{
    EXPECT_EQ(list_game_databases(), -1);
}

TEST_F(DatabaseCatalogueTest, StoresChangedNamesByNumberAndCountsThem)
{
    touch("Data\\databases\\Europe1805001.ged");
    touch("Data\\databases\\Europe1812003.ged");
    touch("Data\\databases\\notes.ged");
    EXPECT_EQ(list_game_databases(), 2);
    EXPECT_STREQ(game_def.database_files[0], "Europe1805001.ged");
    EXPECT_STREQ(game_def.database_files[1], "");
    EXPECT_STREQ(game_def.database_files[2], "Europe1812003.ged");
    // A catalogue that matches the folder is not changed again.
    EXPECT_EQ(list_game_databases(), 0);
}

TEST_F(DatabaseCatalogueTest, OfTwoFilesWithOneNumberTheLastInNameOrderStays)
{
    touch("Data\\databases\\b007.ged");
    touch("Data\\databases\\a007.ged");
    // The names are taken in order, so a007 is stored first and b007 then replaces it. Both count
    // as changes, giving 2 for a single entry. Creating b007 first shows that creation order does
    // not decide.
    EXPECT_EQ(list_game_databases(), 2);
    EXPECT_STREQ(game_def.database_files[6], "b007.ged");
}

}  // namespace
}  // namespace ardensk
