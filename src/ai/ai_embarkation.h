// The computer's embarkation: corps loaded aboard a transport fleet in its
// port, and corps brought to a port to meet the transports there.
#pragma once

namespace ardensk {

/// Loads the corps standing with the fleet aboard it; returns the land
/// factors embarked, 0 for no fleet or a fleet of no nation.
int ai_load_transport(int fleet);

/// Sends the nation's nearest corps toward the port area until `factors`
/// are on their way; returns the land factors sent, -1 when the area
/// cannot serve.
int ai_amphibious_meeting(int nation, int area, int factors);

}  // namespace ardensk
