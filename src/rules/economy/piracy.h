// Piracy against a nation's trade, checked at the start of each economic
// phase before its income is counted.
#pragma once

namespace ardensk {

/// With the option "Privateers" on: "%s Piracy Check..." and the money the
/// nation loses to privateers this phase into NATION.piracy_losses. With
/// the option off nothing changes. Nothing for a number outside 0..99.
/// Least form: no privateer fleet is looked at, so the losses are 0.
void piracy_check(int nation);

}  // namespace ardensk
