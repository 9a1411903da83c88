// The areas a computer-played nation with the insurrection rule names for
// its insurrection: first its own areas that enemies threaten or that border
// an enemy, then the capital areas of its provinces drawn at random, three
// at most, chosen afresh in every diplomacy phase.
#pragma once

namespace ardensk {

/// The number of insurrection areas a nation names.
inline constexpr int kInsurrectionAreaCount = 3;

/// The area when one of its neighbours belongs to a nation that the nation
/// is at war with, or is controlled by one; -1 otherwise.
int ai_area_borders_enemy(int nation, int area);

/// How many areas of the area's own nation border it and hold corps at war
/// with the nation.
int ai_count_threatened_neighbours(int nation, int area);

/// For a nation with special rule 6: its insurrection areas are cleared and,
/// unless an insurrection unit is ready to be placed, chosen again: the
/// first of its own areas (owned and controlled, no hostile unit in them)
/// that have threatened neighbours or border an enemy, up to three; then up
/// to three random draws of its areas, each taken when it is the nation's
/// own, the capital area of its province and not chosen yet.
void ai_choose_insurrection_areas(int nation);

}  // namespace ardensk
