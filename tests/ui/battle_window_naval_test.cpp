// A naval battle on the demo game fought through the battle window: a
// French squadron of ships of the line meets British frigates, the British
// try to evade and fail, and having no heavy ships they are forced to
// retreat; the continue button concludes the battle on the map.
#include <gtest/gtest.h>

#include <QComboBox>

#include "battle_window_player.h"
#include "combat/battle_creation.h"
#include "combat/battle_lists.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/combat_step_machine.h"
#include "combat/forms/battle_window.h"
#include "combat/naval_evasion.h"
#include "demo_battle_fixture.h"
#include "demo_land_move.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/areas/area_placement.h"
#include "support/context_test.h"
#include "support/dice_seeds.h"
#include "ui_support.h"

namespace ardensk {
namespace {

// Takes the first fleet, in the order of used_indices, that stands in a used area, so callers may
// index ainfo with its area; -1 when the nation has none.
int first_fleet(int nation)
{
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == nation && unit_is_kind(unit, UNIT_KIND_FLEET) && ainfo.used(unit_info[unit].area))
            return unit;
    return -1;
}

// The fleet leaves its box for the first box of the sea area that takes it.
bool put_to_sea(int unit, int sea)
{
    // The fleet is off the map once this succeeds. If no box then takes it, the function returns
    // false with the fleet placed nowhere, so the caller has to stop, as SetUp does with its
    // ASSERT.
    if (remove_from_area(unit_info[unit].area, unit_info[unit].slot, unit) < 0) return false;
    for (int box = 0; box <= AREALOC_SEA_FLEET_LAST; ++box)
        if (box != AREALOC_MARKERS && add_to_area(unit, sea, box) == kPlacementDone) return true;
    return false;
}

// Sets the current factors and leaves the maximums alone. The factors are 8-bit, so the counts
// must stay within 127; transports are cleared so that the two counts given are the whole fleet.
void set_ships(int unit, int heavy, int light)
{
    unit_info[unit].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = static_cast<std::int8_t>(heavy);
    unit_info[unit].factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current] = static_cast<std::int8_t>(light);
    unit_info[unit].factors[FACTOR_TRANSPORTS][COUNTER::factor_current] = 0;
}

// Builds one naval battle in slot 0 of the sea where the demo keeps the British squadron. The
// order matters: both fleets are in the area, at war and in the naval phase, and old battles are
// cleared, before setup_battle is called.
class NavalBattleWindow : public test::DemoBattleTest {
protected:
    void SetUp() override
    {
        DemoBattleTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so this one must
        // check for it before using the game.
        if (HasFatalFailure()) return;
        french = first_fleet(test::kDemoFrance);
        british = first_fleet(test::kDemoBritain);
        ASSERT_NE(french, -1);
        ASSERT_NE(british, -1);
        sea = unit_info[british].area;
        ASSERT_NE(ainfo[sea].is_sea, 0) << "the British squadron is at sea";
        ASSERT_TRUE(put_to_sea(french, sea));
        set_ships(french, 7, 3);
        set_ships(british, 0, 4);
        // At sea the defense_chit field carries the evasion order; this value makes the British
        // try to slip away, which the messages of the first test depend on.
        unit_info[british].defense_chit = EVASION_ALWAYS;
        nation_info[test::kDemoFrance].relation[test::kDemoBritain] = RELATION_WAR;
        nation_info[test::kDemoBritain].relation[test::kDemoFrance] = RELATION_WAR;
        // A phase's index differs from its type, so the table is searched. With several naval
        // phases the last one stays; with none, the ASSERT below stops the test.
        for (int phase = 0; phase < kPhaseCount; ++phase)
            if (phase_defs[phase].type == PHASE_NAVAL_COMBAT) game_state.phase = phase;
        ASSERT_EQ(phase_defs[game_state.phase].type, PHASE_NAVAL_COMBAT);
        clear_all_battles();
        reset_combat_state();
        ASSERT_EQ(setup_battle(sea, test::kDemoFrance, test::kDemoBritain, BATTLE_TYPE_NAVAL), 1);
        // These globals name the battle for code that gets no arguments, including
        // BattleWindowPlayer, which looks up its battle through them.
        Edit_Area = sea;
        battle_slot = 0;
        setup_battle_screen(sea, 0);
        activate_battle_window(sea, 0);
    }

