// Who holds an area's boxes and its city. The city holder is the least form
// until the control rules are built: the stored holder, else the controller.
#pragma once

namespace ardensk {

/// The nation with most units in the box, leaders and depots not counted;
/// the lower nation number on equal tallies; -1 when the box holds none or
/// the area or box is out of range.
int box_majority_nation(int area, int box);

/// The nation holding the area's city: the stored city controller, else
/// the area's controller (then stored); -1 for a sea area or an area out
/// of range. Least form: cities do not change hands here.
int resolve_area_control(int area);

}  // namespace ardensk
