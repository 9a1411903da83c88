// The conversion of a nation's reinforcements into infantry: in a builds
// phase a player may turn the guard, cavalry and artillery factors due this
// turn into infantry at once (it cannot be undone).
#pragma once

namespace ardensk {

/// Moves the guard, cavalry and artillery factors of the nation's force pool
/// available by the current turn into infantry of this turn and sets those
/// three types to 0. Militia and ships are not touched; the nation is marked
/// changed. Nothing for a nation out of range.
void merge_reinforcement_slots(int nation);

}  // namespace ardensk
