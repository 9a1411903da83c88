/*
 * Edits plain int arrays in place; `count` alone bounds the loops, so the arrays must hold at
 * least that many entries.
 */
#include "model/util/int_arrays.h"

#include <utility>

namespace ardensk {

void array_remove_at(int count, int index, int* values, int fill)
{
    if (values == nullptr || index < 0 || index >= count) return;
    for (int i = index; i + 1 < count; ++i) values[i] = values[i + 1];
    values[count - 1] = fill;
}

int sort_pairs(int count, int* keys, int* values, bool descending)
{
    if (keys == nullptr) return count;
    // Ascending, 3, 1, 2 becomes 1, 3, 2 after i = 0 and 1, 2, 3 after i = 1.
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const bool comes_first = descending ? keys[j] > keys[i] : keys[j] < keys[i];
            if (!comes_first) continue;
            std::swap(keys[i], keys[j]);
            if (values != nullptr) std::swap(values[i], values[j]);
        }
    }
    return count;
}

}  // namespace ardensk
