// The choice of a phase's order of moves by the nation that holds it: the
// holder moves itself one place at a time by swapping with its neighbour.
#pragma once

namespace ardensk {

/// Moves the holder of the choice of phase index `index` one place earlier:
/// position 0 wraps round to the last place (6), the nation standing there
/// taking the holder's place. 1 when it moved, 0 when the phase has no
/// holder or the index is outside 0..9.
int move_order_one_place_earlier(int index);

/// Least form of the order-of-moves dialog: while the holder answers yes to
/// "%s Moves At Position %d In %s" / "Move One Place Earlier?", it moves one
/// place earlier (round from the first place to the last). Nothing without
/// a holder. The number of places moved.
int choose_move_order(int index);

}  // namespace ardensk
