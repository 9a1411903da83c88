// The entries of a pool, shared by a nation's force pool and a port's ship
// pool: both are the same three parallel arrays of a record, reached
// through the record (the fields are packed), scanned from entry 0 to 35.
#pragma once

#include "model/store/store.h"

namespace ardensk::pool_entries {

static_assert(kNationPoolEntries == kAreaPoolEntries);

/// Writes a free entry: type -1, quantity 0, turn -1.
template <typename Record>
void free_pool_entry(Record& r, int i)
{
    r.pool_type[i] = -1;
    r.pool_qty[i] = 0;
    r.pool_turn[i] = -1;
}

/// The sum of the quantities of the type's entries whose turn counts at
/// `turn` by counts(entry turn, turn).
template <typename Record>
int pool_sum(const Record& r, int factor_type, bool (*counts)(int entry_turn, int turn), int turn)
{
    int sum = 0;
    for (int i = 0; i < kNationPoolEntries; ++i)
        if (r.pool_type[i] == factor_type && counts(r.pool_turn[i], turn)) sum += r.pool_qty[i];
    return sum;
}

/// The first entry that is free (turn -1) or holds the type at exactly the
/// turn; -1 when none. A free entry before a matching one takes the
/// addition, so two entries may hold the same type and turn.
template <typename Record>
int entry_for_addition(const Record& r, int turn, int factor_type)
{
    for (int i = 0; i < kNationPoolEntries; ++i)
        if (r.pool_turn[i] == -1 || (r.pool_turn[i] == turn && r.pool_type[i] == factor_type)) return i;
    return -1;
}

/// Frees the entries in use (type not -1) that hold less than one factor.
template <typename Record>
void free_empty_entries(Record& r)
{
    for (int i = 0; i < kNationPoolEntries; ++i)
        if (r.pool_type[i] != -1 && r.pool_qty[i] < 1) free_pool_entry(r, i);
}

inline bool counts_from_own_turn(int entry_turn, int turn) { return turn == -1 || entry_turn <= turn; }
inline bool counts_after_own_turn(int entry_turn, int turn) { return turn == -1 || entry_turn < turn; }
inline bool stamped_at(int entry_turn, int turn) { return entry_turn == turn; }

}  // namespace ardensk::pool_entries
