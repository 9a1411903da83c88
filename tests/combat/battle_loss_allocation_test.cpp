// The losses a battle side owes, taken from its units: militia first and one
// factor at a time, pursuit losses in blocks, the cavalry held back while
// foot stands in the field, the bound on the passes, a pursued side wiped
// out, the outflank group the computer forms, and the loss table's text.
#include <gtest/gtest.h>

#include <string>

#include "ai/answers/ai_combat_groups.h"
#include "combat/battle_loss_allocation.h"
#include "model/layout/record_layout.h"
#include "model/queries/battle_record_sides.h"
#include "model/session/program_texts.h"
#include "model/session/screen_layouts.h"
#include "support/combat_fixture.h"

namespace ardensk {
namespace {

// Checks the loss allocators by building corps through the fixture, writing a debt into
// combat_block.losses_owed, running a call and reading back what is left. The counters, the battle
// record b and combat_block are shared state, so the corps must exist and the debt must be set
// before the call. The round decides the size of a loss: single factors in round 1, whole blocks
// in round 4. The later tests work through a screen, where the name of a unit's control tells
// whether it stands in the main or the outflank list.
class BattleLossAllocation : public CombatTest {
protected:
    BattleLossAllocation()
    {
        b = &battle(BATTLE_TYPE_FIELD);
        b->round = 1;
    }

    static int factors(int unit, int type) { return unit_info[unit].factors[type][COUNTER::factor_current]; }
    static void owe(int side, int losses) { combat_block.losses_owed[side] = losses; }

    // The land battle layout with `controls` controls of each main list and
    // of each outflank list, shown by the battle window.
    static SCREEN& land_layout(int controls)
    {
        // Control indices run list by list: with 4 controls each, Aunits takes 0 to 3, AOunits 4
        // to 7, Dunits 8 to 11 and DOunits 12 to 15.
        SCREEN& screen = screens[5];
        clear_record(screen);
        set_text(screen.name, "wqmlcombat");
        for (auto& layer : screen.control_unit)
            for (std::int32_t& unit : layer) unit = -1;
        const char* names[] = {"Aunits", "AOunits", "Dunits", "DOunits"};
        for (int list = 0; list < 4; ++list)
            for (int c = 0; c < controls; ++c) set_text(screen.control_name[list * controls + c], names[list]);
        // The selection goes by name, so it follows the naming above, and battle_screen must hold
        // the index of the same screen.
        screen_select("wqmlcombat");
        game_context.combat.battle_screen = 5;
        return screen;
    }

