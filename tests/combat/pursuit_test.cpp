/*
 * Pursues a beaten side after a land battle and checks each stage of the sum. The day, round,
 * morale loss and terrain give a pursuit class, the class and the modified die give a percentage,
 * and that share of the pursuer's cavalry becomes a loss the beaten side owes or is eliminated by.
 * The fixture sets up one battle at Ulm, and the tests change the battle record, the combat block
 * or the corps before calling. The last test drives the same pursuit through the combat step
 * machine, which also removes the units and captures the leaders.
 */
#include <gtest/gtest.h>

#include "combat/combat_step_machine.h"
#include "combat/pursuit.h"
#include "games/player_record.h"
#include "model/session/map_selection.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "theatre_fixture.h"

namespace ardensk {

namespace {

// France attacks as side 0 with 10 cavalry, and Austria defends as side 1 with 10 infantry. With
// 10 cavalry a percentage turns into a loss at a glance: 32 % is 3.2, a loss of 3.
class Pursuit : public TheatreTest {
protected:
    Pursuit()
    {
        pursuit_tables();
        corps(1, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, {.cavalry = 10});
        corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 10});
        battle_of(BATTLE_TYPE_FIELD, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1}, {2});
        combat_block.land_strength[0] = 10;
        combat_block.land_strength[1] = 10;
        // The pursuit die is read from here, not rolled, so each percentage below is fixed: 4 by
        // itself, 5 with a cavalry leader.
        battle_dice.pursuit_die[0] = 4;
    }

    BATTLE& b() { return battles[kUlm][0]; }

    // The beaten defender's morale loss of the day, all in its first round.
    void defender_loss(int day, float loss) { combat_block.day_morale_loss[day - 1][3] = loss; }
};

TEST_F(Pursuit, ClassFollowsTheDayRoundLossAndTerrain)
{
    struct Case {
        int day, round;
        float loss;
        int terrain;
        int expected;
    };
    // With a loss of 4.0 in round 3, clear ground gives class 5, marsh takes off two for 3, and
    // forest, desert and mountains take off one for 4. The last row starts from class 1, so marsh
    // would bring it to -1 and the floor holds it at 0.
    const Case cases[] = {
        {1, 1, 0.5f, TERRAIN_CLEAR, 0},    {1, 3, 0.5f, TERRAIN_CLEAR, 1},
        {1, 2, 2.5f, TERRAIN_CLEAR, 2},    {2, 1, 2.5f, TERRAIN_CLEAR, 3},  // a later day reads the third round
        {3, 0, 1.5f, TERRAIN_CLEAR, 2},    {1, 3, 4.0f, TERRAIN_CLEAR, 5},
        {1, 3, 4.0f, TERRAIN_MARSH, 3},    {1, 3, 4.0f, TERRAIN_FOREST, 4},
        {1, 3, 4.0f, TERRAIN_DESERT, 4},   {1, 3, 4.0f, TERRAIN_MOUNTAINS, 4},
        {1, 3, 12000.0f, TERRAIN_CLEAR, 1},  // in no range: the first row
        {1, 3, 0.5f, TERRAIN_MARSH, 0},      // never below 0
    };
    for (const Case& c : cases) {
        // defender_loss fills a single day's entry, so without this reset the loss of an earlier
        // case on another day would still be there.
        combat_block = COMBAT_BLOCK{};
        b().day = c.day;
        b().round = c.round;
        ainfo[kUlm].terrain = static_cast<std::int8_t>(c.terrain);
        defender_loss(c.day, c.loss);
        EXPECT_EQ(get_pursuit_class(kUlm, 0, 0), c.expected) << c.day << " " << c.round << " " << c.loss;
    }
}

TEST_F(Pursuit, FractionalRangeBoundsAreRoundedUp)
{
    RulesTableBuilder classes(0, "pursuitclass");
    // Each row label is two bounds run together, so "0.501.50" runs from 0.50 to 1.50. Rounded up,
    // that row covers 1 to 2. A loss of 0.7 lies inside the bounds as written, yet falls in the
    // first row once they are rounded.
    classes.rows({"0.000.50", "0.501.50", "1.502.50", "2.503.50", "3.509999"}).columns({"1", "2", "3"});
    // Every cell holds its own row number, so the class returned tells which row was matched,
    // whatever the column.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) classes.cell(r, c, std::to_string(r + 1).c_str());
    b().round = 3;
    defender_loss(1, 0.7f);  // 0 to 1 by the rounded-up bounds: the first row
    EXPECT_EQ(get_pursuit_class(kUlm, 0, 0), 1);
    defender_loss(1, 1.2f);  // 1 to 2: the second row
    EXPECT_EQ(get_pursuit_class(kUlm, 0, 0), 2);
}

