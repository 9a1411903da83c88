// The computer's embarkation: corps loaded aboard a transport fleet in its
// port, and corps brought to a port to meet the transports there.
#pragma once

namespace ardensk {

/// Embarks, in unit order, every unit standing with the fleet that may sail
/// with it: a land unit that is no garrison, depot or leader, not locked
/// against embarking, of the fleet's nation or of its free state, with at
/// least a fifth of its infantry maximum (a unit without infantry only from
/// the lands of a minor the fleet's nation may campaign in), while the
/// fleet can still carry it. A corps's leader goes to the force pool first.
/// Each step is written to the developer log. Returns the land factors
/// embarked; 0 for a fleet out of range or of no nation.
int ai_load_transport(int fleet);

/// Sends the nation's nearest corps that stand in the lands of the area's
/// owner toward the area (a port), each with the port-staging order, until
/// `factors` land factors are counted, no such corps is left or every unit
/// was tried. Returns the land factors sent (also those of a corps whose
/// move could not start); -1 when enemy land or city factors stand in the
/// area, its port is blockaded, or the nation or area is out of range.
int ai_amphibious_meeting(int nation, int area, int factors);

}  // namespace ardensk
