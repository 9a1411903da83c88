#include "demo_land_move_fixture.h"

#include <QApplication>

#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "ui/forms/map_form.h"
#include "ui/phase_buttons.h"
#include "windows/player_clicks.h"

namespace ardensk::test {

void FrenchLandMoveTest::SetUp()
{
    ASSERT_TRUE(program.windows_made);
    program.seam.default_answer = ANSWER_YES;
    ASSERT_TRUE(start_french_land_move(map));
}

void FrenchLandMoveTest::show_map()
{
    map.show_running_game();
    QApplication::processEvents();
}

gui::SpeedButton* FrenchLandMoveTest::phase_button_of(const std::string& action)
{
    const int phase = game_state.phase;
    for (int slot = 0; slot < kPhaseButtonSlots; ++slot) {
        if (action != button_defs.phase_actions[phase][slot]) continue;
        if (slot >= kPhaseButtons) {
            gui::SpeedButton* more = phase_button_of("nextpage");
            if (more == nullptr || !click(more)) return nullptr;
        }
        return map.component<gui::SpeedButton>("phasebutton" + std::to_string(slot % kPhaseButtons + 1));
    }
    return nullptr;
}

}  // namespace ardensk::test
