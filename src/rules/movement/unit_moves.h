// Moving a unit from its place to another with the leader attached to it,
// moving everything of a nation out of one box, and re-choosing the boxes
// of the current nation's units at the end of its phase.
#pragma once

namespace ardensk {

/// Moves a corps, fleet, garrison or depot (with the leader attached to it)
/// from its place to (area, box), an area 0..849 or a COUNTER_LOCATION
/// code; the new place's box is chosen by the placement rules. 1 done; 0
/// failed: a unit number out of range, its old list could not give it up
/// (shown as an error), or the new place refused it, in which case the
/// unit (and its leader) stand where they stood. Leaders are left alone
/// with result 1. A unit sent to the force pool or unplaced is no longer
/// supplied (supply state 0).
int move_unit(int unit, int area, int box);

/// Moves every unit standing in (from area, from box) whose nation is the
/// nation, or is controlled by it (any nation for -1), to (to area, to
/// box): leaders stay, and garrisons stay when the target is a field box.
/// The number of units moved (also those whose move failed).
int move_units_between(int nation, int from_area, int from_box, int to_area, int to_box);

/// Puts each unit of the current nation (a minor's by its controlling
/// power) into the box the placement rules now choose for it; leaders and
/// fleets off a blockaded port stay. A unit recorded as unplaced or in the
/// force pool that a box list still holds gets that area and box again.
void restack_all_units();

}  // namespace ardensk
