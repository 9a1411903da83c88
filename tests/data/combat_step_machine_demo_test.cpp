// The battle window's step machine driven click by click with the demo's
// combat tables: a field battle between two humans over a day of three
// rounds and a second day with fresh dice, the machine's transitions, and a
// garrison attack's round, fought without chits.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "built_scenario.h"
#include "combat/battle_files.h"
#include "combat/battle_loss_allocation.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_setup.h"
#include "combat/battle_window_view.h"
#include "combat/battle_window_steps.h"
#include "combat/combat_step_machine.h"
#include "combat/combat_step_parts.h"
#include "games/player_record.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/session/systems_test_log.h"
#include "model/tables/rules_table_record.h"
#include "model/tables/table_project_file.h"
#include "model/util/version.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/battle_days.h"
#include "support/combat_fixture.h"
#include "support/seat_keys_fixture.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

constexpr const char* kDemoTableProject = "wqmnw.tbl";

// Drives the window's steps through the globals the window itself uses, with the seam recording
// questions, messages and beeps in place of a screen.
class StepMachine : public CombatTest {
protected:
    ScriptedSeam seam;

    void SetUp() override
    {
        set_game_folder(test::built_game_folder());
        const std::string tables = (test::built_game_folder() / "Data" / "tables" / kDemoTableProject).string();
        ASSERT_EQ(read_tables_file(tables.c_str()), kRulesTableCount);
        ASSERT_EQ(load_program_texts(), "");
        // A yes to each question means that both sides fight on when a day ends undecided, which
        // is what leads to a second day.
        seam.default_answer = ANSWER_YES;
    }

    static void roll_day(int attacker_die, int defender_die) { set_day_dice(attacker_die, defender_die); }

    // Adds to the two armies the state an open window has: the selected area and slot point at the
    // battle in kField, slot 0, and the step is the attacker's choice of chit. Call it before any
    // click, as the clicks read these globals.
    BATTLE& armies()
    {
        BATTLE& b = field_armies();
        combat_block.start_morale[0] = 5.0f;
        combat_block.start_morale[1] = 3.5f;
        b.start_counts[0] = 2;
        b.start_counts[2] = 1;
        combat_block.days = 1;
        Edit_Area = kField;
        battle_slot = 0;
        combat_step = STEP_ATTACKER;
        return b;
    }

    // The side removes what it owes, as a player's casualty picks do.
    static void remove_losses(int side) { allocate_combat_losses(kField, 0, side); }

    // Clicks continue, each side paying after its step, until the step is
    // one of the day's chit steps or the battle is over.
    static void pay_and_continue_through_the_day()
    {
        // The limit of twenty clicks makes a machine that stops moving fail the test's next check
        // instead of running for ever.
        for (int clicks = 0; clicks < 20; ++clicks) {
            // The losses are removed before the click because a step with losses still owed
            // ignores it.
            if (combat_step == STEP_ATTACKER_DONE) remove_losses(0);
            if (combat_step == STEP_DEFENDER_DONE) remove_losses(1);
            press_continue_button(Edit_Area, battle_slot);
            // The comparison relies on the order of the step numbers: the pursuit steps and the
            // end of the battle come after the steps of a round.
            if (combat_step == STEP_ATTACKER || combat_step >= STEP_ATTACKER_PURSUIT) return;
        }
    }
};

