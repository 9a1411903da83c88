// The wind gauge of a naval battle: which side fights with the wind. Each
// side rolls 1d6 and adds its nation's battle bonus, the computer's edge
// and one for a commanding leader; totals are capped at 6 and the higher
// holds the gauge.
#pragma once

namespace ardensk {

/// Entries of COMBAT_BLOCK.wind_dice.
enum WIND_DICE_ENTRY : int {
    WIND_ATTACKER_DIE = 0,
    WIND_DEFENDER_DIE = 1,
    WIND_ATTACKER_BONUS = 2,
    WIND_DEFENDER_BONUS = 3,
    WIND_ATTACKER_LEADER = 4,
    WIND_DEFENDER_LEADER = 5,
    WIND_ATTACKER_AUTOMATIC = 6,  ///< 1 when the attacker had the gauge without a roll
    WIND_DEFENDER_AUTOMATIC = 7,  ///< 1 when the defender had the gauge without a roll
};

/// Highest wind gauge total of a side.
inline constexpr int kWindGaugeCap = 6;

/// Rolls (or gives) the wind gauge of the naval battle and stores the dice:
/// the new BATTLE.wind_gauge, 0 the attacker, 1 the defender, -1 neither.
/// -1 for a battle outside.
int roll_wind_gauge(int area, int slot);

/// The side's nation bonus for the wind gauge (battle bonus and the
/// dominance rules), without the computer's edge and the leader.
int wind_gauge_nation_bonus(int area, int slot, int side);

}  // namespace ardensk
