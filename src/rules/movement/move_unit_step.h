// One step of a unit's move, recorded on its planned path.
#pragma once

namespace ardensk {

/// Moves the unit one step into (area, box), or aboard the carrier given as
/// box for area -2, and records the step on its path: -1 done; 1 when its
/// path is full or it cannot be taken out of its place; otherwise the
/// refusal of the new place, the unit then back where it stood.
int move_unit_step(int unit, int area, int box);

}  // namespace ardensk