TEST_F(StepMachine, AFieldBattleBetweenHumansRunsTwoDaysToItsConclusion)
{
    BATTLE& b = armies();
    roll_day(2, 4);

    // The waiting steps are checked with the machine's own call, which returns the step reached.
    // The button's call returns whether the window stays open, so after it the step is read from
    // the global.
    EXPECT_EQ(advance_combat_step(Edit_Area, battle_slot), STEP_ATTACKER) << "no attack chit chosen: the click does nothing";
    ASSERT_TRUE(select_battle_chit(Edit_Area, battle_slot, 0, ATTACK_CHIT_ASSAULT));
    EXPECT_EQ(press_continue_button(Edit_Area, battle_slot), ContinueOutcome::stays_open);
    EXPECT_EQ(combat_step, STEP_DEFENDER);
    EXPECT_EQ(advance_combat_step(Edit_Area, battle_slot), STEP_DEFENDER) << "no defence chit chosen";
    ASSERT_TRUE(select_battle_chit(Edit_Area, battle_slot, 1, DEFENSE_CHIT_DEFEND));
    press_continue_button(Edit_Area, battle_slot);
    EXPECT_EQ(combat_step, STEP_ATTACKER_DONE) << "the round is fought in the click that reaches step 4";
    EXPECT_EQ(b.round, 1);
    EXPECT_GT(combat_block.losses_owed[0], 0);
    EXPECT_EQ(advance_combat_step(Edit_Area, battle_slot), STEP_ATTACKER_DONE) << "losses owed: the step waits";

    // The attacker pays first and the defender second, each followed by a click. The second of
    // these clicks also fights round two, as the chits chosen for the day still hold.
    remove_losses(0);
    press_continue_button(Edit_Area, battle_slot);
    EXPECT_EQ(combat_step, STEP_DEFENDER_DONE);
    remove_losses(1);
    press_continue_button(Edit_Area, battle_slot);
    EXPECT_EQ(combat_step, STEP_ATTACKER_DONE) << "on through step 3 to the second round";
    EXPECT_EQ(b.round, 2);

    battle_dice.combat_die[0] = 99;  // shows the dice rolled again for the new day
    pay_and_continue_through_the_day();
    ASSERT_EQ(combat_step, STEP_ATTACKER) << "both sides fight on: a new day";
    EXPECT_EQ(b.day, 2);
    EXPECT_EQ(b.round, 0);
    EXPECT_EQ(seam.questions.size(), 2u) << "each side was asked whether it fights on";
    EXPECT_GE(battle_dice.combat_die[0], 1);
    EXPECT_LE(battle_dice.combat_die[0], 6);
    // The attacker's morale was set to 5.0, and the new day costs 0.5.
    EXPECT_FLOAT_EQ(b.morale[0], 4.5f);
    EXPECT_EQ(selected_battle_chit(0), -1) << "the new day starts with empty chit lists";
    EXPECT_EQ(selected_battle_chit(1), -1);

    // The dice are fixed only now, because the start of the new day rolled them afresh and would
    // have replaced an earlier setting.
    roll_day(6, 1);
    select_battle_chit(Edit_Area, battle_slot, 0, ATTACK_CHIT_ASSAULT);
    press_continue_button(Edit_Area, battle_slot);
    select_battle_chit(Edit_Area, battle_slot, 1, DEFENSE_CHIT_DEFEND);
    press_continue_button(Edit_Area, battle_slot);
    pay_and_continue_through_the_day();
    ASSERT_EQ(b.undecided, 0);
    EXPECT_EQ(b.winner, kFrance);
    // The battle has a winner here, but the pursuit and the conclusion on the map are still to
    // come, so the window has to stay open.
    EXPECT_FALSE(battle_window_may_close());
    ContinueOutcome outcome = ContinueOutcome::stays_open;
    // Clicks through the pursuit to the end. Just the defender can owe pursuit losses, as the
    // attacker has won, and the limit of five stops a machine that never closes.
    for (int clicks = 0; clicks < 5 && outcome == ContinueOutcome::stays_open; ++clicks) {
        if (combat_step == STEP_DEFENDER_PURSUED) remove_losses(1);
        outcome = press_continue_button(Edit_Area, battle_slot);
    }
    ASSERT_EQ(outcome, ContinueOutcome::closes);
    EXPECT_EQ(combat_step, STEP_OVER);
    EXPECT_TRUE(battle_window_may_close());
    EXPECT_EQ(last_battle.winner, kFrance);
    EXPECT_FALSE(battles[kField][0].in_use()) << "concluded on the map";
    EXPECT_EQ(unit_info[12].area, kVienna) << "the beaten Austrians retreated";
}

