// The economic manipulation level a nation chooses for its next economic
// phase (NATION.manipulation_level, 0..6, 3 neutral), and the capital test
// that lets it change the level.
#pragma once

namespace ardensk {

inline constexpr int kManipulationLevels = 7;   ///< levels 0..6
inline constexpr int kNeutralManipulation = 3;  ///< the level of no manipulation

/// The capital test: the nation holds the city of its capital itself, or is
/// not at war with the nation holding it (a nation without a capital area
/// passes). False for a nation not in use.
bool may_change_manipulation(int nation);

/// Stores `level` (0..6) as the nation's manipulation level and marks the
/// nation changed, when it passes the capital test. False, with nothing
/// written, for a level outside 0..6 or a nation that fails the test.
bool set_manipulation_level(int nation, int level);

}  // namespace ardensk
