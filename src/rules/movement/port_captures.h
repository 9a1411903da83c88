// What is taken when a port turns on the fleets inside it.
#pragma once

namespace ardensk {

/// The nation's units in the area's port box (its own and those of nations
/// it controls) are lost to the captor: leaders are captured, every other
/// unit leaves for the force pool; all are marked changed.
/// This is the least form, without the scuttling and political point rules.
void capture_units_in_area(int nation, int area, int captor);

}  // namespace ardensk
