// Questions about the units standing in an area's boxes that placement,
// sieges, blockades, control and supply ask again and again: does an enemy
// face a box, which garrison of a nation stands in an area, how many units
// stand in a box, which nation has most units there. None of them changes anything.
#pragma once

namespace ardensk {

/// The box facing `box` across the area: 0 and 2, 1 and 3, 4 and 5; -1 for
/// any other box.
int opposite_box(int box);

/// 1 when the box opposite `box` (0..5) holds a unit at war with the
/// nation, else 0; 1 for a nation below 0. In the land boxes a unit lent by
/// another major counts only when its lender is at war with the nation too;
/// Cossacks, Freikorps and guerrillas are seen from the field boxes and the
/// port boxes only when `count_special` is not 0.
int enemy_faces_box(int nation, int area, int box, int count_special);

/// The first garrison in the area that is the nation's, of a nation it
/// controls or of one it holds conquered; any garrison for nation -1; -1
/// when none.
int find_nation_garrison_in_area(int nation, int area);

/// The number of units whose own record places them in this area and box.
int box_unit_count(int area, int box);

/// The nation with most units in the box, leaders and depots not counted;
/// the lower nation number on equal tallies; -1 when the box holds none or
/// the area or box is out of range.
int box_majority_nation(int area, int box);

/// The lowest-numbered unit standing in (area, box) of the nation or of a
/// nation it holds as a free state (its relation toward that nation is the
/// free-state code); -1 when none or for a place outside the tables.
int find_nation_unit_at(int nation, int area, int box);

}  // namespace ardensk