// Marsh takes two off the class, so class 1 ends at the floor of 0. Class 0 has no effect and
// leaves no losses owed.
TEST_F(Pursuit, ClassOneInMarshIsNotEffective)
{
    b().round = 1;
    defender_loss(1, 1.5f);
    ainfo[kUlm].terrain = TERRAIN_MARSH;
    PursuitOutcome out;
    EXPECT_EQ(resolve_pursuit(kUlm, 0, 0, out), PURSUIT_NOT_EFFECTIVE);
    EXPECT_EQ(combat_block.losses_owed[1], 0);
}

TEST_F(Pursuit, EliminationWhenTheLossCoversWhatTheBeatenSideHas)
{
    // Class 2 at die 4: 32 % of 10 cavalry is a loss of 3.
    struct Case {
        TheatreTest::Land beaten;
        int result;
    };
    // One cavalry factor of loss is worth 3 infantry or 6 militia, so a loss of 3 covers 9
    // infantry or 18 militia. Guard counts as infantry does. In the mixed rows, 3 infantry, 6
    // militia and 1 cavalry need 1 + 1 + 1 = 3 and are eliminated, while a second cavalry factor
    // makes 4 and leaves the side owing losses.
    const Case cases[] = {
        {{.infantry = 6}, PURSUIT_ELIMINATED},
        {{.infantry = 9}, PURSUIT_ELIMINATED},  // a loss equal to the need eliminates
        {{.infantry = 10}, PURSUIT_LOSSES_OWED},
        {{.guard = 1, .infantry = 8}, PURSUIT_ELIMINATED},
        {{.militia = 13}, PURSUIT_ELIMINATED},
        {{.militia = 19}, PURSUIT_LOSSES_OWED},
        {{.infantry = 3, .militia = 6, .cavalry = 1}, PURSUIT_ELIMINATED},
        {{.infantry = 3, .militia = 6, .cavalry = 2}, PURSUIT_LOSSES_OWED},
    };
    for (const Case& c : cases) {
        corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, c.beaten);
        b().round = 2;
        defender_loss(1, 2.5f);
        PursuitOutcome out;
        EXPECT_EQ(resolve_pursuit(kUlm, 0, 0, out), c.result) << c.beaten.infantry << " " << c.beaten.militia;
        // The loss is recorded as owed even when it eliminates the side. Clearing it is left to
        // the step machine, as the last test shows.
        EXPECT_EQ(combat_block.losses_owed[1], 3);
        EXPECT_EQ(out.cavalry_loss, 3);
        EXPECT_EQ(out.infantry_loss, 9);
        EXPECT_EQ(out.militia_loss, 18);
        const std::int32_t* result = combat_block.pursuit_result;
        // The four numbers are the class, the die, the modifier and the percentage.
        EXPECT_EQ(std::vector<int>(result, result + 4), (std::vector<int>{2, 4, 0, 32}));
    }
}

TEST_F(Pursuit, CavalryLeaderAddsOneToTheDie)
{
    leader(3, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, 4, 3, 1);
    set_text(unit_info[3].type_code, "10001");
    // The fixture listed only corps 1 for side 0, so the leader has to be entered in the battle as
    // well as placed in the area.
    b().units[0][3] = 1;
    // The better die costs 4 cavalry, worth 12 infantry. The fixture's 10 would be eliminated, so
    // 15 are needed to see losses owed.
    corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 15});
    b().round = 2;
    defender_loss(1, 2.5f);
    EXPECT_EQ(side_cavalry_leader(kUlm, 0, 0), 3);
    PursuitOutcome out;
    EXPECT_EQ(resolve_pursuit(kUlm, 0, 0, out), PURSUIT_LOSSES_OWED);
    EXPECT_EQ(out.modifier, 1);
    EXPECT_EQ(out.percentage, 36);  // row "5", class 2
    EXPECT_EQ(out.cavalry_loss, 4);  // 3.6 rounds up
}

// The table alone gives class 0, which would have no effect. With the pursuit flag and the evasion
// both set the class is raised to 1, and 24 % of 10 cavalry is 2.4, too little to cover 10
// infantry.
TEST_F(Pursuit, FightingOnAgainstAWithdrawalPursuesAtClassOne)
{
    b().round = 1;
    defender_loss(1, 0.5f);  // class 0 by the table
    combat_block.pursuit_flag[0] = 1;
    combat_block.evaded = 1;
    PursuitOutcome out;
    EXPECT_EQ(resolve_pursuit(kUlm, 0, 0, out), PURSUIT_LOSSES_OWED);
    EXPECT_EQ(out.pursuit_class, 1);
    EXPECT_EQ(out.percentage, 24);
}

