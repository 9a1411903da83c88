// The computer player keeps its hold on the minors it is at war with: a
// unit goes to the minor before its hold lapses, by forced march if need be.
#pragma once

namespace ardensk {

/// Sends the nation's corps by forced march toward the target area of the
/// target nation until they make half again the factors asked (truncated;
/// nothing for 0 or less), at most 9 corps, each ordered with the goal
/// number, moved at once, marked as force-marched and logged; a corps that
/// finds the enemy only in the target's city besieges it. The land factors
/// of the corps sent (0 for a nation or area outside the tables).
int ai_lapse_forced_march(int nation, int target_nation, int target_area, int factors, int goal);

/// For every minor at war with the nation where the nation has no presence,
/// sends one free unit into the minor's lowest-numbered reachable area, or
/// failing that marches a corps by force toward the minor's capital; logs
/// the danger and a lapse it could not prevent.
void ai_prevent_lapse(int nation);

}  // namespace ardensk
