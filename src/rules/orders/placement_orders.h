// The orders that put units on the map or take them off it outside a
// move: a special unit raised, a picked-up unit put down again, a special
// unit stood down to the force pool, and the builds placed.
#pragma once

#include <string>

namespace ardensk {

/// Raises the special unit (0..549, in use) in the area: it is placed in
/// supply, refilled to full strength in an economic phase (a Freikorps
/// also in land movement, with no movement left), otherwise with no
/// movement left; the headline says so and `told` holds its text. The unit
/// is marked. -1 when raised, else the error line of the area's refusal
/// (`told` then empty).
int raise_special_unit(int unit, int area, std::string& told);

/// Puts the picked-up unit (in use) down in the area (a valid area);
/// `picked_box` is the box it was picked from (-1 for any): a unit of a
/// land or blockade box is moved into the box its side takes, and a moved
/// unit's planned path remembers where it came from. The unit is marked
/// even when refused. kOrderDone, kOrderUnchanged for a unit already in
/// the area's first field box, else error 1 (it may not go there).
int put_picked_unit_down(int unit, int area, int picked_box);

/// The editor puts the unit (in use) into the box of the area, a leader
/// by the leaders' own move. kOrderDone, else error 1 when the area
/// refuses it: the unit then stands where it stood.
int place_unit_in_editor(int unit, int area, int box);

/// The special unit (in use) stands down into its force pool, and its
/// leader with it (unassigned first). Both are marked. The caller has
/// asked the player.
void stand_down_special_unit(int unit);

/// The unit and its nation go into the next communication file after
/// factors were given to the unit or taken for it; nothing for an unused
/// unit.
void mark_unit_and_its_nation(int unit);

/// After the builds were placed while `nation` plays: the unit put down
/// (-1 none) goes into the next communication file, and in e-mail play
/// the nation with it.
void mark_builds_placed(int nation, int unit);

}  // namespace ardensk
