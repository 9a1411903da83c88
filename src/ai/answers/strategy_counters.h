// Which nations' records the computer's grand strategy keeps a counter in
// for another nation: the coalition marks a computer power sets in the
// records of the nations its coalition concerns.
#pragma once

namespace ardensk {

/// True when the grand strategy of the computer-played major `strategist`
/// sets `nation`'s special counter: France's marks Spain and Russia as
/// turned against it; Prussia's, Russia's and Austria's mark the eastern
/// state their coalition raises (nation 63).
bool strategy_sets_counter_of(int strategist, int nation);

}  // namespace ardensk
