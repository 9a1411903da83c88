// Taking a unit out of its place for a move, and putting it back exactly
// where it stood when the new place refuses it.
#pragma once

namespace ardensk {

/// Where a unit stood before a move.
struct FormerPlace {
    int area;     ///< its area or off-map code
    int box;      ///< its box (the carrier aboard, the captor when captured)
    bool listed;  ///< it stood in that box's list
    int index;    ///< its index in that list, -1 when not listed
    int top;      ///< the list index the box showed on top
};

/// Remembers the unit's place in `former` and takes it out of its box list
/// when it stands in one: 1 done (also when it stood in no list); 0 when
/// the list would not give it up, shown as "<operation> del unit error".
int take_out_of_place(int unit, const char* operation, FormerPlace& former);

/// Puts the unit back into the very list, box and list index it left,
/// whatever the placement rules would choose now, and gives it its former
/// place.
void put_back(int unit, const FormerPlace& former);

/// Takes the unit out of its place and adds it at (area, box) by the
/// placement rules: 1 done; 0 when its list would not give it up (shown as
/// an error) or the new place refused it, the unit then standing where it
/// stood.
int relocate_unit(int unit, const char* operation, int area, int box);

}  // namespace ardensk
