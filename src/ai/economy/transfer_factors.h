// Handing a garrison's spare infantry and militia to a corps standing with
// it, as the computer player does when it reinforces a corps from the pool:
// a capital or a port with fleets keeps what it needs, the rest marches.
#pragma once

namespace ardensk {

/// The nation a unit acts for: its own, or its lender's when it belongs to
/// a creatable state and is on loan. -1 for a free slot.
int ai_acting_nation(int unit);

/// Moves infantry and militia from the garrison into the corps, both of one
/// acting nation: what the garrison holds above 15 in a major's capital
/// (nothing while the nation has a guerrilla target), above 10 in another
/// nation's capital and above 5 in a port with fleets or ships building,
/// within the corps' room; nothing elsewhere. The factors moved (0 when
/// none, logged otherwise); -1 when refused (other acting nations, not a
/// garrison, a besieged area, a corps out of supply, a garrison too small,
/// or no room of the kind it holds).
int ai_transfer_factors(int garrison, int corps);

}  // namespace ardensk
