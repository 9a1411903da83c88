// Creating battles: the sides a move or a phase end sets up.
#pragma once

namespace ardensk {

/// The side's nation when a listed unit of the side was lent by it;
/// otherwise the lender of the last listed loaned unit; otherwise the
/// side's nation. -1 for a battle or side outside.
int get_side_lender_nation(int area, int slot, int side);

}  // namespace ardensk
