// A unit lent by its nation to another, as an ally grants a request for a
// loan, with the unit marked for the other players.
#pragma once

namespace ardensk {

/// The unit passes on loan to the borrower: its lender := its nation, its
/// nation := the borrower. A leader commanding it stays behind: it is
/// moved off the map (area -1, box 0) and keeps the commanding mark, and
/// the unit's link := -1. Both marked changed. Nothing for a unit not in
/// use.
void lend_unit_leaving_its_leader(int unit, int borrower);

}  // namespace ardensk
