#include "dialog_windows.h"

#include <cstring>

#include "model/context/game_context.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/map_form.h"
#include "ui/phase_buttons.h"
#include "windows/player_clicks.h"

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
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text().toStdString().rfind(start, 0) == 0) return i;
    return -1;
}

gui::SpeedButton* phase_button_for(TMap& map, int phase, const char* action)
{
    for (int slot = 0; slot < kPhaseButtonSlots; ++slot) {
        if (std::strcmp(game_context.game_definition.button_defs.phase_actions[phase][slot], action) != 0) continue;
        game_context.phase_buttons.phase_button_page = slot / kPhaseButtons;
        map.set_phase_buttons(phase, 1);
        QApplication::processEvents();
        return map.component<gui::SpeedButton>("phasebutton" + std::to_string(slot % kPhaseButtons + 1));
    }
    return nullptr;
}

}  // namespace ardensk::test
