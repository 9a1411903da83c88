// Casualty picks and their undo in the battle window's loss steps, the
// militia and cavalry rules, the pursuit factors, the chit choice and the
// side of a unit.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "combat/battle_picks.h"
#include "platform/scripted_seam.h"

namespace ardensk::battle_test {
namespace {

// Drives the casualty picks through the state the battle window uses: the picked unit and troop
// type go into combat_block, one call takes the loss, and another undoes the newest pick.
// combat_step selects whose losses are taken and in what size, 5 for the attacker, 6 for the
// defender and 9 for the pursuit. A pick changes the unit's factors, the debt, the land strength,
// the tally and the day's casualties together, and an undo has to restore the side's totals.
// Refusals show as result codes, some with a beep or message that the seam counts.
class BattlePicks : public BattleFixture {
protected:
    BattlePicks()
    {
        reset_combat_state();
        BATTLE& b = open(kLorraine, kFrance, kBritain, BATTLE_TYPE_FIELD);
        b.day = 1;
        b.round = 1;
        // The pairs are troop type and count: unit 30 has 2 infantry and 3 militia, unit 31 has 5
        // infantry, and unit 32 has 2 cavalry and 3 infantry.
        unit(30, kFrance, kCorpsClass, kLorraine, 0, {{1, 2}, {2, 3}});
        unit(31, kFrance, kCorpsClass, kLorraine, 0, {{1, 5}});
        unit(32, kBritain, kCorpsClass, kLorraine, 2, {{3, 2}, {1, 3}});
        list(b, 0, 30);
        list(b, 0, 31);
        list(b, 1, 32);
        // Counts the units listed so far, so it must follow the list calls; the attacker's
        // infantry comes to 2 + 5 = 7.
        tally_battle_side_factors(kLorraine, 0);
        combat_step = 5;
        combat_block.losses_owed[0] = 3;
        // Matches the units above, 2 + 3 + 5 factors; the defender's 5 is 2 + 3.
        combat_block.land_strength[0] = 10;
        combat_block.losses_owed[1] = 3;
        combat_block.land_strength[1] = 5;
    }

    int take(int unit, int type)
    {
        combat_block.picked_unit = unit;
        combat_block.loss_troop_type = type;
        return take_casualty_pick(kLorraine, 0);
    }

    static int factors(int unit, int type) { return unit_current_factors(unit, type); }

