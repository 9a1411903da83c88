// The land combat's battle buttons of the map window in a hot-seat game on
// the demo data, the program offscreen: with a British corps in Paris's
// opposing field box after France's land movement, the player presses
// "Fight The Next Battle" or, for Britain besieging Paris, "Assault The
// Besieged City" where the map draws it, and the battle window opens over
// the map; played to its end, it closes and the battle is concluded.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "battle_window_player.h"
#include "combat/battle_lists.h"
#include "combat/forms/battle_window.h"
#include "demo_land_move_fixture.h"
#include "model/context/game_context.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/gui/controls.h"
#include "rules/areas/area_placement.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kParis = test::kDemoParis;

// Presses the phase button and plays the battles it opens; the moves made
// in battle windows, the first window's battle Paris's.
int press_and_play_battles(gui::SpeedButton* button, test::BattleWindowPlayer& player)
{
    bool first = true;
    return test::press_and_play_battles(button, player, [&first](Tcombatscr&) {
        if (first) {
            EXPECT_EQ(Edit_Area, kParis) << "the battle is Paris's";
        }
        first = false;
    });
}

class DemoBattleButtons : public test::FrenchLandMoveTest {
protected:
    void SetUp() override
    {
        test::FrenchLandMoveTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(test::british_corps_faces_paris());
    }

    // The land combat's phase button of that action, shown on the map.
    gui::SpeedButton* phase_button(const std::string& action)
    {
        show_map();
        gui::SpeedButton* button = phase_button_of(action);
        EXPECT_TRUE(button != nullptr && button->isVisible()) << "the land combat's button " << action << " is shown";
        return button;
    }
};

TEST_F(DemoBattleButtons, ThePressOnTheNextBattleButtonOpensTheBattleWindowOverTheMap)
{
    gui::SpeedButton* button = phase_button("nextbattle");
    ASSERT_NE(button, nullptr);

    test::BattleWindowPlayer player;
    EXPECT_GT(press_and_play_battles(button, player), 0) << "the battle window opened";
    EXPECT_TRUE(player.closed) << "the battle was played to its end and the window closed";
    EXPECT_FALSE(battles[kParis][0].in_use()) << "the battle was concluded";
    EXPECT_EQ(ainfo[kParis].battle_pending, 0);
}

// Britain's corps besieges Paris, France's corps gone into the city: with
// a 6 on the assault die against unfortified walls they give way, and the assault
// is fought in the battle window.
TEST_F(DemoBattleButtons, ThePressOnTheAssaultButtonOpensTheBattleWindowForTheBesiegedCity)
{
    const int corps = test::french_corps_in_paris();
    ASSERT_NE(corps, -1);
    ASSERT_GE(remove_from_area(kParis, unit_info[corps].slot, corps), 0);
    ASSERT_EQ(add_to_area(corps, kParis, AREALOC_CITY_FIRST), kPlacementDone);
    clear_all_battles();
    ainfo[kParis].battle_pending = 0;
    for (int unit : ainfo[kParis].loc_units[AREALOC_FIELD_OPPOSING])
        if (unit_info.used(unit)) unit_info[unit].battle_state = 1;  // engaged before the walls
    game_state.current_nation = test::kDemoBritain;
    ainfo[kParis].fort = 0;
    script_dice({5});  // the assault die a 6
    Edit_Area = kParis;  // the besieged city selected on the map
    gui::SpeedButton* button = phase_button("assaultcity");
    ASSERT_NE(button, nullptr);

    test::BattleWindowPlayer player;
    EXPECT_GT(press_and_play_battles(button, player), 0) << "the battle window opened";
    EXPECT_TRUE(player.closed) << "the assault was played to its end and the window closed; status: "
                               << game_context.headlines.status.text;
    EXPECT_FALSE(battles[kParis][0].in_use()) << "the assault was concluded";
    EXPECT_EQ(ainfo[kParis].siege_battle_done, 1);
}

}  // namespace
}  // namespace ardensk
