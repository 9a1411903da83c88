// The layout check over the windows made for one use, opened as a player
// opens them in a hot-seat game on the demo data: the battle window at every
// step and the external combat dialog by the next-battle button, the
// standing orders dialog, and the map window with a corps selected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>
#include <set>
#include <string>

#include "battle_window_player.h"
#include "combat/forms/battle_window.h"
#include "combat/forms/external_combat_form.h"
#include "demo_hot_seat.h"
#include "demo_land_move_fixture.h"
#include "dialogs/option_record.h"
#include "layout_expectation.h"
#include "model/queries/battle_records.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "platform/gui/controls.h"
#include "ui/forms/map_form.h"
#include "ui/forms/standing_orders_form.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

using test::expect_no_layout_faults;

using PerUseLayout = test::FrenchLandMoveTest;

// Each step the battle window shows is checked once, as it first comes,
// and the battle is played on through the window to its end.
TEST_F(PerUseLayout, TheBattleWindowHasNoLayoutFaultsAtAnyStepOfADemoBattle)
{
    ASSERT_TRUE(test::british_corps_faces_paris());
    show_map();
    gui::SpeedButton* next_battle = phase_button_of("nextbattle");
    ASSERT_NE(next_battle, nullptr) << "the land combat has a next-battle button";

    test::BattleWindowPlayer player;
    std::set<int> steps_checked;
    test::press_and_play_battles(next_battle, player, [&steps_checked](Tcombatscr& window) {
        if (!steps_checked.insert(combat_step).second) return;
        expect_no_layout_faults(window, "battle_window_step" + std::to_string(combat_step));
        test::expect_readable_texts(window, "battle_window_step" + std::to_string(combat_step));
    });
    EXPECT_TRUE(player.closed) << "the battle was played to its end";
    EXPECT_TRUE(steps_checked.count(0) != 0) << "the window showed the attacker's chit choice";
}

// The game option that hands battles to an outside combat program, switched
// on (in a free entry where the game's options lack it).
void hand_battles_to_an_outside_program()
{
    int index = find_option("Third Party Combat System");
    if (index == -1) {
        index = find_free_option_slot();
        ASSERT_NE(index, -1);
        OPTION& option = option_table[index];
        option = OPTION{};
        option.slot = index;
        std::snprintf(option.text, sizeof option.text, "%s", "GThird Party Combat System");
        option.kind = OPTION_KIND_SWITCH;
    }
    option_table[index].on = 1;
}

// With battles handed to an outside combat program, the next-battle button
// first asks what to do with the battle: the external combat dialog.
TEST_F(PerUseLayout, TheExternalCombatDialogHasNoLayoutFaults)
{
    ASSERT_TRUE(test::british_corps_faces_paris());
    hand_battles_to_an_outside_program();
    ASSERT_TRUE(is_third_party_combat_on());
    show_map();
    gui::SpeedButton* next_battle = phase_button_of("nextbattle");
    ASSERT_NE(next_battle, nullptr) << "the land combat has a next-battle button";
    bool seen = false;
    test::when_modal_opens([&] {
        auto* dialog = dynamic_cast<Texternalcombat*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the external combat dialog is the modal window";
        seen = true;
        EXPECT_TRUE(dialog->Button1->isEnabled()) << "no battle file is there yet";
        expect_no_layout_faults(*dialog, "external_combat_dialog");
        test::expect_readable_texts(*dialog, "external_combat_dialog");
        EXPECT_TRUE(test::click(dialog->Button4));
    });
    ASSERT_TRUE(test::click(next_battle));
    EXPECT_TRUE(seen);
}

TEST_F(PerUseLayout, TheStandingOrdersDialogHasNoLayoutFaults)
{
    show_map();
    gui::SpeedButton* orders = phase_button_of("unitorders");
    ASSERT_NE(orders, nullptr) << "the land movement has an orders button";
    ASSERT_NE(test::press_french_corps_in_paris(map), -1);
    bool seen = false;
    test::when_modal_opens([&] {
        auto* dialog = dynamic_cast<Tgendlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the standing orders dialog is the modal window";
        seen = true;
        expect_no_layout_faults(*dialog, "standing_orders_dialog");
        test::expect_readable_texts(*dialog, "standing_orders_dialog");
        EXPECT_TRUE(test::click(dialog->SpeedButton2));
    });
    ASSERT_TRUE(test::click(orders));
    EXPECT_TRUE(seen);
}

// The dialog in its widest form, with its three lists: a French fleet's
// interception orders in France's naval movement, opened by that phase's
// orders button for the fleet clicked on the map.
TEST(PerUseLayoutAtSea, TheFleetsStandingOrdersDialogHasNoLayoutFaults)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    program.seam.default_answer = ANSWER_YES;
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_hot_seat([&map](int slot) { return map.load_scenario(slot); },
                                     {test::kDemoFrance, test::kDemoBritain}));
    ASSERT_TRUE(test::play_to_french_phase(PHASE_NAVAL_MOVE));
    map.show_running_game();
    QApplication::processEvents();
    int fleet = -1;
    for (int unit : unit_info.used_indices())
        if (fleet == -1 && unit_info[unit].nation == test::kDemoFrance && unit_is_kind(unit, UNIT_KIND_FLEET) &&
            ainfo.used(unit_info[unit].area) && unit_info[unit].slot >= 0)
            fleet = unit;
    ASSERT_NE(fleet, -1) << "France has a fleet on the map";
    gui::SpeedButton* orders = test::phase_button_of(map, "unitorders");
    ASSERT_NE(orders, nullptr) << "the naval movement has an orders button";
    ASSERT_TRUE(test::click_counter(map, fleet));
    ASSERT_EQ(unit_selected, fleet);
    bool seen = false;
    test::when_modal_opens([&] {
        auto* dialog = dynamic_cast<Tgendlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the standing orders dialog is the modal window";
        seen = true;
        for (QListWidget* list : dialog->list) EXPECT_TRUE(list->isVisible()) << "a fleet's orders fill three lists";
        expect_no_layout_faults(*dialog, "fleet_orders_dialog");
        test::expect_readable_texts(*dialog, "fleet_orders_dialog");
        EXPECT_TRUE(test::click(dialog->SpeedButton2));
    });
    ASSERT_TRUE(test::click(orders));
    EXPECT_TRUE(seen);
}

// The unit panel's name line, its "Morale" and the leader's line under his
// picture, and the area panel's "Selected Area", fit their labels.
TEST_F(PerUseLayout, TheMapWindowWithACorpsAndItsLeaderSelectedHasNoLayoutFaults)
{
    show_map();
    const int corps = test::press_french_corps_in_paris(map);
    ASSERT_NE(corps, -1);
    ASSERT_EQ(unit_selected, corps);
    ASSERT_TRUE(map.unit_panel->isVisible());
    ASSERT_TRUE(map.area_panel->isVisible());
    EXPECT_TRUE(map.named<gui::Label>("Label96")->isVisible()) << "the corps has a leader";
    expect_no_layout_faults(map, "map_french_corps_selected");
    test::expect_readable_texts(*map.unit_panel, "unit_panel");
    test::expect_readable_texts(*map.area_panel, "area_panel");
}

}  // namespace
}  // namespace ardensk
