// The list of marked units that the dialogs picking units fill (loading
// onto a fleet, transfers, joining a garrison). Only the first two routines
// clear the list; the others add to it.
#pragma once

namespace ardensk {

/// Clears the list, then marks 1 every unit standing in (area, box).
void mark_units_at_location(int area, int box);

/// Clears the list, then marks the units of the pending map action: the
/// free unit slot (2) when its first unit is -1 and the selected area has a
/// city, else its first unit (1); and its second unit (1). -1 marks nothing.
void mark_selected_units();

/// Marks the units of the port area that the selected fleet could take
/// aboard: mobile land units other than leaders, garrisons, depots and
/// Cossacks, guerrillas or Freikorps, of the nation or of its free states
/// or allies, outside the besiegers' box. 1 when the fleet can carry the
/// unit too, else 0.
void mark_loadable_units(int nation, int area);

/// Marks 1 the corps, fleets and depots of the area outside a battle, of
/// no special type that transfers leave out, that belong to the nation, its
/// free states or (with allies) its allies. Nothing for a count below 1.
void mark_transferable_units(int nation, int area, int allies, int count);

/// Marks 1 the mobile land units of the area outside a battle that belong
/// to the nation, its free states or (with allies) its allies, but not a
/// unit lent by a nation at peace with the enemy unless a creatable state
/// holds it. Nothing for a count of 0 or less.
void mark_friendly_units_at(int nation, int area, int allies, int enemy, int count);

}  // namespace ardensk
