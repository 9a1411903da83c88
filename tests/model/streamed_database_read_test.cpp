// The database read block by block into a store that already holds a game:
// it leaves the store as reading the whole file and placing it does, a
// refused file leaves it as it was, and a path that is no plain file is left
// to the whole-file reader.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/store/scenario_database.h"
#include "model/store/streamed_database_read.h"
#include "platform/whole_file.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/file_bytes.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

class StreamedDatabaseRead : public ContextTest {
public:
    void SetUp() override
    {
        build_sample_scenario();
        path = (folder.path() / "sample.ged").string();
        ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
        // Another game in the store the file is read into.
        reset_store();
        ScenarioBuilder running;
        running.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        running.land_area(100, "Berlin", 3, 20);
        running.battle(100, 0, MAJOR_PRUSSIA, 0);
        running_game = std::make_unique<GameStore>(live_store);
    }

    TempGameFolder folder;
    std::string path;
    std::unique_ptr<GameStore> running_game;
};

bool same_store(const GameStore& a, const GameStore& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The store the file is read into: another game, or a store just reset,
// whose pages of zeros and emptied records the file is read straight into.
enum class Start { running_game, just_reset };

class StreamedDatabaseReadInto : public StreamedDatabaseRead, public ::testing::WithParamInterface<Start> {
public:
    std::unique_ptr<GameStore> start() const
    {
        if (GetParam() == Start::running_game) return std::make_unique<GameStore>(*running_game);
        auto store = std::make_unique<GameStore>();
        reset_store(*store);
        return store;
    }
};

TEST_P(StreamedDatabaseReadInto, LeavesTheStoreAsTheWholeFilePlacedDoes)
{
    auto streamed = start();
    ASSERT_EQ(stream_scenario_database(path, *streamed), DB_OK);

    auto placed = start();
    const std::optional<WholeFile> file = read_whole_file(path, kLargestDatabaseBytes);
    ASSERT_TRUE(file);
    CheckedDatabase checked;
    ASSERT_EQ(check_scenario_database(file->bytes(), checked), DB_OK);
    place_scenario_database(file->bytes(), checked, *placed);

    EXPECT_TRUE(same_store(*streamed, *placed));
}

TEST_P(StreamedDatabaseReadInto, ARecordPlacedOutsideItsTableInTheLastBlocksUndoesEveryBlockBefore)
{
    Bytes damaged = read_file_bytes(path);
    // The last option's slot, beyond the option table: every block before it
    // is already in the store when the reader meets it.
    const std::size_t last_option = damaged.size() - 72000 - 21040 - 276;
    const std::int32_t slot = 40;
    std::memcpy(damaged.data() + last_option, &slot, sizeof slot);
    write_file_bytes(path, damaged);

    auto store = start();
    EXPECT_EQ(stream_scenario_database(path, *store), DB_BROKEN);
    EXPECT_TRUE(same_store(*store, *start()));
}

INSTANTIATE_TEST_SUITE_P(Stores, StreamedDatabaseReadInto, ::testing::Values(Start::running_game, Start::just_reset),
                         [](const ::testing::TestParamInfo<Start>& param) {
                             return std::string(param.param == Start::running_game ? "RunningGame" : "JustReset");
                         });

TEST_F(StreamedDatabaseRead, APathThatIsNoPlainFileIsLeftToTheWholeFileReader)
{
    auto store = std::make_unique<GameStore>(*running_game);
    EXPECT_EQ(stream_scenario_database(folder.path(), *store), std::nullopt);
    EXPECT_EQ(stream_scenario_database(folder.path() / "missing.ged", *store), std::nullopt);
    EXPECT_TRUE(same_store(*store, *running_game));
}

}  // namespace
}  // namespace ardensk
