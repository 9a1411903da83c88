// Taking a unit's leader away from it: the map's clear-leader command, and
// the step every rule takes that sends a unit's leader away.
#pragma once

namespace ardensk {

/// Detaches the leader commanding the unit: headline "%s Has Been
/// Unassigned From %s" (leader, unit), both links -1, both marked changed.
/// Given a leader it only beeps and changes nothing (the rules pass the
/// leader they have already sent away). Otherwise the map's check of the
/// selected unit comes first, for the current nation: error line 0 when no
/// unit is selected, 24 when the current nation does not command it, 41
/// when it has no leader; a refusal changes nothing. Callers that pass a
/// unit other than a leader pass the selected unit. Nothing for a unit
/// outside the table.
void unassign_leader(int unit);

}  // namespace ardensk
