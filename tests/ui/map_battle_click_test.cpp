// A press on an area with a pending battle in the land-combat phase opens
// the battle window for that battle; the map then shows the result.
#include <gtest/gtest.h>

#include "combat/combat_step_machine.h"
#include "model/queries/battle_records.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/recording_host.h"
#include "support/recording_map_window.h"
#include "support/scenario_builder.h"
#include "ui/map_clicks.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class MapBattleClick : public ContextTest {
protected:
    MapBattleClick()
    {
        build_held_in_summer(s);
        game_state.phase = 0;
        phase_defs[0].type = PHASE_LAND_COMBAT;
        game_state.current_nation = kFrance;
        place(s, 1, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 5}});
        place(s, 2, kBritain, kCorpsClass, kLorraine, 2, {{FACTOR_INFANTRY, 3}});
        BATTLE& b = s.battle(kLorraine, 0, kFrance, kBritain);
        b.type = BATTLE_TYPE_FIELD;
        b.units[0][1] = 1;
        b.units[1][2] = 1;
        ainfo[kLorraine].battle_pending = 1;
        // The window records the battle shown and ends it at once, as a
        // player clicking through a battle without a round.
        host.on_battle_window = [this](int area, int) {
            area_shown = area;
            combat_step = STEP_OVER;
            outcome = press_continue_button(Edit_Area, battle_slot);
        };
    }

    ScenarioBuilder s;
    ScriptedSeam seam;
    RecordingMapWindow window;
    RecordingHost host;
    int area_shown = -1;
    ContinueOutcome outcome = ContinueOutcome::stays_open;
};

TEST_F(MapBattleClick, APressOnTheBattleAreaOpensItsBattleAndTheMapShowsTheEnd)
{
    map_press(window, MAP_BUTTON_LEFT, 60 + (kLorraine % 30) * 120, 60 + (kLorraine / 30) * 120 + 40);
    EXPECT_EQ(area_shown, kLorraine);
    EXPECT_EQ(host.count("battle window " + std::to_string(kLorraine) + " 0"), 1);
    EXPECT_EQ(outcome, ContinueOutcome::closes);
    EXPECT_FALSE(battles[kLorraine][0].in_use()) << "the battle was concluded";
    EXPECT_EQ(ainfo[kLorraine].battle_pending, 0);
    EXPECT_GE(window.count("redraw"), 1);
}

}  // namespace
}  // namespace ardensk
