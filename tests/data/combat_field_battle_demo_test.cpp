// A field battle fought from code over two days with the demo's combat
// tables and program texts and fixed dice, round by round as the battle
// window drives it, to its conclusion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_scenario.h"
#include "combat/battle_loss_allocation.h"
#include "combat/battle_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/combat_round.h"
#include "combat/round_log.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/session/program_texts.h"
#include "model/tables/rules_table_record.h"
#include "model/tables/table_project_file.h"
#include "platform/paths.h"
#include "support/battle_days.h"
#include "support/combat_fixture.h"

namespace ardensk {
namespace {

// The demo scenario's table project.
constexpr const char* kDemoTableProject = "wqmnw.tbl";

class DemoFieldBattle : public CombatTest {
protected:
    void SetUp() override
    {
        // The program texts are loaded below without a path, so the game folder has to be set
        // first.
        set_game_folder(test::built_game_folder());
        const std::string tables = (test::built_game_folder() / "Data" / "tables" / kDemoTableProject).string();
        // The reader returns how many tables it read, and a missing one would leave the rounds
        // without values to look up. The text loader reports success with an empty string.
        ASSERT_EQ(read_tables_file(tables.c_str()), kRulesTableCount);
        ASSERT_EQ(load_program_texts(), "");
    }

    static void roll_day(int attacker_die, int defender_die) { set_day_dice(attacker_die, defender_die); }

    // The demo battle's two armies.
    BATTLE& armies() { return field_armies(); }

    // The log is a fixed array of text lines, and an empty line is an unused slot, so just the
    // lines written are returned.
    static std::vector<std::string> battle_log()
    {
        std::vector<std::string> lines;
        for (const char* line : combat_block.battle_log)
            if (line[0] != '\0') lines.emplace_back(line);
        return lines;
    }
};

TEST_F(DemoFieldBattle, TwoDaysOfRoundsEndInTheDefendersRetreat)
{
    BATTLE& b = armies();
    const int austrians = 12;
    b.start_counts[0] = 2;
    b.start_counts[2] = 1;
    // Both nations start from 10 so that the change made by the conclusion shows: 11 for the
    // winner and 9 for the loser.
    nation_info[kFrance].pp = 10;
    nation_info[kAustria].pp = 10;

    roll_day(2, 4);
    fight_battle_day(kField, 0);
    EXPECT_EQ(b.undecided, 1) << "the first day decides nothing";
    EXPECT_EQ(combat_block.rounds_resolved, 3);

    // The test makes the change of day itself: it moves the day on and takes 0.5 of morale from
    // each side, the cost that the window's own set-up charges after the first day.
    b.day = 2;
    b.morale[0] -= 0.5f;
    b.morale[1] -= 0.5f;
    roll_day(6, 1);
    fight_battle_day(kField, 0);
    ASSERT_EQ(b.undecided, 0) << "the second day decides";
    EXPECT_EQ(b.winner, kFrance);
    EXPECT_EQ(combat_block.day_casualties[1][1][0][FACTOR_CAVALRY], 1) << "the beaten side's cavalry factor";

    // The log runs on over both days, so R1 appears twice. The second day ends in its first round
    // and adds just two lines.
    const std::vector<std::string> expected = {
        "R1: France Lost: 4 Infantry", "R1: Austria Lost: 3 Infantry",  // day 1
        "R2: France Lost: 4 Infantry", "R2: Austria Lost: 3 Infantry",
        // A corps with fewer infantry than it owes gives them all and the
        // rest falls on its artillery.
        "R3: France Lost: 2 Infantry 1 Artillery", "R3: Austria Lost: 2 Infantry",
        "R1: France Lost: 1 Infantry 1 Artillery", "R1: Austria Lost: 2 Infantry 1 Cavalry",  // day 2: Austria breaks
    };
    EXPECT_EQ(battle_log(), expected);

    // The day's fight leaves the result in the battle record; this call carries it to the map. The
    // beaten corps goes to Vienna, the battle slot is freed, the points move and a headline names
    // the place.
    conclude_battle(kField, 0);
    EXPECT_EQ(unit_info[austrians].area, kVienna);
    EXPECT_EQ(last_battle.winner, kFrance);
    EXPECT_FALSE(battles[kField][0].in_use());
    EXPECT_EQ(nation_info[kFrance].pp, 11);
    EXPECT_EQ(nation_info[kAustria].pp, 9);
    EXPECT_NE(headlines_as_text().find("Moravia"), std::string::npos);
}

TEST_F(DemoFieldBattle, AComputerDefenderFacingAHumanMajorTakesItsShareOfTheMoraleLoss)
{
    const struct {
        int seat;
        float share;
    } cases[] = {{PLAYER_TYPE_HUMAN, 1.0f}, {PLAYER_TYPE_MED_AI, 0.9f}, {PLAYER_TYPE_HARD_AI, 0.8f}};
    for (const auto& c : cases) {
        // Cleared for each seat, so that the morale loss read below comes from this round alone.
        combat_block = COMBAT_BLOCK{};
        BATTLE& b = armies();
        computer_seat(kAustria, c.seat);
        roll_day(4, 4);
        b.round = 0;
        resolve_combat_round(kField, 0, "Assault", "Defend");
        // The record keeps the full loss from the table, and the share is applied only to what the
        // defender's morale pays. With a loss of 1.0, morale of 3.5 would fall to 2.5 for a human,
        // 2.6 for the medium computer and 2.7 for the hard one.
        const float looked_up = combat_block.day_morale_loss[0][0];
        EXPECT_GT(looked_up, 0.0f);
        EXPECT_NEAR(3.5f - b.morale[1], looked_up * c.share, 1e-4) << "seat " << c.seat;
        EXPECT_TRUE(has_headline("France Artillery Bombardment:"));
    }
}

TEST_F(DemoFieldBattle, TheSameSeedFightsTheSameBattle)
{
    std::vector<std::string> logs[2];
    for (auto& log : logs) {
        // The combat block, the dice mark and the armies are all set back, so the second pass
        // starts where the first did. The seed goes in before the dice are rolled, as they are
        // drawn ahead of the fight.
        combat_block = COMBAT_BLOCK{};
        battle_dice.rolled = 0;
        armies();
        seed_dice(1805);
        preroll_battle_dice();
        fight_battle_day(kField, 0);
        log = battle_log();
    }
    // Two empty logs would also be equal, so the first must hold something.
    EXPECT_FALSE(logs[0].empty());
    EXPECT_EQ(logs[0], logs[1]);
}

}  // namespace
}  // namespace ardensk
