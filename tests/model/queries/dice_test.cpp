/*
 * Checks the dice functions by replaying their shared generator: setting the same seed and drawing
 * in the same order has to give the same values. The first tests cover single draws, their ranges
 * and their spread. The BattleDice tests cover preroll_battle_dice, which fills the global
 * battle_dice record, by drawing the same numbers again one at a time. The generator is global
 * state, so the tests set a seed before they draw.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "model/queries/dice.h"
#include "model/store/store.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

// A mixed run of every kind of draw, so that a changed order shows.
std::vector<int> draw_sequence()
{
    std::vector<int> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(roll_d6());
        draws.push_back(random(37));
        draws.push_back(roll_dice(-4, 3));
        draws.push_back(roll_2_to_20());
        draws.push_back(roll_d10());
    }
    return draws;
}

TEST(Dice, SameSeedRepeatsEveryDraw)
{
    seed_dice(20240601u);
    const std::vector<int> first = draw_sequence();
    // The first run left the generator 50 rounds further on, so the seed has to be set again
    // before the second run can match.
    seed_dice(20240601u);
    EXPECT_EQ(draw_sequence(), first);
    seed_dice(20240602u);
    EXPECT_NE(draw_sequence(), first);
}

TEST(Dice, DrawsFollowTheStandardGeneratorOnEveryMachine)
{
    // The first output of the standard 32-bit Mersenne Twister with seed
    // 5489 is 3499211612, which is 2 modulo 6 and 2 modulo 10.
    seed_dice(5489u);
    EXPECT_EQ(random(6), 2);
    seed_dice(5489u);
    // A die adds 1 to the remainder, so 2 becomes face 3. Each check sets the seed again to see
    // the first output.
    EXPECT_EQ(roll_d6(), 3);
    seed_dice(5489u);
    EXPECT_EQ(roll_d10(), 3);
}

TEST(Dice, NoRangeGivesTheBase)
{
    seed_dice(1u);
    // A count of zero or less yields the base itself, and a count of 1 leaves a single value, so
    // none of these results depends on the seed.
    EXPECT_EQ(roll_dice(5, 0), 5);
    EXPECT_EQ(roll_dice(5, -3), 5);
    EXPECT_EQ(roll_dice(-2, 0), -2);
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(random(-7), 0);
    EXPECT_EQ(random(1), 0);
    EXPECT_EQ(roll_dice(9, 1), 9);
}

TEST(Dice, EachRollStaysInItsRangeAndReachesBothEnds)
{
    struct Case {
        const char* name;
        int (*roll)();
        int low;
        int high;
    };
    const Case cases[] = {
        {"d6", roll_d6, 1, 6},
        {"2 to 20", roll_2_to_20, 2, 20},
        {"d10", roll_d10, 1, 10},
        {"random(4)", [] { return random(4); }, 0, 3},
        {"roll_dice(100, 3)", [] { return roll_dice(100, 3); }, 100, 102},
    };
    seed_dice(77u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One counter per value, indexed from low: 2 to 20 needs 19, and a roll of 20 lands in
        // slot 18. The range checks below are ASSERTs because a roll outside the range would index
        // past the vector.
        std::vector<int> seen(static_cast<std::size_t>(c.high - c.low + 1), 0);
        for (int i = 0; i < 5000; ++i) {
            const int r = c.roll();
            ASSERT_GE(r, c.low);
            ASSERT_LE(r, c.high);
            ++seen[static_cast<std::size_t>(r - c.low)];
        }
        for (int count : seen) EXPECT_GT(count, 0);
    }
}

TEST(Dice, EachFaceOfTheD6ComesUpAboutEquallyOften)
{
    seed_dice(4242u);
    constexpr int kRolls = 60000;
    std::array<int, 8> faces{};
    for (int i = 0; i < kRolls; ++i) {
        const int r = roll_d6();
        ASSERT_TRUE(r >= 1 && r <= 6) << r;
        ++faces[static_cast<std::size_t>(r)];
    }
    EXPECT_EQ(faces[0], 0);
    EXPECT_EQ(faces[7], 0);
    // 10000 expected per face; one standard deviation is about 91.
    for (int face = 1; face <= 6; ++face) {
        // The limits lie 600 either side, more than six standard deviations.
        EXPECT_GT(faces[static_cast<std::size_t>(face)], 9400) << face;
        EXPECT_LT(faces[static_cast<std::size_t>(face)], 10600) << face;
    }
}

class BattleDice : public ContextTest {};

TEST_F(BattleDice, PrerollRollsEveryDieInItsOrder)
{
    // Cursors that are not zero beforehand show that the preroll resets them.
    battle_dice.spare_cursor[0] = 40;
    battle_dice.spare_cursor[1] = 7;
    seed_dice(99u);
    preroll_battle_dice();
    EXPECT_EQ(battle_dice.rolled, 1);

    // The same seed replays the preroll, so the loop spells out its order: for each side three
    // rounds of combat, bombard and outflank, then guard, withdraw and pursuit, then 100 spares.
    // That makes 112 rolls a side, and side 1 starts at combat_die[3] and spare_dice[100].
    seed_dice(99u);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(battle_dice.combat_die[side * 3 + k], roll_d6());
            EXPECT_EQ(battle_dice.bombard_die[side * 3 + k], roll_d6());
            EXPECT_EQ(battle_dice.outflank_die[side * 3 + k], roll_d6());
        }
        EXPECT_EQ(battle_dice.guard_die[side], roll_d6());
        EXPECT_EQ(battle_dice.withdraw_die[side], roll_d6());
        EXPECT_EQ(battle_dice.pursuit_die[side], roll_d6());
        EXPECT_EQ(battle_dice.spare_cursor[side], 0);
        for (int n = 0; n < 100; ++n) EXPECT_EQ(battle_dice.spare_dice[side * 100 + n], roll_d6());
    }
}

TEST_F(BattleDice, DiceAlreadyRolledStayAsTheyAre)
{
    seed_dice(5u);
    preroll_battle_dice();
    BATTLE_DICE first;
    std::memcpy(&first, &battle_dice, sizeof first);
    preroll_battle_dice();
    EXPECT_EQ(std::memcmp(&first, &battle_dice, sizeof first), 0);

    // Once the combat code clears the flag, the next battle gets new dice.
    battle_dice.rolled = 0;
    preroll_battle_dice();
    EXPECT_EQ(battle_dice.rolled, 1);
    // The rolled flag is 1 in both images, so it cannot be what makes them differ.
    EXPECT_NE(std::memcmp(&first, &battle_dice, sizeof first), 0);
}

TEST_F(BattleDice, EveryRolledDieIsAFace)
{
    seed_dice(123u);
    preroll_battle_dice();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(battle_dice.combat_die[i] >= 1 && battle_dice.combat_die[i] <= 6);
        EXPECT_TRUE(battle_dice.bombard_die[i] >= 1 && battle_dice.bombard_die[i] <= 6);
        EXPECT_TRUE(battle_dice.outflank_die[i] >= 1 && battle_dice.outflank_die[i] <= 6);
    }
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(battle_dice.spare_dice[i] >= 1 && battle_dice.spare_dice[i] <= 6);
}

}  // namespace
}  // namespace ardensk