TEST_F(Pursuit, MissingTableOrGarrisonAttackFails)
{
    PursuitOutcome out;
    b().type = BATTLE_TYPE_GARRISON_ATTACK;
    EXPECT_EQ(resolve_pursuit(kUlm, 0, 0, out), PURSUIT_FAILED);
    b().type = BATTLE_TYPE_FIELD;
    rules_tables[0].clear();
    EXPECT_EQ(resolve_pursuit(kUlm, 0, 0, out), PURSUIT_FAILED);
    EXPECT_EQ(get_pursuit_class(kUlm, 0, 0), -1);
    // One message comes from resolve_pursuit and one from the direct class lookup. The garrison
    // attack was turned down while the table was still there and reported nothing.
    EXPECT_EQ(seam.count_messages("Could Not Find Table In tb_wqm_get_tables"), 2);
    EXPECT_EQ(resolve_pursuit(kUlm, 1, 0, out), PURSUIT_FAILED);
    EXPECT_EQ(resolve_pursuit(kUlm, 0, 2, out), PURSUIT_FAILED);
}

// Each step spoils one condition and then restores it, so every 0 has a single cause: no winner,
// no morale left, a siege, or no strength left on the beaten side. The order matters, since each
// check relies on the repairs before it.
TEST_F(Pursuit, WhoMayPursue)
{
    b().round = 3;
    defender_loss(1, 0.5f);
    EXPECT_EQ(pursuit_allowed(kUlm, 0, 0), 0);  // undecided, nobody withdrew
    b().winner = MAJOR_FRANCE;
    EXPECT_EQ(pursuit_allowed(kUlm, 0, 0), 1);
    EXPECT_EQ(pursuit_allowed(kUlm, 0, 1), 0);  // the beaten side has no cavalry and did not win
    b().morale[0] = 0.0f;
    EXPECT_EQ(pursuit_allowed(kUlm, 0, 0), 0);
    b().morale[0] = 2.0f;
    b().type = BATTLE_TYPE_SIEGE;
    EXPECT_EQ(pursuit_allowed(kUlm, 0, 0), 0);
    b().type = BATTLE_TYPE_FIELD;
    combat_block.land_strength[1] = 0;
    EXPECT_EQ(pursuit_allowed(kUlm, 0, 0), 0);
    combat_block.land_strength[1] = 5;
    // Undecided, the defender withdrew at the day's end while the attacker fought on.
    b().winner = kBattleNoWinner;
    combat_block.evaded = 1;
    combat_block.pursuit_flag[0] = 1;
    EXPECT_EQ(pursuit_allowed(kUlm, 0, 0), 1);
    unit_info[1].factors[FACTOR_CAVALRY][COUNTER::factor_current] = 0;
    // The counter was changed by hand, so the side's factor sums must be tallied again before they
    // show that the cavalry is gone.
    tally_battle_side_factors(kUlm, 0);
    EXPECT_EQ(pursuit_allowed(kUlm, 0, 0), 0);
}

TEST_F(Pursuit, AComputerAttackerEliminatingAHumanDefenderTakesItsUnitsAndLeaders)
{
    corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 6});
    leader(3, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, 3, 2, 1);
    b().units[1][3] = 2;
    computer_seat(MAJOR_FRANCE);
    b().round = 2;
    defender_loss(1, 2.5f);  // class 2: a loss of 3 covers the 6 infantry
    b().undecided = 0;
    b().winner = MAJOR_FRANCE;
    Edit_Area = kUlm;
    battle_slot = 0;
    // The machine is entered just before the defender is pursued. One advance carries out the
    // whole pursuit without input from a player, and the next ends the combat.
    combat_step = STEP_DEFENDER_DONE;

    EXPECT_EQ(advance_combat_step(Edit_Area, battle_slot), STEP_DEFENDER_PURSUED);
    EXPECT_EQ(unit_info[2].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[2].factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
    EXPECT_EQ(unit_info[3].area, LOCATION_CAPTURED);
    EXPECT_EQ(unit_info[3].slot, MAJOR_FRANCE);
    EXPECT_EQ(combat_block.losses_owed[1], 0) << "nothing is left to pay the pursuit with";
    EXPECT_EQ(seam.count_messages("France Pursuit Totally Eliminated Austria Forces!"), 1);
    EXPECT_EQ(advance_combat_step(Edit_Area, battle_slot), STEP_OVER);
}

}  // namespace

}  // namespace ardensk
