/*
 * Checks how far a side may commit its guard in a battle and what the commitment costs. The
 * fixture sets up a field battle at Ulm, with French corps 1 and 2 on side 0 against Austrian
 * corps 3 on side 1, and each test changes the battle type, the nation or the guard die.
 * commit_guard looks up a cost from the die and the level, takes it from the corps' guard factors
 * and lowers the side's totals in combat_block to match.
 */
#include <gtest/gtest.h>

#include "combat/guard.h"
#include "model/session/program_texts.h"
#include "rules/nations/nation_codes.h"
#include "theatre_fixture.h"

namespace ardensk {

namespace {

class Guard : public TheatreTest {
protected:
    Guard()
    {
        guard_table();
        scenario.option(0, "Guard Commitment", true);
        // Rule 7 (the guard rule) at 2 for France and at 1 for Austria.
        set_text(nation_info[MAJOR_FRANCE].special_rules, "1000000200000000");
        // The digit at index 7, counted from zero, is the guard level: 2 for France above and 1
        // here.
        set_text(nation_info[MAJOR_AUSTRIA].special_rules, "1000000100000000");
        corps(1, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, {.guard = 3, .infantry = 5});
        corps(2, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, {.guard = 2});
        corps(3, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, {.guard = 1, .infantry = 8});
        battle_of(BATTLE_TYPE_FIELD, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1, 2}, {3});
        // The French total: 3 guard and 5 infantry in corps 1, plus 2 guard in corps 2.
        combat_block.land_strength[0] = 10;
        combat_block.fire_strength[0] = 10;
    }
};

TEST_F(Guard, LevelByNationRuleAndBattle)
{
    EXPECT_EQ(guard_commitment_level(kUlm, 0, 0), 2);
    EXPECT_EQ(guard_commitment_level(kUlm, 0, 1), 1);
    for (int type : {BATTLE_TYPE_SIEGE, BATTLE_TYPE_GARRISON_ATTACK, BATTLE_TYPE_TRIVIAL}) {
        battles[kUlm][0].type = type;
        EXPECT_EQ(guard_commitment_level(kUlm, 0, 0), 0) << type;
    }
    // The field type is restored first, so the zero below can come only from the option.
    battles[kUlm][0].type = BATTLE_TYPE_FIELD;
    option_table[0].on = 0;
    EXPECT_EQ(guard_commitment_level(kUlm, 0, 0), 0);
}

TEST_F(Guard, GreatBritainAndSpainNeverCommit)
{
    for (int nation : {MAJOR_GREAT_BRITAIN, MAJOR_SPAIN}) {
        set_text(nation_info[nation].special_rules, "1000000200000000");
        battles[kUlm][0].attacker = nation;
        for (int unit : {1, 2}) unit_info[unit].nation = static_cast<std::int8_t>(nation);
        EXPECT_EQ(guard_commitment_level(kUlm, 0, 0), 0) << nation;
    }
}

TEST_F(Guard, CommitmentPaysItsCostFromTheGuard)
{
    set_program_text_lines(TEXT_LABELS, std::vector<std::string>(200, "x"));
    battle_dice.guard_die[0] = 5;  // all in costs 4
    const std::string label = commit_guard(kUlm, 0, 0, 2);
    EXPECT_EQ(label, "France x / x 4 x");
    EXPECT_EQ(combat_block.guard_commitment[0], 2);
    EXPECT_EQ(combat_block.guard_remaining[0], 1);
    // The cost of 4 is taken corps by corps: all 3 from the first, then 1 of the 2 in the second.
    EXPECT_EQ(unit_info[1].factors[FACTOR_GUARD][COUNTER::factor_current], 0);
    EXPECT_EQ(unit_info[2].factors[FACTOR_GUARD][COUNTER::factor_current], 1);
    EXPECT_EQ(combat_block.land_strength[0], 6);
    EXPECT_EQ(combat_block.fire_strength[0], 6);
    EXPECT_EQ(get_battle_factor_count(kUlm, 0, 0, FACTOR_GUARD, 0), 1);
}

TEST_F(Guard, CostAboveTheGuardTakesAllOfIt)
{
    battle_dice.guard_die[1] = 6;  // in support costs 2, the side has 1
    commit_guard(kUlm, 0, 1, 1);
    EXPECT_EQ(combat_block.guard_remaining[1], 0);
    EXPECT_EQ(unit_info[3].factors[FACTOR_GUARD][COUNTER::factor_current], 0);
    // The unpaid part of the cost is dropped and not charged to the infantry.
    EXPECT_EQ(unit_info[3].factors[FACTOR_INFANTRY][COUNTER::factor_current], 8);
}

TEST_F(Guard, FailedCostLookupPaysNothing)
{
    battle_dice.guard_die[0] = 5;
    commit_guard(kUlm, 0, 0, 3);  // no column "3"
    // The level is recorded even though no cost was found.
    EXPECT_EQ(combat_block.guard_commitment[0], 3);
    EXPECT_EQ(unit_info[1].factors[FACTOR_GUARD][COUNTER::factor_current], 3);
    EXPECT_EQ(commit_guard(kUlm, 0, 2, 1), "");
}

}  // namespace

}  // namespace ardensk
