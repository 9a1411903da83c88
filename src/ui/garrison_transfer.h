// The garrison command for a field unit: the selected corps hands factors
// to its nation's garrison of the city it stands by, the garrison being
// made first when the city has none.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// Transfers factors from the selected corps into the garrison of the
/// selected area (the corps' nation, or its lender for a loaned unit of a
/// creatable state), creating the garrison with infantry and militia room
/// when there is none. Refused with the error line of the first failing
/// test (error 0 without a selected unit and area); afterwards the corps is
/// the selected unit again, both units are halted for the phase, and a
/// garrison left empty is taken off the map.
void transfer_unit_to_garrison(MapClickWindow& window);

}  // namespace ardensk
