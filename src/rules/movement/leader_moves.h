// Moving a leader on its own between places.
#pragma once

namespace ardensk {

/// Moves the leader out of its box list into (area, box) and detaches it
/// from the unit it commanded: 1 done, 0 failed (its list would not give it
/// up, shown as an error, or the new place refused it: it then stands where
/// it stood). A unit that is not a leader is left alone with result 1.
int move_leader(int leader, int area, int box);

}  // namespace ardensk
