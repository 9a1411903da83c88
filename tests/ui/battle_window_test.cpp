// The battle window on the demo game: a field battle at Paris set up from
// code, shown at its opening step, through a casualty pick and its undo by
// clicks, and at its end; screenshots go into the build folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "combat/battle_lists.h"
#include "combat/battle_picks.h"
#include "combat/battle_records.h"
#include "demo_hot_seat.h"
#include "demo_land_move.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "ui/forms/battle_window.h"
#include "ui/screen_layouts.h"
#include "ui_support.h"

namespace ardensk {
namespace {

class BattleWindow : public ContextTest {
protected:
    void SetUp() override
    {
        test::ensure_qt_application();
        ASSERT_TRUE(test::start_demo_hot_seat());
        ASSERT_NE(screen_find("wqmlcombat"), -1);
        reset_combat_state();
        BATTLE& b = battles[test::kDemoParis][0];
        empty_battle_record(b, false);
        b.in_use_flag = 1;
        b.undecided = 1;
        b.area = test::kDemoParis;
        b.attacker = test::kDemoBritain;
        b.defender = test::kDemoFrance;
        b.type = BATTLE_TYPE_FIELD;
        b.day = 1;
        screen_reset("wqmlcombat");
        int given[2] = {0, 0};
        for (int unit : unit_info.used_indices()) {
            const int nation = unit_info[unit].nation;
            const int side = nation == test::kDemoBritain ? 0 : nation == test::kDemoFrance ? 1 : -1;
            if (side == -1 || given[side] == 3 || !unit_is_kind(unit, UNIT_KIND_CORPS)) continue;
            b.units[side][unit] = 1;
            screen_add_unit(unit, "wqmlcombat", side == 0 ? "Aunits" : "Dunits");
            ++given[side];
        }
        ASSERT_GT(given[0], 0);
        ASSERT_GT(given[1], 0);
        for (int side = 0; side < 2; ++side) {
            b.morale[side] = 3.5f;
            combat_block.start_morale[side] = 3.5f;
        }
        tally_battle_side_factors(test::kDemoParis, 0);
        combat_step = 0;
    }

    std::vector<std::string> captions{"Attacker, Choose Your Chit", "Defender, Choose Your Chit", "", "", "", "", "",
                                      "", "", "", "", "", "", "", "The Battle Is Over", ""};
};

TEST_F(BattleWindow, OpensOnTheAttackersChitAndEndsWithTheResult)
{
    ScriptedSeam seam;
    Tcombatscr window;
    window.step_captions = captions;
    window.open_battle(test::kDemoParis, 0);
    window.show();
    EXPECT_FALSE(window.ComboBox1->isHidden());
    EXPECT_TRUE(window.ComboBox2->isHidden());
    EXPECT_FALSE(window.FormCloseQuery());
    EXPECT_FALSE(window.close()) << "the window stays open before the battle is over";
    EXPECT_TRUE(window.isVisible());
    test::save_screenshot(window.grab().toImage(), "battle_window_opening.png");

    // The attacker forms its outflanking group: a click picks a unit, a
    // double click sends it to the group and another brings it back.
    combat_step = 2;
    window.show_combat_step(2);
    {
        const SCREEN& layout = screens[active_screen];
        const int first = screen_control_index("Aunits");
        ASSERT_NE(first, -1);
        const int moving = layout.control_unit[0][first];
        window.CombatfieldMouseDown(1, layout.control_pos[first].x + 4, layout.control_pos[first].y + 4);
        ASSERT_EQ(combat_block.picked_unit, moving);
        window.CombatfieldDblClick();
        EXPECT_EQ(screen_find_unit_control(moving), "AOunits");
        EXPECT_NE(battles[test::kDemoParis][0].outflank_units[0][moving], -1);
        window.CombatfieldDblClick();
        EXPECT_EQ(screen_find_unit_control(moving), "Aunits");
        EXPECT_EQ(battles[test::kDemoParis][0].outflank_units[0][moving], -1);
        combat_block.picked_unit = -1;
    }

    // The attacker's loss step: a first click picks a unit, a second takes a
    // factor, a right click gives it back.
    combat_step = 5;
    combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    combat_block.losses_owed[0] = 2;
    combat_block.land_strength[0] = 20;
    window.show_combat_step(5);
    const SCREEN& s = screens[active_screen];
    const int control = screen_control_index("Aunits");
    ASSERT_NE(control, -1);
    const int unit = s.control_unit[0][control];
    ASSERT_NE(unit, -1);
    const int x = s.control_pos[control].x + 4;
    const int y = s.control_pos[control].y + 4;
    window.CombatfieldMouseDown(1, x, y);
    EXPECT_EQ(combat_block.picked_unit, unit);
    const int type = combat_block.loss_troop_type;
    ASSERT_NE(type, -1);
    const int before = unit_current_factors(unit, type);
    window.CombatfieldMouseDown(1, x, y);
    EXPECT_EQ(unit_current_factors(unit, type), before - 1);
    EXPECT_EQ(combat_block.losses_owed[0], 1);
    window.CombatfieldMouseDown(2, x, y);
    EXPECT_EQ(unit_current_factors(unit, type), before);
    EXPECT_EQ(combat_block.losses_owed[0], 2);

    BATTLE& b = battles[test::kDemoParis][0];
    b.undecided = 0;
    b.winner = test::kDemoBritain;
    combat_step = 14;
    window.show_combat_step(14);
    EXPECT_TRUE(window.FormCloseQuery());
    EXPECT_TRUE(window.combatbutton[4]->isHidden());
    test::save_screenshot(window.grab().toImage(), "battle_window_end.png");
    EXPECT_TRUE(window.close());
}

}  // namespace
}  // namespace ardensk