TEST_F(StepMachine, APreparedFieldBattleOpensAtTheAttackersChitWithItsViewAndStartValues)
{
    BATTLE& b = armies();
    // The step is set to a late one on purpose, so that the set-up has to put it back to the
    // attacker's chit. The day is 2 to bring in the morale cost checked below.
    b.day = 2;
    combat_step = STEP_DEFENDER_DONE;
    setup_battle_screen(kField, 0);
    EXPECT_EQ(combat_step, STEP_ATTACKER);
    // The set-up must not add to a tally already made: counted twice, the French infantry would be
    // 36.
    EXPECT_EQ(b.tally[0][0][FACTOR_INFANTRY], 18) << "both French corps tallied once";
    EXPECT_EQ(b.tally[1][0][FACTOR_INFANTRY], 20);
    EXPECT_GT(combat_block.start_morale[0], 0.0f);
    EXPECT_FLOAT_EQ(b.morale[0], combat_block.start_morale[0] - 0.5f) << "a day after the first costs 0.5";

    const BattleWindowSetup view = battle_window_setup(kField, 0);
    EXPECT_EQ(view.layout, "wqmlcombat");
    EXPECT_EQ(view.form_tag, BATTLE_TYPE_FIELD);
    EXPECT_EQ(view.captions_file, ".\\Data\\programtext\\kvlcombatlabels5.txt");
    EXPECT_EQ(view.field_picture, ".\\Graphics\\ui\\windows\\ruralcombatfieldwqm.bmp");
    // The chit constants serve as indexes into these lists, so the size is asserted before the
    // entry is read.
    ASSERT_GT(view.attack_chits.size(), static_cast<size_t>(ATTACK_CHIT_ASSAULT));
    EXPECT_EQ(view.attack_chits[ATTACK_CHIT_ASSAULT], "Assault");
    ASSERT_GT(view.defense_chits.size(), static_cast<size_t>(DEFENSE_CHIT_DEFEND));
    EXPECT_EQ(view.defense_chits[DEFENSE_CHIT_DEFEND], "Defend");
}

TEST_F(StepMachine, SiegesAndNavalBattlesOpenAtTheirOwnSteps)
{
    // The opening step depends on the battle's type and, for a naval battle, on the attacker's
    // seat: a human attacker starts at his own step, while an email client or a computer attacker
    // starts at the defender's. A field battle opens with the attacker even when the computer
    // plays him.
    const struct {
        int type;
        int attacker_seat;
        int expected;
    } cases[] = {
        {BATTLE_TYPE_SIEGE, PLAYER_TYPE_HUMAN, STEP_SIEGE_START},
        {BATTLE_TYPE_TRIVIAL, PLAYER_TYPE_HUMAN, STEP_SIEGE_START},
        {BATTLE_TYPE_NAVAL, PLAYER_TYPE_HUMAN, STEP_ATTACKER},
        {BATTLE_TYPE_NAVAL, PLAYER_TYPE_EMAIL_CLIENT, STEP_DEFENDER},
        {BATTLE_TYPE_NAVAL, PLAYER_TYPE_MED_AI, STEP_DEFENDER},
        {BATTLE_TYPE_FIELD, PLAYER_TYPE_MED_AI, STEP_ATTACKER},
    };
    for (const auto& c : cases) {
        battle(c.type);
        player_info[kFrance].type = static_cast<std::int8_t>(c.attacker_seat);
        set_opening_combat_step(kField, 0);
        EXPECT_EQ(combat_step, c.expected) << "type " << c.type << " seat " << c.attacker_seat;
    }
}

TEST_F(StepMachine, AnEmailBattleBetweenHumansIsHandedOverWhenTheOtherSideIsToAct)
{
    armies();
    TempGameFolder folder;
    // The game folder changes only after the set-up has read the tables and texts from the built
    // one. From here on the battle file goes to the temporary folder and leaves the built data as
    // it was.
    set_game_folder(folder.path());
    game_state.play_mode = 3;
    game_state.current_nation = kFrance;
    player_info[kFrance].type = PLAYER_TYPE_EMAIL_HOST;
    player_info[kAustria].type = PLAYER_TYPE_EMAIL_CLIENT;
    give_every_seat_a_key();  // the hand-over is signed by France's seat
    select_battle_chit(Edit_Area, battle_slot, 0, ATTACK_CHIT_ASSAULT);
    // The click that hands the battle over still reports that the window stays open, so that the
    // message can be seen. The next click closes it.
    EXPECT_EQ(press_continue_button(Edit_Area, battle_slot), ContinueOutcome::stays_open);
    EXPECT_EQ(combat_step, STEP_HANDED_OVER) << "the defender's chit is chosen at the other machine";
    EXPECT_EQ(battle_file_exists(kField, 0, battles_folder()), 1);
    // Position 0 means the path begins with the temporary folder.
    EXPECT_EQ(battle_file_path(kField, 0, battles_folder()).find(folder.path().string()), 0u);
    EXPECT_EQ(seam.count_messages("PBEM Battle File Created And Ready!\nClick DONE To Exit"), 1);
    EXPECT_TRUE(battle_window_may_close());
    EXPECT_EQ(press_continue_button(Edit_Area, battle_slot), ContinueOutcome::closes) << "the next click closes the window";
    EXPECT_TRUE(battles[kField][0].in_use()) << "the battle waits for the other player";
}

