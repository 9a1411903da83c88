// Emptying the area and province records of a store, which the scenario
// database reader does before it fills them.
#pragma once

#include "model/store/store.h"

namespace ardensk {

// Empties every area record and every province record of a store: ids -1,
// no outline, no box positions, no neighbours, an empty area pool. Names,
// flags and box lists are left as they are.
void init_area_records(GameStore& store);
void init_area_records();

}  // namespace ardensk
