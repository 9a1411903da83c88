// The per-turn marker every nation record carries: set to -1 at each month
// end (and by the turn reset); nothing reads it, but the records travel
// whole, so its value is part of what the other machines receive.
#pragma once

namespace ardensk {

// Sets the marker of all 100 nation records to -1.
void reset_nation_turn_marker();

}  // namespace ardensk
