// Taking a unit's leader away from it.
#pragma once

namespace ardensk {

/// Detaches the leader commanding the unit: headline "%s Has Been
/// Unassigned From %s", both links -1, both marked changed. Given a leader
/// it only beeps and changes nothing. Nothing for a unit outside the table
/// or one without a leader.
void unassign_leader(int unit);

}  // namespace ardensk
