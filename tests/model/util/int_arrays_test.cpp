/*
 * Checks two helpers for plain int arrays: one removes an entry and closes the gap, the other
 * sorts keys and moves a second array along with them. Both work in place on a count and a raw
 * pointer, so the vectors keep their size and a removal ends with the fill value in the last
 * place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/util/int_arrays.h"

namespace ardensk {
namespace {

TEST(ArrayRemoveAt, LaterEntriesMoveDownAndTheFillGoesLast)
{
    struct Case {
        int index;
        std::vector<int> after;
    };
    const Case cases[] = {
        {0, {2, 3, 4, -1}},
        {1, {1, 3, 4, -1}},
        {3, {1, 2, 3, -1}},
        {-1, {1, 2, 3, 4}},  // outside the array: nothing changes
        {4, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        std::vector<int> values{1, 2, 3, 4};
        array_remove_at(4, c.index, values.data(), -1);
        EXPECT_EQ(values, c.after);
    }
    // With a single entry there is nothing to move down, so the fill simply replaces it. A count
    // of 0 then leaves the 0 in place instead of storing 5, and a null array must be passed over
    // without a crash.
    int single = 9;
    array_remove_at(1, 0, &single, 0);
    EXPECT_EQ(single, 0);
    array_remove_at(0, 0, &single, 5);
    EXPECT_EQ(single, 0);
    array_remove_at(3, 0, nullptr, 5);
}

TEST(SortPairs, KeysAndTheirValuesAreSortedTogether)
{
    struct Case {
        std::vector<int> keys;
        std::vector<int> values;
        bool descending;
        std::vector<int> sorted_keys;
        std::vector<int> sorted_values;
    };
    // In the first row with equal keys, exchanging the first and last entries turns 2, 2, 1 into
    // 1, 2, 2 and the values into 300, 200, 100, which puts 200 ahead of 100. Callers cannot rely
    // on a stable order.
    const Case cases[] = {
        {{3, 1, 2}, {30, 10, 20}, false, {1, 2, 3}, {10, 20, 30}},
        {{3, 1, 2}, {30, 10, 20}, true, {3, 2, 1}, {30, 20, 10}},
        {{5, -2, 9, 0}, {1, 2, 3, 4}, false, {-2, 0, 5, 9}, {2, 4, 1, 3}},
        // Equal keys are never exchanged with each other, yet an exchange
        // with a third key can reverse them.
        {{2, 2, 1}, {100, 200, 300}, false, {1, 2, 2}, {300, 200, 100}},
        {{1, 2, 1}, {100, 200, 300}, true, {2, 1, 1}, {200, 100, 300}},
        {{}, {}, false, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> keys = c.keys;
        std::vector<int> values = c.values;
        const int count = static_cast<int>(keys.size());
        EXPECT_EQ(sort_pairs(count, keys.data(), values.data(), c.descending), count);
        EXPECT_EQ(keys, c.sorted_keys);
        EXPECT_EQ(values, c.sorted_values);
    }
}

TEST(SortPairs, KeysAloneAreSortedWithoutValues)
{
    std::vector<int> keys{4, 8, 1, 8};
    EXPECT_EQ(sort_pairs(4, keys.data(), nullptr, true), 4);
    EXPECT_EQ(keys, (std::vector<int>{8, 8, 4, 1}));
    // A negative count is handed back as it came and the keys stay as the previous sort left them.
    EXPECT_EQ(sort_pairs(-3, keys.data(), nullptr, false), -3);
    EXPECT_EQ(keys, (std::vector<int>{8, 8, 4, 1}));
}

}  // namespace
}  // namespace ardensk
