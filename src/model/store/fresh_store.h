// Bringing a store that was just constructed to the state reset_store
// leaves, without walking its tables: a new table already holds no used
// record, so only the single blocks need clearing.
#pragma once

#include "model/store/store.h"

namespace ardensk {

/// Clears the single blocks of `store` as reset_store(store) does and
/// leaves its tables alone; for a store constructed just before (a staging
/// copy), after which it equals a reset store.
void reset_fresh_store(GameStore& store);

}  // namespace ardensk
