/*
 * Exercises the path and file helpers against real files in a temporary folder that each disk test
 * builds for itself. Relative game paths are expected to resolve inside that folder, so it must
 * stay alive for the whole test. The wildcard and name tests need no disk and run from tables of
 * cases.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

void touch(const fs::path& p, const std::string& content = "x")
{
    // An output stream creates the file but not its folders, so these must exist first.
    fs::create_directories(p.parent_path());
    // The unnamed stream is closed at the end of this statement, so the content is written before
    // the next step reads it.
    std::ofstream(p) << content;
}

std::string read_all(const fs::path& p)
{
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(GamePaths, BackslashPathsMatchExistingEntriesWithoutRegardToCase)
{
    TempGameFolder folder;
    touch(folder.path() / "Data" / "Databases" / "WQMNW001.GED");
    EXPECT_EQ(resolve_game_path(".\\data\\databases\\wqmnw001.ged"),
              folder.path() / "Data" / "Databases" / "WQMNW001.GED");
    // Components that do not exist yet are kept as written.
    EXPECT_EQ(resolve_game_path("Data\\databases\\new.ged"), folder.path() / "Data" / "Databases" / "new.ged");
    EXPECT_EQ(resolve_game_path("Save\\x.sav"), folder.path() / "Save" / "x.sav");
    // Absolute paths stay absolute.
    EXPECT_EQ(resolve_game_path((folder.path() / "data").string()), folder.path() / "Data");
}

TEST(GamePaths, DirectorySearchIsSortedByNameAndMatchesWildcardsWithoutCase)
{
    TempGameFolder folder;
    touch(folder.path() / "Data" / "b.gdf");
    touch(folder.path() / "Data" / "A.GDF");
    touch(folder.path() / "Data" / "c.txt");
    // A folder whose name fits the pattern; the count of two below holds only if the search
    // returns files alone.
    fs::create_directories(folder.path() / "Data" / "dir.gdf");
    const auto found = find_game_files(".\\Data\\*.gdf");
    // Stops the test here on a wrong count, since the lines below index the first two results.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].filename(), "A.GDF");
    EXPECT_EQ(found[1].filename(), "b.gdf");
    EXPECT_TRUE(find_game_files("Nowhere\\*.gdf").empty());
}

TEST(GamePaths, WildcardMatch)
{
    // A pattern has to cover the whole name, so "*.ged" refuses "wqmnw001.ged.bak". A "?" takes
    // exactly one character, while "*" may take none, as the empty name shows.
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.ged", "wqmnw001.ged", true}, {"*.ged", "wqmnw001.GED", true}, {"*.ged", "wqmnw001.ged.bak", false},
        {"a?c", "abc", true},            {"a?c", "ac", false},            {"*", "", true},
        {"*ldr*.bmp", "fraldrpic3.bmp", true},
    };
    for (const Case& c : cases) EXPECT_EQ(wildcard_match(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST(GamePaths, NamesFromDataAreSanitised)
{
    // Two outcomes are told apart: characters such as "*" and ":" are dropped and the rest is
    // kept, but a name with a path separator, or one of which nothing remains, is refused
    // altogether.
    struct Case {
        const char* name;
        const char* kept;  // nullptr: refused
    } cases[] = {
        {"1805 Classic", "1805 Classic"}, {"fra_ldr-1.bmp", "fra_ldr-1.bmp"}, {"Na*me?:<>|\"", "Name"},
        {"..", nullptr},                  {"../etc/passwd", nullptr},          {"a\\b", nullptr},
        {"a/b", nullptr},                 {"", nullptr},                       {"...", nullptr},
        {"a.!.b", nullptr},               {"***", nullptr},
    };
    for (const Case& c : cases) {
        const auto got = sanitize_file_name(c.name);
        if (c.kept == nullptr) {
            EXPECT_FALSE(got.has_value()) << c.name;
        } else {
            // Ends the test before an empty result would be dereferenced.
            ASSERT_TRUE(got.has_value()) << c.name;
            EXPECT_EQ(*got, c.kept);
        }
    }
    EXPECT_EQ(path_in_folder("/g/Save", "My Game"), fs::path("/g/Save/My Game"));
    EXPECT_FALSE(path_in_folder("/g/Save", "../x").has_value());
}

TEST(GamePaths, GameFolderIsTheCurrentOneWhenItHoldsData)
{
    TempGameFolder folder;
    fs::create_directories(folder.path() / "elsewhere");
    // "elsewhere" has no Data folder inside it, so the second argument is the answer.
    EXPECT_EQ(choose_game_folder(folder.path() / "elsewhere", "/beside"), fs::path("/beside"));
    fs::create_directories(folder.path() / "Data");
    EXPECT_EQ(choose_game_folder(folder.path(), "/beside"), folder.path());
}

TEST(AtomicFileWrite, ReplacesTheOldFileOnlyWhenCommitted)
{
    TempGameFolder folder;
    const fs::path target = folder.path() / "game.sav";
    touch(target, "old");
    {
        // The inner block destroys the writer before the target is read back.
        AtomicFile out;
        ASSERT_TRUE(out.open(target));
        ASSERT_TRUE(out.write("new", 3));
        // Dropped without commit: the old file stays.
    }
    EXPECT_EQ(read_all(target), "old");
    {
        AtomicFile out;
        ASSERT_TRUE(out.open(target));
        ASSERT_TRUE(out.write("new", 3));
        ASSERT_TRUE(out.commit());
    }
    EXPECT_EQ(read_all(target), "new");
    // No temporary file is left behind.
    int entries = 0;
    // Counts what both writes left in the folder, the dropped one and the committed one; only
    // game.sav may remain.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1);
    AtomicFile nowhere;
    EXPECT_FALSE(nowhere.open(folder.path() / "missing" / "x.sav"));
}

}  // namespace
}  // namespace ardensk
