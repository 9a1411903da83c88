// The reads of seat and battle records that the rules-table lookups
// need, in the least form that answers them: each follows the rule of the
// query it stands for, reading the record fields directly, until the
// seat and combat code that own those queries provide them.
#pragma once

#include "model/store/store.h"

namespace ardensk::lookup_reads {

// PLAYER.type of the seat of nation 0..9; -1 for a nation without a seat.
int seat_player_type(int nation);

// -1 when any unit listed on the side of the battle belongs to a major
// power (or none is listed), otherwise the nation of the side's first
// listed unit (as get_side_minor_nation answers).
int side_minor_nation(int area, int slot, int side);

}  // namespace ardensk::lookup_reads
