// The pools of factors: a nation's force pool of factors waiting to be
// built, and a port's pool of ships being built.
#pragma once

namespace ardensk {

// A nation's force pool (NATION.pool_type/pool_qty/pool_turn). Factors count
// from the turn they are stamped with; turn -1 asks for every turn. The
// nation is not marked changed here.

/// Sum of the factors of the type that count at `turn`.
int force_pool_count(int nation, int turn, int factor_type);

/// Makes the available quantity of the type at `turn` `quantity`, held in
/// the first entry that counts (freed when below 1); the other entries that
/// count are freed. 1 when an entry was set, 0 when none counts.
int force_pool_set(int nation, int turn, int factor_type, int quantity);

/// Adds `quantity` to the first entry that is free or holds the type at
/// exactly `turn`: its index, -1 when no entry is free, 0 (nothing done)
/// when the quantity is below 1.
int force_pool_add(int nation, int turn, int factor_type, int quantity);

// A port's pool of ships being built (AINFO.pool_type/pool_qty/pool_turn).
// Ships count only from the turn after the one they are stamped with.

/// Sum of the ships of the type that count at `turn` (-1 every turn).
int area_pool_count(int area, int turn, int factor_type);

/// Gives the first entry of the type stamped at or before `turn` the
/// quantity and every later one 0, freeing those below 1 and marking the
/// area changed: the number of entries that matched.
int area_pool_set(int area, int turn, int factor_type, int quantity);

}  // namespace ardensk
