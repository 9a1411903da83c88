// Who holds an area and its city: the occupier and the city holder worked
// out after moves and sieges, from the relations, the free states and the
// capitals' status.
#pragma once

namespace ardensk {

/// The major behind the land units (not fleets, not leaders) of the area
/// that belong to or are at war with its nation or controller, when no
/// hostile unit opposes it; -1 otherwise.
int uncontested_occupier(int area);

/// The nation holding the area's city, -1 for a sea area or an area out of
/// range. Works the holder out from the occupiers, the boxes and the
/// political status of the area's nation, storing the city holder and the
/// area's controller where they change; message_buffer holds
/// "%s Controlled By %s" when the city changes hands, else is empty.
int resolve_area_control(int area);

}  // namespace ardensk
