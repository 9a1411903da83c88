// What rides aboard the carriers of an area, as the hostility tests of units
// and loans ask it.
#pragma once

namespace ardensk {

/// A nation at war with `enemy` (the enemy's relation toward it is 6) whose
/// units ride on the carriers in the area of `nation`'s side (the nation,
/// or its controlling power for a minor; carriers held or lent by it), in
/// unit and cargo order: a cargo unit's nation, else its lender. -1 when
/// none, and always when the nation is itself at war with the enemy.
int find_enemy_cargo_nation(int nation, int enemy, int area);

}  // namespace ardensk
