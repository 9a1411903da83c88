/*
 * Rolls for units in neighbouring areas to join a battle and marks those that succeed. A leader
 * rolls once for all the corps in its area, while corps without a leader roll one by one against
 * their own strategic rating. Dice come from a prepared store with a cursor for each side, and
 * fresh ones are rolled when it runs out. The last test covers the random choice of a corps in an
 * area, which passes over other kinds of unit.
 */
#include <gtest/gtest.h>

#include "combat/reinforcement.h"
#include "model/units/mark_lists.h"
#include "rules/nations/nation_codes.h"
#include "theatre_fixture.h"

namespace ardensk {

namespace {

class Reinforcement : public TheatreTest {
protected:
    Reinforcement()
    {
        corps(1, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, {.infantry = 10});
        corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 10});
        battle_of(BATTLE_TYPE_FIELD, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1}, {2});
        leader(4, MAJOR_AUSTRIA, kDanube, AREALOC_FIELD_FIRST, 4, 2, 1);
        corps(5, MAJOR_AUSTRIA, kDanube, AREALOC_FIELD_FIRST, {.infantry = 6});
        corps(6, MAJOR_AUSTRIA, kBlackForest, AREALOC_FIELD_FIRST, {.infantry = 6}).strategic_rating = 3;
        corps(7, MAJOR_AUSTRIA, kBlackForest, AREALOC_FIELD_FIRST, {.militia = 4}).strategic_rating = 3;
        // A rating of 6 cannot fail on a six-sided die, so if this corps stays away the strait is
        // the reason, not the roll.
        corps(8, MAJOR_AUSTRIA, kAlps, AREALOC_FIELD_FIRST, {.infantry = 6}).strategic_rating = 6;
        // The defender's spare dice: the Danube leader rolls 4, then the two
        // Black Forest corps roll 2 and 6.
        const int dice[] = {4, 2, 6};
        // The store is shared: side 0 uses entries 0 to 99 and side 1 starts at 100. The cursors
        // count from each side's own start.
        for (int n = 0; n < 3; ++n) battle_dice.spare_dice[100 + n] = dice[n];
    }
};

TEST_F(Reinforcement, LeaderRollsForItsAreaAndUnitsForThemselves)
{
    roll_reinforcement(kUlm, 0, 1);
    EXPECT_EQ(unit_marks[5], 1);  // the leader's success brings its area's corps
    EXPECT_EQ(unit_marks[6], 1);  // rating 3, less 1 for the forest, against 2
    EXPECT_EQ(unit_marks[7], 0);  // against 6
    EXPECT_EQ(unit_marks[8], 0);  // across a strait nothing comes
    // Three dice are spent: one by the leader and one by each Black Forest corps. Corps 5 does not
    // roll for itself.
    EXPECT_EQ(battle_dice.spare_cursor[1], 3);
    EXPECT_EQ(seam.count_messages("General 4 In Danube Attempting Reinforcement\nSR 4(0) ROLL 4 SUCCESS!"), 1);
    EXPECT_EQ(seam.count_messages("7 Corps In Black Forest Attempting Reinforcement\nSR 2(-1) ROLL 6 FAILURE!"), 1);
}

TEST_F(Reinforcement, AreasWithABattleOrAtPeaceSendNothing)
{
    ainfo[kDanube].battle_pending = 1;
    // The pending battle shuts out only the Danube. Peace, set in both directions, is what keeps
    // the Black Forest corps from trying.
    nation_info[MAJOR_FRANCE].relation[MAJOR_AUSTRIA] = RELATION_NEUTRAL;
    nation_info[MAJOR_AUSTRIA].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
    roll_reinforcement(kUlm, 0, 1);
    EXPECT_EQ(unit_marks[5], 0);
    EXPECT_EQ(unit_marks[6], 0);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(Reinforcement, SpareDiceThenFreshDice)
{
    battle_dice.spare_cursor[0] = 99;
    battle_dice.spare_dice[99] = 5;
    EXPECT_EQ(next_spare_die(0), 5);
    EXPECT_EQ(battle_dice.spare_cursor[0], 100);
    for (int n = 0; n < 20; ++n) {
        const int die = next_spare_die(0);
        EXPECT_GE(die, 1);
        EXPECT_LE(die, 6);
    }
    // The cursor stops at 100 once the store is used up. Going on would read the other side's
    // dice.
    EXPECT_EQ(battle_dice.spare_cursor[0], 100);
}

TEST_F(Reinforcement, RandomCorpsSkipsEverythingButCorps)
{
    EXPECT_EQ(pick_random_corps_in_area(kNorthSea), -1);
    fleet(9, MAJOR_AUSTRIA, kDanube, AREALOC_FIELD_FIRST, 1, 0);
    set_text(corps(10, MAJOR_AUSTRIA, kAlps, AREALOC_FIELD_FIRST, {.cavalry = 2}).type_code, "11");  // Cossacks
    // The Danube also holds a leader and the fleet just added. The choice is random, so it is
    // repeated to show that neither turns up.
    for (int n = 0; n < 20; ++n) EXPECT_EQ(pick_random_corps_in_area(kDanube), 5);
    EXPECT_EQ(pick_random_corps_in_area(kAlps), 8);
}

}  // namespace

}  // namespace ardensk
