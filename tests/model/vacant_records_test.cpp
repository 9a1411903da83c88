// The bytes each placed block's vacate function sets: a record holding them
// is one that vacating leaves unchanged, and a vacate function that takes a
// value from the record gives no pattern to trust.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "model/store/database_block_table.h"
#include "model/store/vacant_records.h"

namespace ardensk {
namespace {

const DatabaseBlock& block_named(const std::string& name)
{
    return database_blocks()[static_cast<std::size_t>(database_block_index(name.c_str()))];
}

std::vector<std::byte> random_record(std::size_t size, std::mt19937& dice)
{
    std::vector<std::byte> record(size);
    for (std::byte& b : record) b = static_cast<std::byte>(dice() & 0xFF);
    return record;
}

bool vacating_changes(const DatabaseBlock& block, const std::vector<std::byte>& record)
{
    std::vector<std::byte> copy = record;
    block.vacate(copy.data());
    return copy != record;
}

class VacantRecords : public ::testing::TestWithParam<std::string> {};

TEST_P(VacantRecords, ARecordIsVacantExactlyWhenVacatingItChangesNothing)
{
    const DatabaseBlock& block = block_named(GetParam());
    const VacantPattern pattern(block);
    ASSERT_TRUE(pattern.usable());
    std::mt19937 dice(1805);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::byte> record = random_record(block.record_size, dice);
        EXPECT_EQ(pattern.vacant(record.data()), !vacating_changes(block, record));
        block.vacate(record.data());
        EXPECT_TRUE(pattern.vacant(record.data()));
        // One byte of a vacated record changed: vacant exactly when vacating
        // would not put it back.
        const std::size_t at = dice() % block.record_size;
        record[at] ^= std::byte{0x5A};
        EXPECT_EQ(pattern.vacant(record.data()), !vacating_changes(block, record)) << "byte " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(PlacedBlocks, VacantRecords, ::testing::Values("areas", "provinces", "options"));

// A vacate function that takes a value from the record: two fields made equal.
void copy_first_field(std::byte* record)
{
    std::memcpy(record + 4, record, 4);
}

void set_first_field(std::byte* record)
{
    std::memset(record, 0xFF, 4);
}

TEST(VacantPattern, AVacateThatCopiesAFieldGivesNoPatternAndOneThatSetsItDoes)
{
    DatabaseBlock block;
    block.record_size = 16;
    block.vacate = &copy_first_field;
    EXPECT_FALSE(VacantPattern(block).usable());
    block.vacate = &set_first_field;
    const VacantPattern pattern(block);
    ASSERT_TRUE(pattern.usable());
    std::vector<std::byte> record(16, std::byte{7});
    EXPECT_FALSE(pattern.vacant(record.data()));
    set_first_field(record.data());
    EXPECT_TRUE(pattern.vacant(record.data()));
}

TEST(VacantPattern, ABlockWithoutVacateHasNoPattern)
{
    EXPECT_FALSE(VacantPattern(block_named("units")).usable());
}

}  // namespace
}  // namespace ardensk
