// The computer player's answer around a peace: which major power leads the
// game.
#pragma once

namespace ardensk {

/// The major power 0..6 with the most victory points (the first of equals);
/// -1 when no major power is in use.
int leading_major_power();

}  // namespace ardensk
