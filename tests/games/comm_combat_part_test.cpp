// The file that ends a nation's combat part, read on the other machine: its
// clock goes back to the movement phase for the next nation, it brings the
// political points its battles moved for the sender's enemies, and the
// reader's copies of the battles the sender attacked in are over with it. A
// computer seat's movement part, which fights its battles too, brings their
// points as well.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "combat/battle_lists.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/player_record.h"
#include "model/queries/battle_records.h"
#include "model/session/pending_interactions.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/comm_fixture.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

class CommCombatPart : public CommTest {
protected:
    static void at_war()
    {
        nation_info[kCommFrance].relation[kCommBritain] = RELATION_WAR;
        nation_info[kCommBritain].relation[kCommFrance] = RELATION_WAR;
    }

    // France's combat part ends: the clock moves on to Britain's land
    // movement, and France's file goes out with it.
    std::string end_frances_combat_part()
    {
        game_state.phase = kLandMoveIndex;
        game_state.current_nation = kCommBritain;
        return write_turn_file(kCommFrance);
    }

    // Britain's machine awaits the end of France's combat part.
    void britain_awaits_frances_combat()
    {
        become_machine(kCommBritain);
        at_war();
        game_state.phase = kLandCombatIndex;
        game_state.current_nation = kCommFrance;
    }
};

TEST_F(CommCombatPart, ItsFileGoingBackToTheMovementPhaseIsTaken)
{
    const std::string path = end_frances_combat_part();
    ASSERT_FALSE(path.empty());
    britain_awaits_frances_combat();
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(game_state.phase, kLandMoveIndex);
    EXPECT_EQ(game_state.current_nation, kCommBritain);
}

TEST_F(CommCombatPart, AFileOfAnEarlierPhaseOfTheTurnIsStillRefused)
{
    game_state.phase = kNavalMoveIndex;
    game_state.current_nation = kCommBritain;
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());
    britain_awaits_frances_combat();
    EXPECT_EQ(apply_comm_file(path, true), kCommOutOfSequence);
}

TEST_F(CommCombatPart, BringsThePoliticalPointsItsBattlesMovedForTheSendersEnemy)
{
    at_war();
    nation_info[kCommBritain].pp = static_cast<std::int8_t>(nation_info[kCommBritain].pp - 2);
    mark_nation_changed(kCommBritain);
    const int lowered = nation_info[kCommBritain].pp;
    const std::string path = end_frances_combat_part();
    ASSERT_FALSE(path.empty());
    britain_awaits_frances_combat();
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(nation_info[kCommBritain].pp, lowered);
}

// What the file may not change of the enemy: its points outside a combat
// part, or anything else of its record in one.
struct EnemyRecordForgery {
    const char* name;
    bool in_the_movement;  ///< the file ends a movement part, not a combat part
    bool money;            ///< the enemy's money changed beside its points
};

class CommCombatPartForgery : public CommCombatPart, public ::testing::WithParamInterface<EnemyRecordForgery> {};

TEST_P(CommCombatPartForgery, IsRefusedAndChangesNothing)
{
    at_war();
    nation_info[kCommBritain].pp = static_cast<std::int8_t>(nation_info[kCommBritain].pp - 2);
    if (GetParam().money) nation_info[kCommBritain].money -= 50;
    mark_nation_changed(kCommBritain);
    const std::string path = GetParam().in_the_movement ? write_turn_file(kCommFrance) : end_frances_combat_part();
    ASSERT_FALSE(path.empty());
    britain_awaits_frances_combat();
    if (GetParam().in_the_movement) game_state.phase = kLandMoveIndex;
    const NATION before = nation_info[kCommBritain];
    EXPECT_EQ(apply_comm_file(path, true), kCommForeignRecord);
    EXPECT_EQ(nation_info[kCommBritain].pp, before.pp);
    EXPECT_EQ(nation_info[kCommBritain].money, before.money);
}

