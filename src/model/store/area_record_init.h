// Emptying the area and province records of a store, which the scenario
// database reader does to the records a file does not name.
#pragma once

#include "model/store/store.h"

namespace ardensk {

// Empties one area record: id -1, no outline, no box positions, no
// neighbours, an empty area pool. Its name, flags and box lists are left as
// they are.
void vacate_area(AINFO& area);

// Empties one province record: id -1, the rest left as it is.
void vacate_province(PROVINCE& province);

// Empties every area record and every province record of a store.
void init_area_records(GameStore& store);
void init_area_records();

}  // namespace ardensk
