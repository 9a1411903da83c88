// The choice of a phase's order of moves by the nation that holds it: the
// holder moves itself one place at a time by swapping with its neighbour.
#pragma once

namespace ardensk {

/// The last place of the order of play of the seven major powers.
inline constexpr int kLastPlayPlace = 6;

/// The holder of the choice of phase index `index` (0..9) when it is a
/// nation in use; -1 otherwise (a combat phase has none).
int move_order_holder(int index);

/// Moves the holder of the choice of phase index `index` one place earlier
/// (`step` -1) or later (+1): below place 0 it wraps round to the last place
/// (6), beyond the last to place 0, the nation standing there taking the
/// holder's place. 1 when it moved, 0 when the phase has no holder, the
/// index is outside 0..9 or no nation stands at the target place.
int move_order_one_place(int index, int step);

}  // namespace ardensk