TEST_F(StepMachine, TheWindowClosesOnlyOnceTheBattleIsOverOrHandedOver)
{
    armies();
    // Covers each step number up to the handed-over one. Closing is allowed from STEP_OVER on, so
    // a new step that must keep the window open needs a number below it.
    for (int step = 0; step <= STEP_HANDED_OVER; ++step) {
        combat_step = step;
        EXPECT_EQ(battle_window_may_close(), step >= STEP_OVER) << "step " << step;
    }
}

TEST_F(StepMachine, TheDevelopersQuickEndIsForADeveloperBuildOnly)
{
    armies();
    // The same test holds for both kinds of build: a developer build ends the battle at once, and
    // in another the call returns false and the step stays at the attacker's.
    EXPECT_EQ(developer_end_battle(Edit_Area, battle_slot), is_dev_build());
    EXPECT_EQ(combat_step, is_dev_build() ? STEP_OVER : STEP_ATTACKER);
}

// Waiting steps: what the click finds and the step it leaves.
TEST_F(StepMachine, WaitingStepsDoNotMove)
{
    const struct {
        int step;
        int owed_attacker;
        int owed_defender;
    } cases[] = {
        {STEP_ATTACKER, 0, 0},          // no attack chit
        {STEP_ATTACKER_DONE, 3, 0},     // attacker owes
        {STEP_DEFENDER_DONE, 0, 2},     // defender owes
        {STEP_ATTACKER_PURSUED, 1, 0},  // pursuit losses owed (with a beep)
        {STEP_DEFENDER_PURSUED, 0, 1},
    };
    armies();
    for (const auto& c : cases) {
        // The step and the debts are set directly, without a fight, so each case stands alone and
        // does not depend on where the one before it ended.
        combat_step = c.step;
        combat_block.losses_owed[0] = c.owed_attacker;
        combat_block.losses_owed[1] = c.owed_defender;
        EXPECT_EQ(advance_combat_step(Edit_Area, battle_slot), c.step) << "step " << c.step;
    }
    // The beeps add up over the whole loop. The two pursuit steps give one each, while the three
    // other waiting steps stay silent.
    EXPECT_EQ(seam.beeps, 2);
}

// Steps that pass on: where one click takes them.
TEST_F(StepMachine, PassingStepsMoveOn)
{
    const struct {
        int step;
        int winner_side;  // -1 none
        int expected;
    } cases[] = {
        {STEP_ATTACKER_PURSUIT, -1, STEP_OVER},  // the pursuit declined
        {STEP_DEFENDER_PURSUIT, -1, STEP_OVER},  // a human defender declines too
        {STEP_OVER, -1, STEP_OVER},
    };
    BATTLE& b = armies();
    for (const auto& c : cases) {
        // Each case sets its own starting step, so the result of one click does not carry into the
        // next case.
        combat_step = c.step;
        b.winner = c.winner_side == -1 ? kBattleNoWinner : battle_side_nation(b, c.winner_side);
        EXPECT_EQ(advance_combat_step(Edit_Area, battle_slot), c.expected) << "step " << c.step;
    }
}

TEST_F(StepMachine, AChitOutsideItsListIsRefused)
{
    armies();
    // The first call gives a chit past the end of the list and the second a side that does not
    // exist, as the sides are 0 and 1. Both return false and leave the selection at -1, none
    // chosen.
    EXPECT_FALSE(select_battle_chit(Edit_Area, battle_slot, 0, 99));
    EXPECT_FALSE(select_battle_chit(Edit_Area, battle_slot, 2, 0));
    EXPECT_EQ(selected_battle_chit(0), -1);
    EXPECT_TRUE(select_battle_chit(Edit_Area, battle_slot, 0, ATTACK_CHIT_ASSAULT));
    // An accepted chit is also stored in the combat block.
    EXPECT_EQ(combat_block.attack_chit, ATTACK_CHIT_ASSAULT);
}