    BATTLE* b = nullptr;
};

TEST_F(BattleLossAllocation, MilitiaGoOneByOneBeforeTheInfantry)
{
    const int corps10 = corps(10, kFrance, 0, {{FACTOR_MILITIA, 3}, {FACTOR_INFANTRY, 5}});
    // The 3 militia pay first and the fourth loss falls on the infantry, 5 to 4.
    owe(0, 4);
    allocate_combat_losses(kField, 0, 0);
    EXPECT_EQ(factors(corps10, FACTOR_MILITIA), 0);
    EXPECT_EQ(factors(corps10, FACTOR_INFANTRY), 4);
    EXPECT_EQ(combat_block.losses_owed[0], 0);
    EXPECT_EQ(combat_block.day_casualties[0][0][0][FACTOR_MILITIA], 3);
    EXPECT_EQ(combat_block.day_casualties[0][0][0][FACTOR_INFANTRY], 1);
    EXPECT_EQ(b->tally[0][0][FACTOR_INFANTRY], 4) << "the battle is tallied again";
}

// With round 1 the two losses land in entry 1 of the third index; entry 0, where
// allocate_combat_losses books in the same round, has to stay empty.
TEST_F(BattleLossAllocation, TheComputersRoundEntersItsLossesForTheCurrentRound)
{
    const int corps10 = corps(10, kFrance, 0, {{FACTOR_INFANTRY, 5}});
    owe(0, 2);
    allocate_round_losses(kField, 0, 0);
    EXPECT_EQ(factors(corps10, FACTOR_INFANTRY), 3);
    EXPECT_EQ(combat_block.day_casualties[0][0][1][FACTOR_INFANTRY], 2);
    EXPECT_EQ(combat_block.day_casualties[0][0][0][FACTOR_INFANTRY], 0);
}

TEST_F(BattleLossAllocation, APursuitBlockOfMilitiaLeavesTheRestToTheNextTroopType)
{
    b->round = 4;
    const int corps10 = corps(10, kFrance, 0, {{FACTOR_MILITIA, 11}, {FACTOR_INFANTRY, 3}});
    // A debt of 2 means two blocks here, 9 factors in all: the 5 militia left after the first
    // block are too few for another 6, so the second comes from the infantry.
    owe(0, 2);
    allocate_combat_losses(kField, 0, 0);
    EXPECT_EQ(factors(corps10, FACTOR_MILITIA), 5) << "one block of 6";
    EXPECT_EQ(factors(corps10, FACTOR_INFANTRY), 0) << "then one block of 3";
    EXPECT_EQ(combat_block.side_eliminated_factors[0][FACTOR_MILITIA], 6);
    EXPECT_EQ(combat_block.side_eliminated_factors[0][FACTOR_INFANTRY], 3);
}

TEST_F(BattleLossAllocation, CavalryStandsBackWhileFootHoldsTheFieldUnlessACavalryLossIsDue)
{
    const int horse = corps(10, kFrance, 0, {{FACTOR_CAVALRY, 4}});
    // Side -1 leaves the corps off both sides, yet its infantry is enough to hold the cavalry
    // back.
    corps(11, kFrance, -1, {{FACTOR_INFANTRY, 2}});  // in the field, not in the battle
    owe(0, 3);
    allocate_combat_losses(kField, 0, 0);
    EXPECT_EQ(factors(horse, FACTOR_CAVALRY), 4);
    EXPECT_EQ(combat_block.losses_owed[0], 0) << "what nobody may take is dropped when the passes run out";

    owe(0, 3);
    // The due loss opens the cavalry for a single factor and is then cleared; the other two losses
    // meet the same bar as before, hence 3 left and not 1.
    combat_block.cavalry_loss_due[0] = 1;
    allocate_combat_losses(kField, 0, 0);
    EXPECT_EQ(factors(horse, FACTOR_CAVALRY), 3);
    EXPECT_EQ(combat_block.cavalry_loss_due[0], 0);
}

TEST_F(BattleLossAllocation, LossesBeyondWhatTheSideHoldsEndWithTheSideEmpty)
{
    const int corps10 = corps(10, kFrance, 0, {{FACTOR_INFANTRY, 2}, {FACTOR_ARTILLERY, 1}});
    owe(0, 40);
    allocate_combat_losses(kField, 0, 0);
    EXPECT_EQ(factors(corps10, FACTOR_INFANTRY), 0);
    EXPECT_EQ(factors(corps10, FACTOR_ARTILLERY), 0);
    EXPECT_EQ(combat_block.losses_owed[0], 0);
}

TEST_F(BattleLossAllocation, AustrianLossesAfterTheDueCavalryStillFallOnItsInfantry)
{
    const int corps12 = corps(12, kAustria, 1, {{FACTOR_INFANTRY, 12}, {FACTOR_CAVALRY, 4}});
    // One of the three losses settles the due cavalry factor, 4 to 3, and the other two take the
    // infantry from 12 to 10.
    owe(1, 3);
    combat_block.cavalry_loss_due[1] = 1;
    allocate_combat_losses(kField, 0, 1);
    EXPECT_EQ(factors(corps12, FACTOR_CAVALRY), 3);
    EXPECT_EQ(factors(corps12, FACTOR_INFANTRY), 10);
}

TEST_F(BattleLossAllocation, PursuitLossesNoUnitHoldsABlockForStayOwed)
{
    // Each strength falls short of a block, such as 5 militia against 6 and 2 infantry against 3,
    // and unlike allocate_combat_losses this call keeps the unpaid debt.
    const int corps10 = corps(10, kFrance, 0, {{FACTOR_MILITIA, 5}, {FACTOR_INFANTRY, 2}, {FACTOR_GUARD, 2}});
    owe(0, 2);
    allocate_pursuit_losses(kField, 0, 0);
    EXPECT_EQ(combat_block.losses_owed[0], 2);
    EXPECT_EQ(factors(corps10, FACTOR_MILITIA), 5);
    EXPECT_EQ(factors(corps10, FACTOR_INFANTRY), 2);
    EXPECT_EQ(factors(corps10, FACTOR_GUARD), 2);

    combat_step = 9;
    allocate_pursuit_losses_by_state(kField, 0, 0);
    EXPECT_EQ(combat_block.losses_owed[0], 2);
    EXPECT_EQ(combat_step, 9) << "the window waits while losses are owed";
}

TEST_F(BattleLossAllocation, PursuitBlocksGoMilitiaInfantryGuardAndArtilleryThenCavalry)
{
    const int corps10 = corps(10, kFrance, 0,
                              {{FACTOR_MILITIA, 7}, {FACTOR_INFANTRY, 3}, {FACTOR_ARTILLERY, 3}, {FACTOR_CAVALRY, 2}});
    // Four losses remove 13 factors: 6 militia, 3 infantry, 3 artillery and 1 cavalry, since a
    // cavalry block is a single factor.
    owe(0, 4);
    combat_step = 9;
    const int strength = allocate_pursuit_losses_by_state(kField, 0, 0);
    EXPECT_EQ(factors(corps10, FACTOR_MILITIA), 1);
    EXPECT_EQ(factors(corps10, FACTOR_INFANTRY), 0);
    EXPECT_EQ(factors(corps10, FACTOR_ARTILLERY), 0);
    EXPECT_EQ(factors(corps10, FACTOR_CAVALRY), 1);
    EXPECT_EQ(combat_block.losses_owed[0], 0);
    EXPECT_EQ(combat_step, 5) << "the pursuit removal is over";
    EXPECT_EQ(strength, 2);
}

TEST_F(BattleLossAllocation, APursuedSideWipedOutCountsEveryFactorAsAPursuitLoss)
{
    const int corps10 = corps(10, kFrance, 0, {{FACTOR_INFANTRY, 4}, {FACTOR_CAVALRY, 2}});
    // The debt does not limit this call: all 6 factors go although 3 are owed, and the debt is
    // cleared.
    owe(0, 3);
    eliminate_side_factors(kField, 0, 0);
    EXPECT_EQ(factors(corps10, FACTOR_INFANTRY), 0);
    EXPECT_EQ(combat_block.side_eliminated_factors[0][FACTOR_INFANTRY], 4);
    EXPECT_EQ(combat_block.side_eliminated_factors[0][FACTOR_CAVALRY], 2);
    EXPECT_EQ(combat_block.losses_owed[0], 0);
}

TEST_F(BattleLossAllocation, TheLossTextNamesTheNationAndEachTroopTypeLost)
{
    std::vector<std::string> labels(110);
    labels[109] = "Losses:";
    set_program_text_lines(TEXT_LABELS, labels);
    // The order has to follow the FACTOR_ numbering, because the letter after each count comes
    // from the name at that index.
    set_program_text_lines(TEXT_TROOP_TYPES, {"Guard", "Infantry", "Militia", "Cavalry", "Artillery", "Hvy Ship",
                                              "Lt Ship", "Xport"});
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 3}, {FACTOR_CAVALRY, 1}});
    clear_combat_loss_table();
    combat_block.combat_loss_table[FACTOR_INFANTRY] = 3;
    combat_block.combat_loss_table[FACTOR_CAVALRY] = 1;
    EXPECT_EQ(combat_loss_text(kFrance), "France Losses: 3I  1C  ");
    // The corps still holds its factors, so an empty list here shows that the text is built from
    // the table and not from the units.
    clear_combat_loss_table();
    EXPECT_EQ(combat_loss_text(kFrance), "France Losses: ");
}