INSTANTIATE_TEST_SUITE_P(
    Forgeries, CommCombatPartForgery,
    ::testing::Values(EnemyRecordForgery{"PointsInTheMovement", true, false},
                      EnemyRecordForgery{"MoneyBesideThePoints", false, true}),
    [](const ::testing::TestParamInfo<EnemyRecordForgery>& forgery) { return std::string(forgery.param.name); });

// A computer seat on the host fights the battles of its land movement
// within that part, then hands the turn to the next nation at the movement
// phase: its file brings the points the battles moved for its enemy, and a
// person's movement file, which hands the turn to its own combat part,
// still may not.
class CommComputerMovePart : public CommCombatPart, public ::testing::WithParamInterface<bool> {
protected:
    // Spain, a computer seat on both machines unless `person`, at war with
    // Britain.
    static void spain_at_war_with_britain(bool person)
    {
        player_info[kCommSpain].type = static_cast<std::int8_t>(person ? PLAYER_TYPE_EMAIL_CLIENT : PLAYER_TYPE_EASY_AI);
        nation_info[kCommSpain].relation[kCommBritain] = RELATION_WAR;
        nation_info[kCommBritain].relation[kCommSpain] = RELATION_WAR;
    }
};

TEST_P(CommComputerMovePart, BringsItsBattlesPointsOnlyFromAComputerSeat)
{
    const bool person = GetParam();
    spain_at_war_with_britain(person);
    nation_info[kCommBritain].pp = static_cast<std::int8_t>(nation_info[kCommBritain].pp - 2);
    mark_nation_changed(kCommBritain);
    const int lowered = nation_info[kCommBritain].pp;
    game_state.current_nation = person ? kCommSpain : kCommSpain + 1;
    if (person) game_state.phase = kLandCombatIndex;
    const std::string path = write_turn_file(kCommSpain);
    ASSERT_FALSE(path.empty());

    become_machine(kCommBritain);
    spain_at_war_with_britain(person);
    game_state.phase = kLandMoveIndex;
    game_state.current_nation = kCommSpain;
    const int before = nation_info[kCommBritain].pp;
    if (person) {
        EXPECT_EQ(apply_comm_file(path, true), kCommForeignRecord);
        EXPECT_EQ(nation_info[kCommBritain].pp, before);
        return;
    }
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(nation_info[kCommBritain].pp, lowered);
    EXPECT_EQ(game_state.current_nation, kCommSpain + 1);
}

INSTANTIATE_TEST_SUITE_P(Senders, CommComputerMovePart, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& person) {
                             return std::string(person.param ? "APersonsMoveIsRefused" : "AComputersMoveIsTaken");
                         });

TEST_F(CommCombatPart, EndsTheReadersCopiesOfTheBattlesTheSenderAttackedInAndTheWaitForTheirFiles)
{
    const std::string path = end_frances_combat_part();
    ASSERT_FALSE(path.empty());
    britain_awaits_frances_combat();
    // Britain's copy of the battle France fought at London, and Britain's
    // own as the attacker in Paris, which the file does not end.
    for (const auto& [area, attacker, defender] : {std::tuple{kCommLondon, kCommFrance, kCommBritain},
                                                   std::tuple{kCommParis, kCommBritain, kCommFrance}}) {
        clear_battle(area, 0);
        BATTLE& b = battles[area][0];
        b.in_use_flag = 1;
        b.area = area;
        b.attacker = attacker;
        b.defender = defender;
    }
    ASSERT_GE(add_pending_interaction(kCommFrance, 5, kCommLondon, 0, kCommBritain, "Awaiting Results"), 0);
    ASSERT_GE(add_pending_interaction(kCommFrance, 5, kCommLondon, 0, kCommBritain, "Awaiting Results"), 0);

    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_FALSE(battles[kCommLondon][0].in_use());
    EXPECT_TRUE(battles[kCommParis][0].in_use());
    for (int slot = 0; slot < kInteractionsPerPlayer; ++slot)
        EXPECT_FALSE(pending_interactions[kCommFrance][slot].in_use()) << slot;
}

}  // namespace
}  // namespace ardensk
