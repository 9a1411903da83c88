// The computer's amphibious operations: an invasion of a nation's coast
// carried by transports, and a raid on a port from the sea.
#pragma once

namespace ardensk {

/// Weighs an invasion of the target nation and, when it is worth it and
/// possible, loads the corps and sails them toward the landing.
void ai_amphibious_operation(int nation, int target_nation);

/// Raids the area from a port of the nation's with the corps there.
void ai_amphibious_raid(int nation, int raid_area);

}  // namespace ardensk
