// The pools of factors: a nation's force pool of factors bought or given
// back that no unit holds yet, and a port's pool of ships being built. Each
// is 36 entries of (factor type, quantity, turn), a free entry being type -1,
// quantity 0, turn -1. A nation or area number outside its table reads as
// an empty pool and takes nothing.
#pragma once

namespace ardensk {

// A nation's force pool (NATION.pool_type/pool_qty/pool_turn). Factors count
// from the turn they are stamped with, so an entry stamped with a turn
// already past counts at every later turn; turn -1 asks for every turn.
// The nation is not marked changed here: the callers mark it.

/// Sum of the factors of the type that count at `turn` (-1 every turn).
int force_pool_count(int nation, int turn, int factor_type);

/// Sum of the factors of the type stamped with exactly `turn`.
int force_pool_count_at_turn(int nation, int turn, int factor_type);

/// Makes the available quantity of the type at `turn` `quantity`, held in
/// the first entry that counts (freed when below 1); the other entries that
/// count are freed. 1 when an entry was set, 0 when none counts (nothing
/// is created).
int force_pool_set(int nation, int turn, int factor_type, int quantity);

/// Adds `quantity` to the first entry that is free or holds the type at
/// exactly `turn`: its index, -1 when no entry is free (the factors are not
/// stored), 0 (nothing done) when the quantity is below 1.
int force_pool_add(int nation, int turn, int factor_type, int quantity);

/// Takes `quantity` factors of the type from the entries stamped at or
/// before `turn`, in entry order, freeing each entry it empties: 1 when the
/// whole quantity was taken, 0 when the pool fell short (the entries met on
/// the way stay emptied).
int force_pool_take(int nation, int turn, int factor_type, int quantity);

/// Frees every entry stamped with `turn` (every entry for -1), whatever
/// its type. Returns 1.
int force_pool_clear_turn(int nation, int turn);

/// Adds every entry of `from`'s pool holding factors to `to`'s pool (what
/// finds no free entry there is lost) and empties `from`'s pool. Returns 1.
int force_pool_transfer(int from, int to);

/// Frees the nation's entries in use that hold less than one factor, and
/// the same in the ship pools of the ports it controls. Nothing is marked.
void compact_pools_of_nation(int nation);

// A port's pool of ships being built (AINFO.pool_type/pool_qty/pool_turn).
// Ships count only from the turn after the one they are stamped with.

/// Sum of the ships of the type that count at `turn` (-1 every turn).
int area_pool_count(int area, int turn, int factor_type);

/// Gives the first entry of the type stamped at or before `turn` (any turn
/// for -1) the quantity and every later one 0, freeing those below 1 and
/// marking the area changed: the number of entries that matched.
int area_pool_set(int area, int turn, int factor_type, int quantity);

}  // namespace ardensk