    int french = -1;
    int british = -1;
    int sea = -1;
};

TEST_F(NavalBattleWindow, AFailedEvasionLeavesTheFrigatesToRetreatAndTheBattleEndsOnTheMap)
{
    ScriptedSeam seam;
    ASSERT_EQ(combat_step, STEP_ATTACKER) << "two players: the attacker opens the naval battle";
    Tcombatscr window;
    window.open_battle(sea, 0);
    window.show();
    EXPECT_TRUE(window.ComboBox1->isHidden()) << "no chits at sea";
    EXPECT_FALSE(window.FormCloseQuery());
    // Evasion succeeds on 1 or 2, so a 5 fails. The seeding comes right before the play because
    // any roll made in between would use up the 5.
    test::seed_dice_where([] { return roll_d6() == 5; });

    test::BattleWindowPlayer player;
    player.play_to_end(window);
    EXPECT_TRUE(player.closed);
    EXPECT_EQ(player.steps, (std::vector<int>{STEP_ATTACKER}))
        << "the evasion, the retreat and the conclusion come with the first click";
    EXPECT_EQ(seam.count_messages("Great Britain Attempts To Evade France\n1d6 (1 Or 2 Succeeds) Roll:5 FAILED!"), 1);
    EXPECT_EQ(seam.count_messages("Great Britain Forced to Retreat From France"), 1);
    EXPECT_FALSE(battles[sea][0].in_use()) << "concluded on the map";
    EXPECT_NE(unit_info[british].area, sea) << "the frigates left the area";
    EXPECT_EQ(unit_info[french].area, sea);
}

TEST_F(NavalBattleWindow, AWinningFleetThatOwesNothingSwitchesItsPursuitOrderByADoubleClick)
{
    ScriptedSeam seam;
    BATTLE& b = battles[sea][0];
    // The end of a won battle is written straight into the record instead of being played: France
    // has won and side 0 owes no losses. This is done before the window opens, so the window
    // starts from that state.
    b.winner = test::kDemoFrance;
    combat_step = STEP_ATTACKER_DONE;
    combat_block.losses_owed[0] = 0;
    combat_block.land_strength[1] = 1;
    Tcombatscr window;
    window.open_battle(sea, 0);
    window.show();
    const int control = screen_control_index("Aunits");
    ASSERT_NE(control, -1);
    ASSERT_EQ(screens[active_screen].control_unit[0][control], french);
    int x = 0, y = 0;
    test::control_point(control, x, y);
    ASSERT_TRUE(test::press_field(window, x, y));
    ASSERT_EQ(combat_block.picked_unit, french);
    // The order is set to 0 after the press, so whatever the press did cannot shift the starting
    // value; the two double clicks then take it from 0 to 1 and back to 0.
    unit_info[french].attack_chit = 0;
    ASSERT_TRUE(test::double_click_field(window, x, y));
    EXPECT_EQ(unit_info[french].attack_chit, 1);
    EXPECT_EQ(seam.count_messages("Naval Pursuit Enabled"), 1);
    ASSERT_TRUE(test::double_click_field(window, x, y));
    EXPECT_EQ(unit_info[french].attack_chit, 0);
    EXPECT_EQ(seam.count_messages("Naval Pursuit Disabled"), 1);

    // The order stands at 0 here, so a double click that still switched it would show as 1.
    combat_step = STEP_DEFENDER_DONE;
    ASSERT_TRUE(test::double_click_field(window, x, y));
    EXPECT_EQ(unit_info[french].attack_chit, 0) << "not in the defender's step";
}

}  // namespace
}  // namespace ardensk
