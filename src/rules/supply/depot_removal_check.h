// The map window's question before a depot is taken away: what its
// removal would cost the nation's supply. Only a question: the depot and
// every supply state stay as they were.
#pragma once

namespace ardensk {

/// The number of the nation's depots that would fall out of the supply
/// chain (1 or more) without this depot; else 255 when the supply cost
/// would fall or more corps would be out of supply; else -1. The depot ends
/// where it stood (area, box and list place, or its carrier's cargo entry),
/// and the units' supply states and change marks are as before the
/// question. -1 for a unit number that is no depot on the map.
int supply_change_if_moved(int depot);

}  // namespace ardensk
