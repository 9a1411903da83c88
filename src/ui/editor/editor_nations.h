// The nation half of the scenario editor's lower panel, headless: the
// nation picked and its grid of starting figures written back, its relation
// list, the panel of one pair of nations and the conquered provinces.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/editor/scenario_editor.h"

namespace ardensk {

/// The rows of the nation grid.
inline constexpr int kNationGridRows = 17;

/// Rows of the grid that are not whole numbers: the three morale texts.
inline constexpr int kFirstMoraleRow = 14;
/// The first of the eight force-pool rows, troop types 0..7.
inline constexpr int kFirstPoolRow = 6;

/// One column of the grid, a text per row.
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

/// The status list's items, and the access list's.
inline constexpr int kStatusItems = 6;
extern const char* const kStatusNames[kStatusItems];
inline constexpr int kAccessItems = 4;
extern const char* const kAccessNames[kAccessItems];

/// What the relation panel shows for the picked nation S and the listed
/// nation L.
struct RelationPanelView {
    bool found = false;        ///< both nations were found; nothing else counts otherwise
    bool listed_is_major = false;
    bool same_nation = false;  ///< L is S: the spin edits keep their visibility
    int status = -1;           ///< index into kStatusNames; -1 leaves the list as it was
    int alliance_ban = 0;      ///< S toward L
    int enforced_peace = 0;    ///< S toward L
    int stance = 0;            ///< "Majoralliances" at (S, L), majors only
    int access = -1;           ///< index into kAccessNames; -1 leaves the list as it was
};

/// The relation list of the nation, sorted by text: "Name." with ".(X)",
/// ".(A)" or ".(W)" for a major out of the game, allied or at war with it,
/// and "Name. Partner(I)", "(A)", "(FS)" or "(C)" for a minor under a power.
std::vector<std::string> editor_fill_relation_list(int nation);

/// The nation named by a relation line (its text before the first '.').
std::string editor_relation_line_nation(const std::string& line);

/// A relation line clicked: the listed nation is remembered and the pair
/// shown. Nothing is written.
RelationPanelView editor_show_relation(ScenarioEditor& editor, const std::string& line);

/// The status picked (index into kStatusNames) for the pair: a major and a
/// minor through the minor's relation, two majors through their relation;
/// any other pair changes nothing. The caption is marked.
void editor_relation_status_picked(ScenarioEditor& editor, int status);

/// The alliance ban of the pair, both ways.
void editor_alliance_ban_changed(ScenarioEditor& editor, int months);

/// The enforced peace of S toward L only.
void editor_enforced_peace_changed(ScenarioEditor& editor, int months);

/// The stance of S toward L in "Majoralliances".
void editor_stance_changed(ScenarioEditor& editor, int value);

/// The access L holds toward S: "None" 0, "Voluntary" 1, "Forced" 2,
/// "Temporary" 5.
void editor_access_picked(ScenarioEditor& editor, int access);

/// The conquered-provinces list of the nation, sorted: the provinces a
/// major other than the nation owns, with a tick where the nation controls
/// them. `ticks` gets one entry per line.
std::vector<std::string> editor_fill_conquered_provinces(int nation, std::vector<int>& ticks);

/// A province line clicked (a major picked): ticked, it is ceded to the
/// picked nation; unticked, back to its owner.
void editor_conquered_province_clicked(ScenarioEditor& editor, const std::string& province_name, bool ticked);

}  // namespace ardensk
