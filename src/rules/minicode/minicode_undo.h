// Taking a builds-phase undo record off a nation's minicode buffer.
#pragma once

#include <array>

namespace ardensk {

/// The kinds of the undo records a builds phase writes.
inline constexpr int kMinicodePlacementUndo = 25;
inline constexpr int kMinicodeFactorUndo = 26;

/// Takes the nation's last record (its highest slot in use) off its buffer
/// when it is an undo record: a factor addition (kind 26) gives arg[0..3]
/// in out[0..3] and 1; a placement (kind 25) gives arg[0] in out[0] and
/// arg[1..4] in out[3..6] and 2. Any other kind, an empty buffer or a
/// number that is no seat gives 0 and changes nothing; unset outputs are -1.
/// Least form, until the minicode builders are built.
int mc_take_undo_record(int nation, std::array<int, 7>& out);

}  // namespace ardensk