// A garrison attack has no chits: its round looks up no chit's nation
// modifiers, and no lookup failure is shown.
TEST_F(StepMachine, AGarrisonAttacksRoundIsFoughtWithoutAChitLookup)
{
    BATTLE& b = armies();
    b.type = BATTLE_TYPE_GARRISON_ATTACK;
    // The value -1 means no chit on either side. The round is then fought directly from
    // STEP_ROUND, without the clicks that would ask for one.
    combat_block.attack_chit = combat_block.defense_chit = -1;
    roll_day(6, 1);
    combat_step = STEP_ROUND;
    fight_round_step(kField, 0);
    // A failed lookup would show a message naming the query, so no message may contain that name.
    for (const auto& shown : seam.messages)
        EXPECT_EQ(shown.text.find("tb_wqm_get_nation_combat_mod"), std::string::npos) << shown.text;
    // Without this check the test would also pass if the step did nothing and so showed no
    // message.
    EXPECT_EQ(b.round, 1) << "the round was fought";
}


// The day's second round with the attacker's outflank chosen and not yet
// made, the systems-test switch on (a developer build reads it, so elsewhere
// nothing is counted).
class OutflankRound : public StepMachine {
protected:
    void SetUp() override
    {
        // The tables and texts have to be loaded before the battle is prepared, so the base set-up
        // runs first.
        StepMachine::SetUp();
        // Made here and not as a plain member, which would exist before the base set-up points the
        // game at the built folder.
        folder = std::make_unique<TempGameFolder>();
        game_context.end_of_phase.systems_test_switch = 1;
        BATTLE& b = armies();
        roll_day(6, 1);
        // One round counts as fought, so the next is the second. The attacker has chosen to
        // outflank, but his outflankers have not arrived.
        b.round = 1;
        combat_block.outflank_chosen[0] = 1;
        combat_block.outflank_made[0] = 0;
        combat_step = STEP_ROUND;
    }

    static int counted(int event) { return systems_test.counts[event]; }
    // The count expected for an event that happened once: 1 in a developer build, and 0 elsewhere
    // because the switch is not read there.
    static int when_read() { return is_dev_build() ? 1 : 0; }

    std::unique_ptr<TempGameFolder> folder;  // the systems-test file is written here
};

TEST_F(OutflankRound, ArrivingOutflankersShowTheirLabelLineAndCountTheEvent)
{
    combat_block.attack_chit = ATTACK_CHIT_OUTFLANK;
    combat_block.defense_chit = DEFENSE_CHIT_DEFEND;
    // A low die with a strategic value of 4 brings the outflankers in. The next test uses a 6 with
    // a value of 0, and they fail to arrive.
    battle_dice.outflank_die[0] = 1;
    battles[kField][0].strategic[0] = 4;
    fight_round_step(kField, 0);
    EXPECT_EQ(combat_block.outflank_made[0], 1);
    EXPECT_EQ(counted(SYSTEMS_TEST_OUTFLANK), when_read());
    const BattleStepView view = show_combat_step_view(kField, 0, combat_step, {});
    // An empty label text would make the next comparison pass without showing anything, so it is
    // ruled out first.
    ASSERT_FALSE(label_text(111).empty());
    EXPECT_EQ(view.side_labels[0], label_text(111));
    EXPECT_EQ(view.side_labels[1], "");
    // Building the view uses up the label, so a second view of the same step has none. Code that
    // needs the label must keep it from the first call.
    EXPECT_EQ(show_combat_step_view(kField, 0, combat_step, {}).side_labels[0], "") << "shown once";
}

TEST_F(OutflankRound, AWithdrawalWhenTheOutflankersFailCountsTheEvent)
{
    combat_block.attack_chit = ATTACK_CHIT_PROBE;
    combat_block.defense_chit = DEFENSE_CHIT_WITHDRAW;
    battle_dice.outflank_die[0] = 6;
    battles[kField][0].strategic[0] = 0;
    // The withdrawal ends the battle within the round step itself, so it returns STEP_OVER and not
    // the attacker's step for paying losses.
    EXPECT_EQ(fight_round_step(kField, 0), STEP_OVER);
    EXPECT_EQ(counted(SYSTEMS_TEST_WITHDRAW), when_read());
    // Outflankers who fail to arrive are not counted as an outflank event and leave no label to
    // show.
    EXPECT_EQ(counted(SYSTEMS_TEST_OUTFLANK), 0);
    EXPECT_EQ(show_combat_step_view(kField, 0, combat_step, {}).side_labels[0], "");
}

}  // namespace
}  // namespace ardensk
