// Emptying every battle walks only the areas whose battles were reached for
// writing since they were last emptied: a battle written through any way to
// the table, read from a database or brought in with a copy of the whole
// game is emptied all the same, and a reset store holds no battle; the
// battles forgotten at the end of a part between machines leave nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "battle_fixture.h"
#include "combat/battle_lists.h"
#include "model/context/game_context.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk::battle_test {
namespace {

class BattleTableMarks : public BattleFixture {
protected:
    // Unit 30 listed by the attacker of a battle in slot 1 of Lorraine, not
    // in use, as a record left over from an earlier attempt.
    void list_leftover(BATTLE& b)
    {
        b.units[0][30] = 1;
        unit_info[30].battle_state = 1;
    }
};

TEST_F(BattleTableMarks, ABattleWrittenAfterTheTableWasEmptiedIsEmptiedAgain)
{
    unit(30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    clear_all_battles();
    list_leftover(*find_battle(kLorraine, 1));
    clear_all_battles();
    EXPECT_EQ(battles[kLorraine][1].units[0][30], -1);
    EXPECT_EQ(unit_info[30].battle_state, 0);
}

TEST_F(BattleTableMarks, AGameCopiedOverTheLiveOneHasItsBattlesEmptied)
{
    unit(30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    list_leftover(battles[kLorraine][1]);
    const auto with_battle = std::make_unique<GameContext>(game_context);
    clear_all_battles();
    ASSERT_EQ(battles[kLorraine][1].units[0][30], -1);

    game_context = *with_battle;
    clear_all_battles();
    EXPECT_EQ(battles[kLorraine][1].units[0][30], -1);
    EXPECT_EQ(unit_info[30].battle_state, 0);
}

TEST_F(BattleTableMarks, AResetStoreHoldsNoBattleWhereverOneWasWritten)
{
    unit(30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    BATTLE& b = open(kParis, kFrance, kBritain, BATTLE_TYPE_FIELD);
    b.tally[0][0][FACTOR_INFANTRY] = 3;
    clear_all_battles();
    reset_store();
    BATTLE empty;
    clear_record(empty);
    EXPECT_EQ(std::memcmp(&battles[kParis][0], &empty, sizeof empty), 0) << "the kept tallies go too";
}

// Between machines no file carries a battle its part fought: forgotten, it
// leaves the table as the other machine, which never held it, has it, and
// its area, whose contact flag it cleared, goes with the next file.
TEST_F(BattleTableMarks, ForgottenBattlesLeaveTheTableAsOneNeverWrittenHoldsIt)
{
    unit(30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    BATTLE& b = open(kParis, kFrance, kBritain, BATTLE_TYPE_SIEGE);
    b.tally[0][0][FACTOR_INFANTRY] = 3;
    b.round = 2;
    list_leftover(battles[kLorraine][1]);
    ainfo[kParis].battle_pending = 0;
    clear_change_marks();
    forget_all_battles();
    EXPECT_EQ(count_changed_areas(), 2) << "Paris and Lorraine go with the next file, their contact flags too";
    BATTLE empty;
    clear_record(empty);
    EXPECT_EQ(std::memcmp(&battles[kParis][0], &empty, sizeof empty), 0) << "area, type, round and tallies go";
    EXPECT_EQ(std::memcmp(&battles[kLorraine][1], &empty, sizeof empty), 0);
    EXPECT_EQ(unit_info[30].battle_state, 0);
}

}  // namespace
}  // namespace ardensk::battle_test
