// What a game state must hold of its units to be played on: each of a class
// in use, linked only to units, and standing off the map under a known code
// or in a used area and in the box list of its place. The saved-game loader
// and the receipt of files between machines ask the same checks.
#pragma once

#include "model/store/store.h"

namespace ardensk {

/// True for a place off the map that a unit may hold (COUNTER.area below
/// 0): one of the LOCATION_ codes -1..-9, or an arrival turn at or below
/// LOCATION_AVAILABLE_BASE.
bool known_place_off_the_map(int area);

/// True when unit `unit` of `store` is free, or in use and of a class in
/// use, its leader link -1, "commanding" or a unit in use, its carrier and
/// cargo entries -1 or units in use, and standing at a known place off the
/// map or in a used area and in the box list of its slot there. False for
/// a number outside the units' table.
bool unit_in_place(const GameStore& store, int unit);

/// True when every unit of `store` passes unit_in_place.
bool units_in_place(const GameStore& store);

}  // namespace ardensk
