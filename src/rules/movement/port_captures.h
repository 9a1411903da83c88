// What is taken when a port turns on the fleets inside it.
#pragma once

namespace ardensk {

/// The nation's units in the area's port box (its own and those of nations
/// it controls) are lost: with a captor (0..99) its leaders, and the leaders
/// commanding its other units, are captured ("%s Has Been Captured By %s");
/// every other unit - and with captor -1 every leader too - is scuttled:
/// taken out of the area and emptied into the force pool ("%s %s
/// Scuttled"). The controlling major (the nation itself when a major) loses
/// a political point for each unit scuttled ("%s Loses %d PP"). Every unit
/// handled is marked changed.
void capture_units_in_area(int nation, int area, int captor);

}  // namespace ardensk
