// Two helpers for plain int arrays.
#pragma once

namespace ardensk {

// Removes entry `index` of the `count` entries of `values`: the later entries
// move down by one and `fill` goes into the last entry. An index outside
// 0 .. count - 1 leaves the array as it is.
void array_remove_at(int count, int index, int* values, int fill);

// Sorts `count` keys by exchange: for each position i in order, every later
// key that should come before the key at i (greater when `descending`,
// smaller otherwise) is exchanged with it, and `values` (when not null) at
// the same positions with it. Equal keys are never exchanged, but their
// order is not kept. Returns the count.
int sort_pairs(int count, int* keys, int* values, bool descending);

}  // namespace ardensk
