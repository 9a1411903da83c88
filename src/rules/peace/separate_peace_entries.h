// A nation's separate-peace flags in its surrender terms, kept alike in its
// record and in the surrender window's working terms, where the surrender
// check reads them.
#pragma once

namespace ardensk {

/// The nation's separate-peace flag [loser][ally] := allowed (1 lets that
/// ally make a separate peace with the loser, 0 denies it), in its record
/// and in the working terms; the nation marked changed. Nothing for a
/// nation number outside 0..99 or an entry outside 0..9.
void set_separate_peace_entry(int nation, int loser, int ally, int allowed);

}  // namespace ardensk
