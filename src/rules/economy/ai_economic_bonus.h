// The economic bonus of a computer player by its level, added to a
// computer major's treasury and manpower in each economic phase: larger
// while it trails, while human rivals hold its sphere and for each peace
// it has enforced.
#pragma once

namespace ardensk {

/// The bonus of the nation's computer player: victory points, money,
/// manpower and political points (the economic phase applies only the
/// money and the manpower). The fraction of income and manpower starts at
/// the level's base (Easy 0.1, Medium 0.2, Hard 0.3, 0 for a person's seat)
/// and grows by the nation's standing; the victory points and political
/// points are drawn with the level's dice. All 0 for a number outside
/// 0..99.
void ai_economic_bonus(int nation, int& vp, int& money, int& manpower, int& pp);

}  // namespace ardensk
