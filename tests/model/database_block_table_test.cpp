// The database's block table against the store and the files it gives: it
// covers every byte of the store once, and every block reads back as it was
// written, is refused when cut (or loads, for the blocks a file may stop in).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "model/store/database_block_table.h"
#include "model/store/scenario_database.h"
#include "support/context_test.h"
#include "support/file_bytes.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

// The size comes from the capacity, not from the records in use, so the comparisons and the
// coverage check also take in the unused slots of a block.
std::size_t block_bytes(const DatabaseBlock& b)
{
    return b.record_size * static_cast<std::size_t>(b.capacity);
}

// A block gives its records as a pointer into the store it is handed, so subtracting the address
// of that store yields the block's byte offset inside GameStore.
std::size_t store_offset(const DatabaseBlock& b, GameStore& s)
{
    return static_cast<std::size_t>(b.records(s) - reinterpret_cast<std::byte*>(&s));
}

TEST(DatabaseBlocks, CoverEveryMemberOfTheStoreOnceButTheCounts)
{
    auto store = std::make_unique<GameStore>();
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (const DatabaseBlock& b : database_blocks()) ranges.emplace_back(store_offset(b, *store), block_bytes(b));
    // The counts have no entry in the block table, so their range is added by hand; without it the
    // walk below would report a gap there.
    ranges.emplace_back(offsetof(GameStore, db_counts), sizeof(GED_COUNTS));
    std::sort(ranges.begin(), ranges.end());
    // With the ranges sorted, each must begin where the one before ended: a larger offset is a
    // gap, a smaller one an overlap. Moving on from the range's own offset keeps one fault from
    // being reported again for the ranges after it.
    std::size_t next = 0;
    for (const auto& [offset, size] : ranges) {
        EXPECT_EQ(offset, next) << "a gap or an overlap at byte " << next;
        next = offset + size;
    }
    EXPECT_EQ(next, sizeof(GameStore));
}

class DatabaseBlockFile : public ContextTest {
public:
    void SetUp() override
    {
        build_sample_scenario();
        path = (folder.path() / "sample.ged").string();
        ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
        written = std::make_unique<GameStore>(live_store);
        bytes = read_file_bytes(path);
        const DatabaseBounds bounds{GED_COUNTS::fixed(), db_header.battle_count, db_header.area_count,
                                    db_header.province_count, db_header.option_count};
        const auto file = std::as_bytes(std::span<const char>(bytes));
        // Fills extents with the offset and the number of records present for each block of the
        // file, in table order; the tests index it in step with database_blocks().
        ASSERT_TRUE(check_blocks(database_blocks(), bounds, file, 0, extents));
    }

    bool block_equals(const DatabaseBlock& b, GameStore& expected)
    {
        return std::memcmp(b.records(expected), b.records(live_store), block_bytes(b)) == 0;
    }

    TempGameFolder folder;
    std::string path;
    std::unique_ptr<GameStore> written;
    Bytes bytes;
    std::vector<BlockExtent> extents;
};

TEST_F(DatabaseBlockFile, EveryBlockReadsBackAsItWasWrittenAndTheFileEndsWithTheLast)
{
    const BlockExtent& last = extents.back();
    // The end is counted from the records present, since a file may hold fewer than the capacity.
    EXPECT_EQ(last.offset + database_blocks().back().record_size * static_cast<std::size_t>(last.present), bytes.size());
    reset_store();
    ASSERT_EQ(read_scenario_database(path.c_str()), DB_OK);
    for (const DatabaseBlock& b : database_blocks()) EXPECT_TRUE(block_equals(b, *written)) << b.name;
}

TEST_F(DatabaseBlockFile, AFileCutInsideABlockIsRefusedUnlessTheFileMayStopThere)
{
    const auto blocks = database_blocks();
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        const DatabaseBlock& b = blocks[n];
        // A block without records has no bytes in the file to cut through.
        if (extents[n].present == 0) continue;
        // Keeps everything before the block and just over half of its first record: 41 bytes of an
        // 80-byte record.
        Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(extents[n].offset + b.record_size / 2 + 1));
        write_file_bytes(path, cut);
        build_sample_scenario();
        live_store.db_header.log_line_count = 12345;  // a mark of the store the read must keep or replace
        // Taken after the mark is set, so a refused read that had already copied part of the file
        // would differ from it.
        const auto before = std::make_unique<GameStore>(live_store);
        if (b.end == BlockEnd::Whole) {
            EXPECT_EQ(read_scenario_database(path.c_str()), DB_BROKEN) << b.name;
            EXPECT_EQ(std::memcmp(before.get(), &live_store, sizeof(GameStore)), 0) << b.name;
        } else {
            EXPECT_EQ(read_scenario_database(path.c_str()), DB_OK) << b.name;
            EXPECT_TRUE(block_equals(blocks[0], *written)) << b.name;
        }
    }
}

}  // namespace
}  // namespace ardensk
