// The computer player's answers around a peace: which major power leads the
// game, how its view of the human players' enemies moves its choices, and
// whether it offers an enemy an informal peace.
#pragma once

namespace ardensk {

/// The major power 0..6 with the most victory points (the first of equals);
/// -1 when no major power is in use.
int leading_major_power();

/// 1 when the computer-played nation offers the enemy an informal peace,
/// after setting its peace request toward the enemy to 2. Least form: 0,
/// no offer.
int ai_informal_peace(int nation, int enemy);

}  // namespace ardensk
