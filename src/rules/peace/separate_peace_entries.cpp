/*
 * Writes one separate-peace flag into both the nation's record and the shared edit copy, so that
 * the entry reads the same in either, then marks the nation changed.
 */
#include "rules/peace/separate_peace_entries.h"

#include "model/context/game_context.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr int kRows = 10;  ///< the flags' rows and columns, [loser][ally]

}  // namespace

void set_separate_peace_entry(int nation, int loser, int ally, int allowed)
{
    // All three indexes are checked before the first write, so a bad one changes neither copy.
    if (!nation_info.valid_index(nation) || loser < 0 || loser >= kRows || ally < 0 || ally >= kRows) return;
    nation_info[nation].surrender_terms.separate_peace_allowed[loser][ally] = allowed;
    game_context.peace_edit.surrender_edit.separate_peace_allowed[loser][ally] = allowed;
    mark_nation_changed(nation);
}

}  // namespace ardensk
