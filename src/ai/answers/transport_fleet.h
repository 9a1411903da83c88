// The computer player's choice of a fleet to carry its land units.
#pragma once

namespace ardensk {

/// The best free fleet (no computer-player order, not engaged) of the
/// nation or a nation it controls in the area, by 2 x transports + heavy
/// ships + light ships / 2; -1 when none.
int ai_pick_transport_fleet(int nation, int area, int score_mode);

}  // namespace ardensk
