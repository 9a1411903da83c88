// The checks a received command passes before it is replayed: it comes from
// another machine, so every number it uses as an index is tested against
// its table, and it may act only for nations its sender plays or controls.
#pragma once

#include "rules/minicode/minicode_record.h"

namespace ardensk {

/// True when the sender (a seat 0..9) plays the nation or controls it: the
/// nation itself, a nation whose controlling power it is, or its free state.
/// False for a nation outside 0..99.
bool sender_acts_for(int sender, int nation);

/// True when the seat of the nation hosts the game (an IP or e-mail host).
bool is_host_seat(int nation);

/// Why the record at `index` of the sender's buffer may not be replayed, in
/// the words the player reads ("Unit Number Out Of Range" ...), or nullptr
/// when it may be. A record whose slot is -1 is not asked about.
const char* minicode_refusal(int sender, int index, const MINICODE& record);

}  // namespace ardensk