struct ShiftCase {
    int units;
    int moved;
};

class OutflankShift : public BattleLossAllocation, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(OutflankShift, HalfTheMainListLessOneOutflanksAndAtLeastOne)
{
    const ShiftCase& c = GetParam();
    land_layout(10);
    for (int i = 0; i < c.units; ++i) {
        corps(10 + i, kFrance, 0, {{FACTOR_INFANTRY, 2}});
        screen_add_unit(10 + i, "wqmlcombat", "Aunits");
    }
    combat_shift_side_units(kField, 0, 0);
    EXPECT_EQ(screen_count_units("AOunits"), c.moved);
    EXPECT_EQ(screen_count_units("Aunits"), c.units - c.moved);
    if (c.moved > 0) {
        EXPECT_EQ(screen_find_unit_control(10), "AOunits") << "the first shown unit goes first";
        // The shift must change the battle record along with the window; -1 would mean unit 10 is
        // not listed there.
        EXPECT_NE(b->outflank_units[0][10], -1);
    }
    EXPECT_EQ(b->tally[0][1][FACTOR_INFANTRY], 2 * c.moved);
}

// Half less one gives 3 for 8 units, 2 for 6 and 1 for 4; for 2 it would give 0 and is raised to
// 1, while a lone unit stays.
INSTANTIATE_TEST_SUITE_P(MainListSizes, OutflankShift,
                         ::testing::Values(ShiftCase{1, 0}, ShiftCase{2, 1}, ShiftCase{4, 1}, ShiftCase{6, 2},
                                           ShiftCase{8, 3}));

TEST_F(BattleLossAllocation, AnOutflankingUnitFightsOnlyOnceItsOutflankIsMade)
{
    land_layout(4);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 2}});
    corps(11, kFrance, 0, {{FACTOR_INFANTRY, 2}});
    screen_add_unit(10, "wqmlcombat", "Aunits");
    screen_add_unit(11, "wqmlcombat", "AOunits");
    EXPECT_EQ(is_unit_in_battle_side(kField, 0, 0, 10), 1);
    EXPECT_EQ(is_unit_in_battle_side(kField, 0, 0, 11), -1);
    EXPECT_EQ(is_unit_in_battle_side(kField, 0, 1, 10), -1) << "not on the defender's side";
    // Placement in AOunits alone does not count; this flag turns the answer for unit 11 from -1 to
    // 1.
    combat_block.outflank_made[0] = 1;
    EXPECT_EQ(is_unit_in_battle_side(kField, 0, 0, 11), 1);
}

}  // namespace
}  // namespace ardensk
