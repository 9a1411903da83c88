// The computer player's economic bonus by its level, added to a computer
// major's treasury and manpower in each economic phase.
#pragma once

namespace ardensk {

/// The bonus of the nation's computer player: victory points, money,
/// manpower and political points (the economic phase applies only the
/// money and the manpower). All 0 for a number outside 0..99.
/// Least form: no bonus at any level.
void ai_economic_bonus(int nation, int& vp, int& money, int& manpower, int& pp);

}  // namespace ardensk
