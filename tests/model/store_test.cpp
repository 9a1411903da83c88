/*
 * Checks the store that holds the game's tables: what a reset leaves, how indices outside a table
 * behave, the order in which used records are visited, and the size of each table in bytes. The
 * tests work on one live store, so those that look at records build the sample scenario first
 * instead of relying on what an earlier test left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "model/store/fresh_store.h"
#include "model/store/store.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

TEST(Store, ResetLeavesNoUsedRecordInAnyTable)
{
    build_sample_scenario();
    reset_store();
    EXPECT_EQ(nation_info.count_used(), 0);
    EXPECT_EQ(ainfo.count_used(), 0);
    EXPECT_EQ(unit_info.count_used(), 0);
    EXPECT_EQ(unit_classes.count_used(), 0);
    EXPECT_EQ(province_info.count_used(), 0);
    EXPECT_EQ(option_table.count_used(), 0);
    EXPECT_EQ(rule_options.count_used(), 0);
    for (const AreaBattles& area : battles) {
        ASSERT_EQ(area.count_used(), 0);
        // Emptied fields do not share one value: a battle without a winner holds -255, while its
        // attacker holds -1.
        ASSERT_EQ(area[0].winner, -255);
        ASSERT_EQ(area[1].attacker, -1);
    }
    for (const MinicodeBuffer& buffer : minicode) ASSERT_EQ(buffer.count_used(), 0);
    for (const SeatInteractions& seat : pending_interactions) ASSERT_EQ(seat.count_used(), 0);
    EXPECT_EQ(change_marks.changed_units[4], 0);
    // The record counts go back to the size of the table, here 550 units, and not to 0.
    EXPECT_EQ(db_counts.unit_count, 550);
    EXPECT_EQ(unit_info[0].area, LOCATION_UNPLACED);
    EXPECT_EQ(ainfo[0].loc_units[0][0], -1);
}

// A staging store is built fresh and only its single blocks cleared: byte
// for byte it is then the store a full reset leaves behind a scenario.
TEST(Store, AFreshStoreWithItsBlocksClearedIsAResetStore)
{
    build_sample_scenario();
    reset_store(live_store);
    // Created on the heap because of its size: the battles alone take 850 * 2 * 9496 = 16,143,200
    // bytes, more than a usual stack holds.
    const auto fresh = std::make_unique<GameStore>();
    reset_fresh_store(*fresh);
    const void* reset = &live_store;
    // Compares every byte, padding included, so both ways of clearing must leave the same bytes
    // even where no field lies.
    EXPECT_EQ(std::memcmp(static_cast<const void*>(fresh.get()), reset, sizeof(GameStore)), 0);
}

TEST(Store, IndicesOutsideATableReadAsNoneAndWritesAreDropped)
{
    build_sample_scenario();
    for (int bad : {-1, 100, -128}) {
        EXPECT_EQ(nation_info[bad].id, -1);
        // The write is accepted but has no effect: 30 goes in and the next access reads 0. Code
        // that uses a bad index therefore gets an empty record and no error.
        nation_info[bad].pp = 30;
        EXPECT_EQ(nation_info[bad].pp, 0);
        EXPECT_FALSE(nation_info.used(bad));
        EXPECT_EQ(nation_info.find(bad), nullptr);
    }
    EXPECT_EQ(ainfo[850].id, -1);
    EXPECT_EQ(unit_info[-1].id, -1);
    EXPECT_EQ(battles[-1][0].attacker, -1);
    // Each area has two battles, so 2 is the first index outside; the second level is guarded like
    // the first.
    EXPECT_EQ(battles[6][2].attacker, -1);
    EXPECT_EQ(battles[6][0].defender, 40);
    EXPECT_EQ(nation_info.find(40), &nation_info[40]);
}

TEST(Store, UsedRecordsAreVisitedInIndexOrder)
{
    build_sample_scenario();
    std::vector<int> nations;
    for (int n : nation_info.used_indices()) nations.push_back(n);
    // The gap between 1 and 40 is skipped, so callers get the table index and not a running
    // number.
    EXPECT_EQ(nations, (std::vector<int>{0, 1, 40}));
    std::vector<int> areas;
    for (int a : ainfo.used_indices()) areas.push_back(a);
    EXPECT_EQ(areas, (std::vector<int>{5, 6, 70, 200}));
}

TEST(Store, TablesAreLaidOutExactlyAsTheirFileBlocks)
{
    // Each table is exactly its records and nothing more, so 100 nations take 100 * 40948 =
    // 4,094,800 bytes. A field added to a record or to the table type would break the match with
    // the file block, and these lines then stop the build.
    static_assert(sizeof(nation_info) == 100 * 40948);
    static_assert(sizeof(battles) == 850 * 2 * 9496);
    static_assert(sizeof(minicode) == 10 * 200 * 376);
    static_assert(sizeof(pending_interactions) == 10 * 20 * 360);
    SUCCEED();
}

}  // namespace
}  // namespace ardensk
