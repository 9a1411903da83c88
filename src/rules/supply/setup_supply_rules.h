// The campaigns' fixed supply exceptions of the setup phase: the areas that
// supply the current nation's units while the 1812 and 1813 armies gather.
#pragma once

namespace ardensk {

/// In a setup phase of 1812 or 1813: 1 when the area supplies a unit of the
/// current nation by the campaign's list (France in 1812: the areas of
/// nation 69, of provinces 0..5, 7, 72 and 77, and area 768; France in 1813:
/// areas 41, 69, 70, 408, 410, 420, 421; Prussia in 1813: 418, 419, 712);
/// else 0.
int setup_supplies_unit_area(int area);

/// In a setup phase: 1 when the area supplies any nation by the campaign's
/// list (1812 and 1813: an area of nation 2 without enemy corps of the
/// current nation; 1813 also the areas of nations 3, 20, 23, 63, 64, 67);
/// else 0.
int setup_supplies_area(int area);

}  // namespace ardensk
