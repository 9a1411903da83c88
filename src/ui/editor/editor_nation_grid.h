// The scenario editor's nation list and nation grid, headless: the nation
// picked, the seventeen starting figures it shows (points, targets, money,
// the force pool of turn 0 by troop type, morale) and their writing back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/editor/scenario_editor.h"

namespace ardensk {

inline constexpr int kNationGridRows = 17;

/// Rows of the grid that are not whole numbers: the three morale texts.
inline constexpr int kFirstMoraleRow = 14;
inline constexpr int kFirstPoolRow = 6;

using NationGrid = std::array<std::string, kNationGridRows>;

/// The names of the used nation records (id not -1, no leading '*'), in
/// record order: the nation list.
std::vector<std::string> editor_nation_list();

/// The titles of column 0: the fixed ones and the troop-type names.
NationGrid editor_nation_grid_titles();

/// Picks the nation of that name: it becomes the current nation, and the
/// relation and unit lists follow it. -1 (nothing picked) for a name that
/// names no nation.
int editor_pick_nation(ScenarioEditor& editor, const std::string& name);

/// The picked nation, found again by its name; -1 for none.
int editor_picked_nation(const ScenarioEditor& editor);

/// Column 1 for the nation: six figures, the pool of turn 0 by troop type,
/// guard morale ("NA" for a nation that is not a major), infantry and
/// cavalry morale.
NationGrid editor_nation_grid_values(int nation);

/// A cell of the grid was typed into: when its text ends in a digit or '.',
/// the whole grid is written into the picked nation and the caption marked.
/// Nothing is written unless every number row converts, so that a value
/// half typed never leaves half a grid stored; a value beyond a field's
/// range is limited to it. True when the grid was written.
bool editor_nation_grid_typed(ScenarioEditor& editor, const NationGrid& values, const std::string& cell_text);

}  // namespace ardensk
