// Provinces ceded, cities surrendering, and the peace a major enforces on a
// minor.
#pragma once

namespace ardensk {

/// For a major's province, the first area that can be handed to the
/// receiver, or -1. Least form: -1.
int can_cede_area(int ceding, int receiver, int province);

/// 1 when the province was handed over, 0 when the ceding nation does not
/// hold it. Least form: 0.
int cede_province(int ceding, int receiver, int province);

/// The area's city surrenders to the nation (-1 its besieger); answers how
/// many units were moved. Least form: 0.
int area_surrenders(int area, int nation);

/// The major makes peace with the minor on its terms. Least form: nothing.
void enforce_peace_with_minor(int major, int minor);

}  // namespace ardensk
