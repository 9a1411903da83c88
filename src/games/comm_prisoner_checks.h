// What a diplomacy part's file may change in another nation's record when
// the part sent prisoners home: the owner's force pool takes the factors
// the sender gave back, and a computer holder asked for its prisoners (an
// answer rolled on the sender's machine) gives them up and gains a point.
#pragma once

#include "games/comm_file_block_table.h"

namespace ardensk {

/// True when the received record `received` of another nation than the
/// sender differs from the local one `local` only as the prisoners' dialog
/// of the sender's diplomacy part changes it: the infantry and militia in
/// its force pool grown by exactly what the file's record of the sender no
/// longer holds of it; and, for a computer-played nation (which answers a
/// request at once), its infantry and militia prisoners of the sender given
/// up and its political points one higher (within 0..39). False outside a
/// diplomacy phase, for the sender's own record and for anything else.
bool prisoners_returned_only(const CommFile& file, const NATION& received, const NATION& local);

}  // namespace ardensk
