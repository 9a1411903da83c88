/*
 * Checks the command buffers, one per seat, that hold the recorded moves of a nation. mc_add puts
 * a command into a slot and returns the slot's number or an error code; a record whose slot is -1
 * is free. A unit setup first looks for an earlier setup of the same unit and takes its place.
 * Counting and clearing work on one seat or on the seats of all major powers.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "minicode_fixture.h"

namespace ardensk::minicode_test {
namespace {

using MinicodeBuffers = MinicodeScenario;

TEST_F(MinicodeBuffers, AUnitSetupReplacesOnlyTheEarlierSetupOfTheSameUnit)
{
    ASSERT_EQ(add(MAJOR_FRANCE, MC_KIND_FACTOR_UNDO, {7, 1, 2, 3}), 0);
    ASSERT_EQ(add(MAJOR_FRANCE, MC_KIND_REINFORCEMENTS, {7, 0, 0, 0, 0, 0, 0, 0, 0}), 1);
    EXPECT_EQ(add(MAJOR_FRANCE, MC_KIND_UNIT_SETUP, {7, 1}), 2) << "the undo and reinforcement records stay";
    EXPECT_EQ(add(MAJOR_FRANCE, MC_KIND_UNIT_SETUP, {8, 1}), 3);
    // Slots 0 and 1 carry 7 in arg[0] too, but only a record of the same kind counts, so slot 2 is
    // overwritten and the total stays 4.
    EXPECT_EQ(add(MAJOR_FRANCE, MC_KIND_UNIT_SETUP, {7, 5}), 2) << "the same unit again";
    EXPECT_EQ(minicode[MAJOR_FRANCE][0].kind, MC_KIND_FACTOR_UNDO);
    EXPECT_EQ(minicode[MAJOR_FRANCE][1].kind, MC_KIND_REINFORCEMENTS);
    EXPECT_EQ(minicode[MAJOR_FRANCE][2].arg[1], 5);
    EXPECT_EQ(mc_count(MAJOR_FRANCE), 4);
}

TEST_F(MinicodeBuffers, AUnitSetupFindsItsEarlierRecordBeyondAFreedSlot)
{
    ASSERT_EQ(add(MAJOR_FRANCE, MC_KIND_FACTOR_UNDO, {3, 1, 2, 3}), 0);
    ASSERT_EQ(add(MAJOR_FRANCE, MC_KIND_UNIT_SETUP, {7, 1}), 1);
    // Slot 0 is now free. A search that stopped at the first free slot would put unit 7 there and
    // leave two setups for it; the later slots have to be searched first.
    minicode[MAJOR_FRANCE][0].slot = -1;  // the undo record was taken back
    EXPECT_EQ(add(MAJOR_FRANCE, MC_KIND_UNIT_SETUP, {7, 2}), 1) << "never a second record of one unit";
    EXPECT_EQ(mc_count(MAJOR_FRANCE), 1);
}

TEST_F(MinicodeBuffers, AFullBufferRefusesEveryKindAndAnInvalidKindChangesNothing)
{
    EXPECT_EQ(add(MAJOR_FRANCE, 28, {1}), kMinicodeInvalidKind);
    EXPECT_EQ(add(MAJOR_FRANCE, -1, {1}), kMinicodeInvalidKind);
    EXPECT_EQ(mc_count(MAJOR_FRANCE), 0);
    for (int i = 0; i < kMinicodePerPlayer; ++i) ASSERT_EQ(add(MAJOR_FRANCE, MC_KIND_TEXT, {0}, "x"), i);
    EXPECT_EQ(add(MAJOR_FRANCE, MC_KIND_TEXT, {0}), kMinicodeBufferFull);
    EXPECT_EQ(add(MAJOR_FRANCE, 28, {0}), kMinicodeBufferFull) << "full comes before the kind";
    EXPECT_EQ(add(10, MC_KIND_TEXT, {0}), kMinicodeBufferFull) << "nation 10 has no seat";
    EXPECT_EQ(add(-1, MC_KIND_TEXT, {0}), kMinicodeBufferFull);
}

TEST_F(MinicodeBuffers, ClearingKeepsTheTailThatAddingSetsToZero)
{
    MINICODE& r = minicode[MAJOR_FRANCE][0];
    // Values other than the defaults are planted first, to show which fields adding and clearing
    // each overwrite.
    r.tail[0] = 9;
    r.tail[1] = 8;
    r.spare[2] = 5;
    ASSERT_EQ(add(MAJOR_FRANCE, MC_KIND_TEXT, {0}, "Hello"), 0);
    EXPECT_EQ(r.tail[0], 0);
    EXPECT_EQ(r.tail[1], 0);
    EXPECT_EQ(r.spare[2], 5) << "adding leaves the spare values alone";
    r.tail[0] = 9;
    mc_clear(MAJOR_FRANCE);
    EXPECT_FALSE(r.in_use());
    EXPECT_EQ(r.tail[0], 9);
    EXPECT_EQ(r.spare[2], -1);
    EXPECT_EQ(r.text[0], '\0');
    EXPECT_EQ(r.real_value, -1.0f);
}

TEST_F(MinicodeBuffers, CountsAndClearingOfAllSeatsTakeOnlyTheMajorPowers)
{
    s.nation(5, "Russia", NATION_KIND_MAJOR);
    // Seat 5 keeps its buffer, but its kind is no longer major, so the totals count 1 + 2 = 3 and
    // skip its record.
    nation_info[5].kind = NATION_KIND_MINOR;
    add(MAJOR_FRANCE, MC_KIND_TEXT, {0});
    add(MAJOR_PRUSSIA, MC_KIND_TEXT, {3});
    add(MAJOR_PRUSSIA, MC_KIND_TEXT, {3});
    add(5, MC_KIND_TEXT, {5});
    EXPECT_EQ(mc_count_all(), 3);
    EXPECT_EQ(mc_clear_all(), 0);
    EXPECT_EQ(mc_count_all(), 0);
    EXPECT_EQ(mc_count(5), 1) << "not a major power's buffer";
}

TEST_F(MinicodeBuffers, ATextLongerThanItsFieldIsCutAndEnded)
{
    ASSERT_EQ(add(MAJOR_FRANCE, MC_KIND_TEXT, {0}, std::string(400, 'A')), 0);
    const MINICODE& r = minicode[MAJOR_FRANCE][0];
    EXPECT_EQ(strnlen(r.text, sizeof r.text), sizeof r.text - 1);
    EXPECT_EQ(mc_valid_kind(0), 1);
    EXPECT_EQ(mc_valid_kind(27), 1);
    EXPECT_EQ(mc_valid_kind(28), 0);
}

}  // namespace
}  // namespace ardensk::minicode_test
