// Piracy against a nation's trade, checked at the start of each economic
// phase before its income is counted.
#pragma once

namespace ardensk {

/// With the option "Privateers" on: "%s Piracy Check..."; every privateer
/// fleet raiding the nation (area -3, box = the nation) attacks its trade
/// with 2d6 and may be fought by the nation's anti-piracy fleets (area -4);
/// fleets left without strength go to the pool. The money lost, never more
/// than the nation's trade income, goes into NATION.piracy_losses. With the
/// option off nothing changes. Nothing for a number that is no nation.
void piracy_check(int nation);

}  // namespace ardensk
