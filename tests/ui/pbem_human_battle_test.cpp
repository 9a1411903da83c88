// A battle between the two persons of the two-folder e-mail game, Great
// Britain on the joining machine attacking France on the host's, fought in
// the exchanged month through the battle files: each side's choices made on
// its own machine, each hand-over's file carried from one folder's Battles
// to the other's, and both machines holding the same game once the
// attacker's combat part has gone to the other machine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "combat/battle_files.h"
#include "combat/battle_record.h"
#include "combat/combat_step_machine.h"
#include "model/areas/area_record.h"
#include "model/queries/battle_records.h"
#include "model/queries/game_clock.h"
#include "model/queries/phase_codes.h"
#include "model/session/pending_interactions.h"
#include "model/store/store.h"
#include "pbem_hosted_game_fixture.h"
#include "rules/movement/unit_moves.h"
#include "ui/pbem_file_actions.h"

namespace ardensk {
namespace {

constexpr int kBritishCorps = 49;  ///< "GB Kentish", in Kent at the start
constexpr int kBoulogne = 111;     ///< where "FR IV" and "FR V" stand
constexpr int kAttacker = 0;
constexpr int kDefender = 1;

class PbemHumanBattle : public test::PbemHostedGame {
protected:
    // The parts are played until Great Britain's land movement, which comes
    // first in its phase; the joining machine's game is live after it.
    void play_to_britains_land_move()
    {
        play_parts_while(PHASE_SETUP);
        play_diplomacy();
        for (int part = 0; part < 4 * test::kMajors; ++part) {
            if (current_phase_type() == PHASE_LAND_MOVE && game_state.current_nation == test::kJoinedSeat) break;
            play_part();
        }
        switch_to(client);
        ASSERT_EQ(current_phase_type(), PHASE_LAND_MOVE);
        ASSERT_EQ(game_state.current_nation, test::kJoinedSeat);
    }

    // Great Britain's move: its Kentish corps crosses to Boulogne, where two
    // French corps stand; its part ends, and the move file goes to the host,
    // which follows it to the land combat. The host's game is live after it.
    void cross_to_boulogne()
    {
        ASSERT_EQ(unit_info[kBritishCorps].nation, test::kJoinedSeat);
        ASSERT_EQ(move_unit(kBritishCorps, kBoulogne, AREALOC_FIELD_FIRST), 1);
        end_part();
        ASSERT_TRUE(battles[kBoulogne][0].in_use()) << "the move made a battle at Boulogne";
        EXPECT_EQ(battles[kBoulogne][0].attacker, test::kJoinedSeat);
        EXPECT_EQ(battles[kBoulogne][0].defender, test::kHostSeat);
        EXPECT_EQ(game_state.current_nation, test::kJoinedSeat) << "Britain fights its battles after its move";
        ASSERT_EQ(current_phase_type(), PHASE_LAND_COMBAT);
        EXPECT_FALSE(mail(client, host).empty());
        switch_to(host);
        loadpbemfile_action(map);
        ASSERT_EQ(current_phase_type(), PHASE_LAND_COMBAT);
        EXPECT_EQ(game_state.current_nation, test::kJoinedSeat);
    }

    // The live machine's person takes up the battle as the map shows it (the
    // files that arrived are set up as its battles) and clicks its area; the
    // battle window that opens is played until it closes (the battle handed
    // over or concluded). The step the window opened at.
    int play_battle_window()
    {
        scan_battle_files();
        const std::size_t before = windows_opened_at.size();
        press_on_area(kBoulogne);
        return windows_opened_at.size() > before ? windows_opened_at.back() : -1;
    }

    // Each side in turn on its own machine, the attacker first, until the
    // battle is over; the number of hand-overs, each carrying one file.
    int fight_between_the_machines()
    {
        int hand_overs = 0;
        for (int session = 0; session < 60; ++session) {
            const int side = session % 2 == 0 ? kAttacker : kDefender;
            switch_to(side == kAttacker ? client : host);
            first_steps[side].push_back(play_battle_window());
            if (!battles[kBoulogne][0].in_use()) return hand_overs;
            EXPECT_EQ(combat_step, STEP_HANDED_OVER) << "session " << session;
            EXPECT_EQ(mail_battle_files(*on, other()).size(), 1u) << "session " << session;
            ++hand_overs;
        }
        ADD_FAILURE() << "the battle never ended";
        return hand_overs;
    }

    // The messages of the nation's queue: its waits for battle files.
    static int waiting_messages(int nation)
    {
        int count = 0;
        for (int slot = 0; slot < kInteractionsPerPlayer; ++slot)
            count += pending_interactions[nation][slot].in_use() && pending_interactions[nation][slot].kind == 5;
        return count;
    }

    // Every area and battle record is the same on both machines, byte for
    // byte.
    void expect_the_same_areas_and_battles()
    {
        const GameStore& theirs = other().game->store;
        for (int a = 0; a < kAreaCount; ++a) {
            EXPECT_EQ(std::memcmp(&ainfo[a], &theirs.ainfo[a], sizeof(AINFO)), 0) << "area " << a;
            for (int slot = 0; slot < kBattleSlots; ++slot)
                EXPECT_EQ(std::memcmp(&battles[a][slot], &theirs.battles[a][slot], sizeof(BATTLE)), 0)
                    << "battle " << a << " " << slot;
        }
    }

    // The warnings that a side loaded a hand-over more than once, on the
    // machine whose game is live.
    std::vector<std::string> loaded_twice_warnings() const
    {
        std::vector<std::string> warnings;
        for (const auto& shown : seam.messages)
            if (shown.text.find("Loaded Battle") != std::string::npos) warnings.push_back(shown.text);
        return warnings;
    }

    std::vector<int> first_steps[2];  ///< per side, the step each of its windows opened at
};

TEST_F(PbemHumanBattle, IsFoughtThroughBattleFilesAndLeavesBothMachinesHoldingTheSameGame)
{
    play_to_britains_land_move();
    cross_to_boulogne();

    const int hand_overs = fight_between_the_machines();
    EXPECT_GE(hand_overs, 3);
    ASSERT_FALSE(first_steps[kAttacker].empty());
    ASSERT_FALSE(first_steps[kDefender].empty());
    EXPECT_EQ(first_steps[kAttacker].front(), STEP_ATTACKER) << "Britain chose its chit at its own machine";
    EXPECT_EQ(first_steps[kDefender].front(), STEP_DEFENDER) << "France chose its chit at its own machine";
    EXPECT_EQ(on, &client) << "the attacker's machine concluded the battle";
    EXPECT_EQ(waiting_messages(test::kJoinedSeat), 0);

    // Britain's combat part ends and its file goes to the host, which takes
    // the battle's result from it.
    end_part();
    EXPECT_EQ(current_phase_type(), PHASE_LAND_MOVE);
    EXPECT_EQ(game_state.current_nation, test::kHostSeat);
    EXPECT_FALSE(mail(client, host).empty());
    switch_to(host);
    loadpbemfile_action(map);
    EXPECT_FALSE(battles[kBoulogne][0].in_use()) << "the host's copy of the battle is over";
    EXPECT_EQ(waiting_messages(test::kJoinedSeat), 0) << "and nobody waits for its files";
    EXPECT_EQ(differences(), std::vector<std::string>{});
    expect_the_same_areas_and_battles();
    EXPECT_EQ(loaded_twice_warnings(), std::vector<std::string>{}) << "each hand-over was loaded once";
    expect_both_at_one_clock_with_nothing_refused();
}

}  // namespace
}  // namespace ardensk
