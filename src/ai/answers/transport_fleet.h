// The computer player's choice of a fleet to carry its land units, and of
// a warship fleet to escort them.
#pragma once

namespace ardensk {

/// Score modes of the fleet pickers.
inline constexpr int kFleetScoreMovement = 0;  ///< the fleet's movement allowance
inline constexpr int kFleetScoreShips = 1;     ///< the ships it brings

/// The best free fleet (no computer-player order, not in a battle,
/// carrying nothing but depots) in the area of the nation, of a nation it
/// controls or of the nation whose phase it is, with transports or heavy
/// ships. Scored by its movement (mode 0) or by 2 x transports + heavy ships
/// + light ships / 2 (mode 1); the strictly highest score above 0 wins, the
/// first on a tie. A minor's fleet serves only while no other major power
/// is at war with the nation but not with the minor's controller; in 1805
/// Great Britain keeps a fleet of at most 10 heavy ships home while its army
/// gathers to sail. -1 when none.
int ai_pick_transport_fleet(int nation, int area, int score_mode);

/// The same choice among fleets with heavy ships and no transports, scored
/// by movement (mode 0) or heavy ships + light ships / 2 (mode 1).
int ai_pick_escort_fleet(int nation, int area, int score_mode);

}  // namespace ardensk
