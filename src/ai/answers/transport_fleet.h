// The computer player's choice of a fleet to carry its land units, and of
// a warship fleet to escort them.
#pragma once

namespace ardensk {

/// The best free fleet (no computer-player order, not engaged) of the
/// nation or a nation it controls in the area, by 2 x transports + heavy
/// ships + light ships / 2; -1 when none.
int ai_pick_transport_fleet(int nation, int area, int score_mode);

/// The best free fleet (no computer-player order, not engaged) of the
/// nation or a nation it controls in the area that has heavy ships and
/// carries no transports, by heavy ships + light ships / 2; the first wins
/// ties; -1 when none.
int ai_pick_escort_fleet(int nation, int area, int score_mode);

}  // namespace ardensk