    ScriptedSeam seam;
};

TEST_F(BattlePicks, ASecondClickTakesOneFactorAndARightClickGivesItBack)
{
    EXPECT_EQ(take(30, 1), CASUALTY_TAKEN);
    EXPECT_EQ(factors(30, 1), 1);
    EXPECT_EQ(combat_block.losses_owed[0], 2);
    EXPECT_EQ(combat_block.land_strength[0], 9);
    EXPECT_EQ(combat_block.pick_type[0][0], 1);
    EXPECT_EQ(combat_block.pick_unit[0][0], 30);
    EXPECT_EQ(combat_block.day_casualties[0][0][1][1], 1);
    EXPECT_EQ(battles[kLorraine][0].tally[0][0][1], 6);

    EXPECT_EQ(undo_casualty_pick(kLorraine, 0, 0), 0);
    EXPECT_EQ(factors(30, 1), 2);
    EXPECT_EQ(combat_block.losses_owed[0], 3);
    EXPECT_EQ(combat_block.land_strength[0], 10);
    // -1 frees the slot, so the second undo below finds no pick and returns -1.
    EXPECT_EQ(combat_block.pick_type[0][0], -1);
    EXPECT_EQ(combat_block.day_casualties[0][0][1][1], 0);
    EXPECT_EQ(battles[kLorraine][0].tally[0][0][1], 7);
    EXPECT_EQ(undo_casualty_pick(kLorraine, 0, 0), -1);
}

TEST_F(BattlePicks, WithEveryPickSlotInUseAFurtherPickIsRefusedAndNothingIsTaken)
{
    // A slot counts as used once its pick_type is not -1, so setting this one field fills the
    // table.
    for (int pick = 0; pick < kCasualtyPickSlots; ++pick) combat_block.pick_type[0][pick] = 1;
    EXPECT_EQ(take(30, 1), CASUALTY_PICKS_FULL);
    EXPECT_EQ(factors(30, 1), 2);
    EXPECT_EQ(combat_block.losses_owed[0], 3);
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(record_casualty_pick(kLorraine, 0, 0, 1, 30, 1, 1), -1);
}

TEST_F(BattlePicks, PicksOutsideTheirTablesChangeNothing)
{
    EXPECT_EQ(record_casualty_pick(kLorraine, 0, 2, 1, 30, 1, 1), -1);
    EXPECT_EQ(record_casualty_pick(kLorraine, 0, 0, 8, 30, 1, 1), -1);
    EXPECT_EQ(record_casualty_pick(kLorraine, 0, 0, 1, 9999, 1, 1), -1);
    EXPECT_EQ(record_casualty_pick(-1, 0, 0, 1, 30, 1, 1), -1);
    EXPECT_EQ(undo_casualty_pick(kLorraine, 5, 0), -1);
    EXPECT_EQ(take(-1, 1), CASUALTY_NOTHING_OWED);
    EXPECT_EQ(take(32, 1), CASUALTY_NOTHING_OWED);  // the defender's unit in the attacker's step
    EXPECT_EQ(count_casualty_picks(0), 0);
    // Starts at 7 so that the 0 below proves the output is reset even when troop type 9 is
    // rejected.
    int removed = 7;
    EXPECT_EQ(remove_unit_factors(kLorraine, 0, 30, 9, 1, removed), 0);
    EXPECT_EQ(removed, 0);
}

TEST_F(BattlePicks, MilitiaIsRefusedWithABeepWhileRegularsMustGoFirst)
{
    // 1.5 alone still lets militia go in the MilitiaRule cases; with a further 1.0 in the next
    // entry it is refused.
    combat_block.day_morale_loss[0][3] = 1.5f;
    combat_block.day_morale_loss[0][4] = 1.0f;
    EXPECT_EQ(take(30, 2), CASUALTY_MILITIA_REFUSED);
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(factors(30, 2), 3);
    combat_step = 9;  // pursuit losses take militia at any time
    EXPECT_EQ(take(30, 2), CASUALTY_NO_FACTORS);  // six militia wanted, three there, none elsewhere
}

TEST_F(BattlePicks, TheLosingSideMustTakeOneCavalryFactorAndItsUndoOwesItAgain)
{
    combat_step = 6;
    battles[kLorraine][0].winner = kFrance;
    combat_block.cavalry_loss_due[1] = 1;
    EXPECT_EQ(take(32, 1), CASUALTY_CAVALRY_FIRST);
    EXPECT_EQ(seam.count_messages("Must Take One Cavalry Factor As Casualty"), 1);
    EXPECT_EQ(take(32, 3), CASUALTY_TAKEN);
    EXPECT_EQ(combat_block.cavalry_loss_due[1], 0);
    // The pick remembers that it met the cavalry duty; the infantry pick after it stores -1, which
    // lets the undo tell the two apart.
    EXPECT_EQ(combat_block.pick_cavalry_rule[1][0], 1);
    EXPECT_EQ(take(32, 1), CASUALTY_TAKEN);
    EXPECT_EQ(combat_block.pick_cavalry_rule[1][1], -1);
    // Undo works from the newest pick back: the infantry returns first and leaves the duty
    // settled, then the cavalry factor revives it.
    undo_casualty_pick(kLorraine, 0, 1);
    EXPECT_EQ(combat_block.cavalry_loss_due[1], 0);
    undo_casualty_pick(kLorraine, 0, 1);
    EXPECT_EQ(combat_block.cavalry_loss_due[1], 1);
    EXPECT_EQ(factors(32, 3), 2);
}

TEST_F(BattlePicks, LightShipsBeyondTheirShareAreRefused)
{
    // Unit 30 was given no light ships, so this result shows that the share is tested before the
    // unit's strength.
    combat_block.light_ship_losses_allowed[0] = 0;
    EXPECT_EQ(take(30, 6), CASUALTY_HEAVY_SHIPS_FIRST);
    EXPECT_EQ(seam.count_messages("Must Take Heavy Ship Factor As Casualty"), 1);
}

TEST_F(BattlePicks, APursuitLossGathersFactorsFromAnotherUnitAndTakesThree)
{
    combat_step = 9;
    // Three infantry are due and unit 30 has 2, so 1 moves over from unit 31: 2 + 1 - 3 = 0 here
    // and 5 - 1 = 4 there.
    EXPECT_EQ(take(30, 1), CASUALTY_TAKEN);
    EXPECT_EQ(factors(30, 1), 0);
    EXPECT_EQ(factors(31, 1), 4);
    EXPECT_EQ(combat_block.pick_count[0][0], 3);
    EXPECT_EQ(combat_block.side_eliminated_factors[0][1], 3);
    undo_casualty_pick(kLorraine, 0, 0);
    EXPECT_EQ(factors(30, 1), 3);  // the gathered factor stays with the picked unit
    EXPECT_EQ(combat_block.side_eliminated_factors[0][1], 0);
}

struct MilitiaCase {
    const char* name;
    int militia_main, militia_outflank;
    bool outflank_pending;
    float morale_caused;
    int owed;
    bool regulars;
    int expected;
};

// GoogleTest finds this overload through the parameter type's namespace and prints the case name
// in place of the raw bytes.
void PrintTo(const MilitiaCase& c, std::ostream* os) { *os << c.name; }

class MilitiaRule : public BattlePicks, public ::testing::WithParamInterface<MilitiaCase> {};

TEST_P(MilitiaRule, DecidesWhetherMilitiaMayBeTakenNext)
{
    const MilitiaCase& c = GetParam();
    BATTLE& b = battles[kLorraine][0];
    for (auto& group : b.tally[0])
        for (auto& count : group) count = 0;
    b.tally[0][0][2] = c.militia_main;
    b.tally[0][1][2] = c.militia_outflank;
    if (c.regulars) b.tally[0][0][1] = 4;
    combat_block.outflank_chosen[0] = c.outflank_pending ? 1 : 0;
    combat_block.day_morale_loss[0][3] = c.morale_caused;
    combat_block.losses_owed[0] = c.owed;
    // Unit 31 has no militia, so an answer of 1 rests on the tally and not on the picked unit.
    combat_block.picked_unit = 31;
    EXPECT_EQ(militia_loss_allowed(kLorraine, 0, 0), c.expected) << c.name;
}

// The regulars add 4 infantry, so 2 militia make 6 main factors: owing all 6 with an outflank
// pending opens the militia, while owing 1 without one does not, at the same morale figure of 3.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MilitiaRule,
    ::testing::Values(MilitiaCase{"no militia at all", 0, 0, false, 0.0f, 1, true, 0},
                      MilitiaCase{"militia only outflanking, outflank not made", 0, 2, true, 0.0f, 1, true, 0},
                      MilitiaCase{"little morale lost to fire", 2, 0, false, 1.5f, 1, true, 1},
                      MilitiaCase{"owing every main factor with an outflank pending", 2, 0, true, 3.0f, 6, true, 1},
                      MilitiaCase{"regulars go first", 2, 0, false, 3.0f, 1, true, 0},
                      MilitiaCase{"only militia left", 2, 0, false, 3.0f, 1, false, 1}));


// Each two-type case pairs neighbours in the order 2, 1, 0, 3, 4, 5, 6, 7, which pins the whole
// order; no factors gives -1.
TEST_F(BattlePicks, TheDefaultLossTypeFollowsMilitiaInfantryGuardCavalryArtilleryShips)
{
    const std::vector<std::pair<std::vector<std::pair<int, int>>, int>> cases = {
        {{{1, 1}, {2, 1}}, 2}, {{{0, 1}, {1, 1}}, 1}, {{{0, 1}, {3, 1}}, 0},
        {{{3, 1}, {4, 1}}, 3}, {{{4, 1}, {5, 1}}, 4}, {{{6, 1}, {5, 1}}, 5},
        {{{6, 1}, {7, 1}}, 6}, {{{7, 1}}, 7},         {{}, -1}};
    for (const auto& [factor_list, expected] : cases) {
        COUNTER& u = unit_info[40];
        u.id = 40;
        for (auto& f : u.factors) f[COUNTER::factor_current] = 0;
        for (auto [t, n] : factor_list) u.factors[t][COUNTER::factor_current] = static_cast<std::int8_t>(n);
        EXPECT_EQ(default_loss_troop_type(40), expected);
    }
    EXPECT_EQ(default_loss_troop_type(-1), -1);
}

TEST_F(BattlePicks, AnOutflankChitNeedsTwoCombatUnits)
{
    EXPECT_EQ(choose_battle_chit(kLorraine, 0, 0, 0, "Outflank"), 0);
    EXPECT_EQ(combat_block.attack_chit, 0);
    EXPECT_EQ(combat_block.day_chit[0][0], 0);
    // The defender lists only unit 32, one short of the two needed; Cordon is accepted for the
    // same side.
    EXPECT_EQ(choose_battle_chit(kLorraine, 0, 1, 0, "Outflank"), -1);
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(choose_battle_chit(kLorraine, 0, 1, 3, "Cordon"), 3);
    EXPECT_EQ(combat_block.defense_chit, 3);
    EXPECT_EQ(combat_block.day_chit[0][1], 3);
    EXPECT_EQ(choose_battle_chit(kLorraine, 0, 1, -1, ""), -1);
    EXPECT_EQ(count_side_combat_units(kLorraine, 0, 0), 2);
}

TEST_F(BattlePicks, AUnitsSideIsTheMainListThatHoldsIt)
{
    EXPECT_EQ(battle_side_of_unit(kLorraine, 0, 30), 0);
    EXPECT_EQ(battle_side_of_unit(kLorraine, 0, 32), 1);
    EXPECT_EQ(battle_side_of_unit(kLorraine, 0, 33), -1);
    EXPECT_EQ(battle_side_of_unit(kLorraine, 0, -1), -1);
    EXPECT_EQ(battle_side_of_unit(kLorraine, 0, 100000), -1);
}

}  // namespace
}  // namespace ardensk::battle_test
