/*
 * Starts the demo game by clicks and gives the turn to France, which must be the nation played at
 * this machine, and finds a list line by how its text starts.
 */
#include "dialog_windows.h"

#include "model/context/game_context.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk::test {

void FranceInADemoGame::SetUp()
{
    ASSERT_TRUE(program.windows_made);
    map = start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    game_state.current_nation = MAJOR_FRANCE;
    ASSERT_EQ(get_local_nation(), MAJOR_FRANCE);
    change_marks.changed_nations[MAJOR_FRANCE] = 0;
}

int line_starting(const gui::CheckListBox& list, const std::string& start)
{
    // The first match wins.
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text().toStdString().rfind(start, 0) == 0) return i;
    return -1;
}

}  // namespace ardensk::test
