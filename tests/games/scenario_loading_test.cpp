/*
 * Loads scenario databases by slot number and checks both the returned ScenarioLoad and the live
 * area table. The fixture writes a small scenario to disk, empties the store and names the file in
 * slot 0, so area 1 is in use afterwards only if the load brought it back. A failed load reports
 * through error, while a missing table project only sets table_warning.
 */
#include <gtest/gtest.h>

#include "support/context_test.h"

#include <filesystem>
#include <fstream>

#include "games/scenario_loading.h"
#include "model/layout/record_layout.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/nations/nation_codes.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// A one-area scenario written as database "test.ged" in slot 0 (with the
// table project it names, when one is named), and a live store emptied
// again so that a load has something to show.
class ScenarioLoading : public ContextTest {
protected:
    // The order matters: the store is filled, written out and then reset, and the slot gets its
    // file name after the reset. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void write_scenario(const char* table_file)
    {
        fs::create_directories(folder.path() / "Data" / "databases");
        ScenarioBuilder build;
        build.header("Test", "TST", table_file);
        build.nation(0, "France", NATION_KIND_MAJOR);
        build.land_area(1, "Paris", 0, 1);
        ASSERT_EQ(write_scenario_database(".\\Data\\databases\\test.ged"), 1);
        reset_store();
        set_text(game_def.database_files[0], "test.ged");
    }

    TempGameFolder folder;
};

TEST_F(ScenarioLoading, ADatabaseWithoutTablesLoadsQuietly)
{
    write_scenario("");
    const ScenarioLoad load = load_scenario_database(0);
    EXPECT_TRUE(load.loaded);
    EXPECT_EQ(load.error, "");
    EXPECT_EQ(load.table_warning, "");
    EXPECT_STREQ(ainfo[1].name, "Paris");
}

TEST_F(ScenarioLoading, AMissingTableProjectLoadsTheScenarioWithAWarning)
{
    write_scenario("absent.tpf");
    const ScenarioLoad load = load_scenario_database(0);
    EXPECT_TRUE(load.loaded);
    EXPECT_EQ(load.table_warning, kTableProjectMissing);
    EXPECT_STREQ(ainfo[1].name, "Paris");
}

TEST_F(ScenarioLoading, SlotsThatHoldNoReadableDatabaseLoadNothing)
{
    write_scenario("");
    set_text(game_def.database_files[1], "missing.ged");
    struct Case {
        int slot;
        const char* error;
    };
    // Slots outside the range, -1 and kDatabaseFileCount, fail without an error text. Slot 1 names
    // a file that does not exist and slot 2 has been given no name here; both report
    // kScenarioLoadError.
    const Case cases[] = {{-1, ""}, {kDatabaseFileCount, ""}, {1, kScenarioLoadError}, {2, kScenarioLoadError}};
    for (const Case& c : cases) {
        const ScenarioLoad load = load_scenario_database(c.slot);
        EXPECT_FALSE(load.loaded) << c.slot;
        EXPECT_EQ(load.error, c.error) << c.slot;
        // Slot 0 holds a readable database with area 1, so this would also catch a bad slot number
        // falling back to the first slot.
        EXPECT_FALSE(ainfo.used(1)) << c.slot;
    }
}

}  // namespace
}  // namespace ardensk
