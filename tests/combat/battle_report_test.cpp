/*
 * Checks the text of battle reports against battle records filled in by hand, so that no battle
 * has to be fought. A test places the units, opens the record with battle_of, then writes dice,
 * loss percentages and casualties into the shared combat_block tables. compose_battle_report hands
 * the lines back for comparison with exact strings, while write_battle_report puts them among the
 * headlines. The wind gauge and the siege assault are rolled by their real routines on seeded dice
 * before the report is written.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/battle_report.h"
#include "combat/city_assault.h"
#include "combat/pursuit.h"
#include "combat/wind_gauge.h"
#include "model/queries/rule_options.h"
#include "model/session/program_texts.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"
#include "theatre_fixture.h"

namespace ardensk {

namespace {

class BattleReportTest : public TheatreTest {
protected:
    // One round's record of a day: both sides' die, loss percentage and
    // morale loss.
    struct Round {
        // Days count from 1 and rounds from 0. In the pairs below index 0 is the attacker and
        // index 1 the defender.
        int day, round;
        int die[2], percent[2];
        float morale[2];
    };

    static void record(const Round& r)
    {
        const int row = r.day - 1;
        for (int side = 0; side < 2; ++side) {
            // Both sides share one row of a day: columns 0 to 2 are the attacker's rounds and 3 to
            // 5 the defender's. Day 2, round 0 of the defender lands in row 1, column 3. A round
            // of 3 for the attacker would overwrite the defender's round 0.
            combat_block.day_die[row][side * 3 + r.round] = r.die[side];
            combat_block.day_loss_percent[row][side * 3 + r.round] = r.percent[side];
            combat_block.day_morale_loss[row][side * 3 + r.round] = r.morale[side];
        }
    }

    static void lost(int day, int side, int round, int troop_type, int count)
    {
        // Unlike the dice, casualties have separate indices for side and round, so only the day
        // needs shifting.
        combat_block.day_casualties[day - 1][side][round][troop_type] = count;
    }

    // A field battle at Ulm over two days, France winning with a pursuit.
    BATTLE& field_battle()
    {
        corps(1, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, {.guard = 2, .infantry = 10, .cavalry = 4});
        leader(3, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, 5, 4, 1);
        corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 9, .cavalry = 2, .artillery = 1});
        BATTLE& b = battle_of(BATTLE_TYPE_FIELD, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1, 3}, {2});
        // The entries run corps and fleets of the attacker, corps and fleets of the defender, then
        // factors by side and ships by side. The 16 is the French corps's 2 + 10 + 4, the 12 the
        // Austrian 9 + 2 + 1; the leader is not counted as a corps.
        const int counts[8] = {1, 0, 1, 0, 16, 12, 0, 0};
        std::copy(counts, counts + 8, b.start_counts);
        b.start_leader[0] = 3;
        // The leader entries hold unit numbers, with -1 for a side that has none.
        b.start_leader[1] = -1;
        b.day = 2;
        b.round = 3;
        b.winner = MAJOR_FRANCE;
        combat_block.days = 2;
        combat_block.day_chit[0][0] = ATTACK_CHIT_ASSAULT;
        combat_block.day_chit[0][1] = DEFENSE_CHIT_DEFEND;
        combat_block.day_chit[1][0] = ATTACK_CHIT_ECHELON;
        combat_block.day_chit[1][1] = DEFENSE_CHIT_CORDON;
        // The dice and percentages differ between the sides and from round to round, so a swapped
        // side or round shows up in the text.
        record({1, 0, {4, 3}, {10, 15}, {0.5f, 0.75f}});
        record({1, 1, {2, 5}, {5, 20}, {0.25f, 1.0f}});
        record({2, 0, {6, 1}, {20, 5}, {0.0f, 1.5f}});
        lost(1, 0, 0, FACTOR_INFANTRY, 1);
        lost(1, 1, 0, FACTOR_INFANTRY, 1);
        lost(1, 1, 0, FACTOR_CAVALRY, 1);
        lost(1, 0, 1, FACTOR_GUARD, 1);
        lost(2, 1, 0, FACTOR_INFANTRY, 2);
        combat_block.guard_commitment[0] = 1;
        const int pursuit[4] = {2, 4, 0, 32};
        std::copy(pursuit, pursuit + 4, combat_block.pursuit_result);
        // Austria's totals agree with the daily casualties above: infantry 1 on day 1 and 2 on day
        // 2 make 3, and cavalry is 1.
        combat_block.side_eliminated_factors[1][FACTOR_INFANTRY] = 3;
        combat_block.side_eliminated_factors[1][FACTOR_CAVALRY] = 1;
        return b;
    }
};

TEST_F(BattleReportTest, NavalBattleWithAWindGauge)
{
    fleet(1, MAJOR_FRANCE, kNorthSea, 7, 3, 1);
    leader(5, MAJOR_FRANCE, kNorthSea, 7, 3, 4, 1);
    fleet(2, MAJOR_GREAT_BRITAIN, kNorthSea, 8, 2, 2);
    nation_info[MAJOR_GREAT_BRITAIN].battle_bonus = 1;
    BATTLE& b = battle_of(BATTLE_TYPE_NAVAL, kNorthSea, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {1, 5}, {2});
    // No corps, one fleet a side, no land factors, and four ships a side: 3 + 1 French and 2 + 2
    // British.
    const int counts[8] = {0, 1, 0, 1, 0, 0, 4, 4};
    std::copy(counts, counts + 8, b.start_counts);
    b.start_leader[0] = 5;
    b.start_leader[1] = -1;
    seed_for_d6({4, 3});
    // The expected file rests on this roll, so another result ends the test here instead of
    // failing later as a text difference.
    ASSERT_EQ(roll_wind_gauge(kNorthSea, 0), 0);
    b.day = 1;
    // A count, not an index: the two rounds are recorded below as 0 and 1.
    b.round = 2;
    b.winner = MAJOR_FRANCE;
    combat_block.days = 1;
    record({1, 0, {3, 4}, {10, 15}, {0.0f, 0.0f}});
    record({1, 1, {5, 2}, {20, 5}, {0.0f, 0.0f}});
    lost(1, 0, 0, FACTOR_LIGHT_SHIPS, 1);
    lost(1, 1, 0, FACTOR_HEAVY_SHIPS, 1);
    lost(1, 1, 1, FACTOR_HEAVY_SHIPS, 1);
    lost(1, 1, 1, FACTOR_LIGHT_SHIPS, 1);

    EXPECT_EQ(write_battle_report(MAJOR_FRANCE, kNorthSea, 0), 1);
    expect_golden("combat/golden/naval_wind_gauge.txt", headlines_written());
}

TEST_F(BattleReportTest, SiegeWithAnAssault)
{
    std::vector<std::string> labels(200);
    labels[105] = "Walls Breached";
    set_program_text_lines(TEXT_LABELS, labels);
    init_rule_options();
    AINFO& ulm = ainfo[kUlm];
    set_text(ulm.city_name, "Ulm");
    ulm.city_size = 2;
    ulm.fort = 1;
    ulm.city_controller = MAJOR_AUSTRIA;
    ulm.siege = 1;
    garrison(2, MAJOR_AUSTRIA, kUlm, AREALOC_CITY_FIRST, 4, 1);
    corps(1, MAJOR_FRANCE, kUlm, AREALOC_CITY_OPPOSING, {.infantry = 6, .artillery = 2});
    game_state.current_nation = MAJOR_FRANCE;
    seed_for_d6({6});
    // The seeded 6 has to breach the walls before the battle is reported, so a different outcome
    // ends the test at once.
    ASSERT_EQ(assault_city(MAJOR_FRANCE, kUlm), ASSAULT_BREACHED);

    BATTLE& b = battle_of(BATTLE_TYPE_SIEGE, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1}, {2});
    b.start_counts[4] = 8;  // the defender's start count stays 0: its factors in the area now
    combat_block.days = 1;
    record({1, 0, {4, 3}, {10, 20}, {0.5f, 0.25f}});
    record({1, 1, {2, 0}, {5, 0}, {0.0f, 0.0f}});
    lost(1, 0, 0, FACTOR_INFANTRY, 1);
    lost(1, 1, 0, FACTOR_INFANTRY, 1);
    lost(1, 1, 0, FACTOR_MILITIA, 1);
    lost(1, 1, 1, FACTOR_INFANTRY, 1);
    EXPECT_EQ(write_battle_report(MAJOR_FRANCE, kUlm, 0), 1);
    expect_golden("combat/golden/siege_assault.txt", headlines_written());
}

TEST_F(BattleReportTest, FieldBattleOverTwoDaysWithPursuit)
{
    field_battle();
    expect_golden("combat/golden/field_pursuit.txt", compose_battle_report(kUlm, 0).lines);
}

TEST_F(BattleReportTest, QuietReportOfTwoComputerPlayers)
{
    BATTLE& b = field_battle();
    combat_block.pursuit_result[0] = 0;
    computer_seat(MAJOR_FRANCE);
    computer_seat(MAJOR_AUSTRIA, 2);
    scenario.option(19, "Quiet Battle Reports", true);
    // With both seats held by the computer and the option on, the report shrinks to the heading,
    // the two sides and the result. Chits, dice and casualties are in the record but not in the
    // text.
    EXPECT_EQ(compose_battle_report(kUlm, 0).lines,
              (std::vector<std::string>{"LAND BATTLE: France Attacking Austria At Ulm",
                                        "France, General 3, 1 Corps, 16 Factors", "Austria, 1 Corps, 12 Factors",
                                        "Austria Breaks, France WINS!"}));
    // The winner is a nation code, not a side index. Changing it alone and composing again is
    // enough to change the closing line.
    b.winner = kBattleNoWinner;
    EXPECT_EQ(compose_battle_report(kUlm, 0).lines.back(), "Battle Inconclusive");
    b.winner = MAJOR_AUSTRIA;
    EXPECT_EQ(compose_battle_report(kUlm, 0).lines.back(), "France Breaks, Austria WINS!");
}

TEST_F(BattleReportTest, NavalBattleEndedBeforeAnyRoundReportsOneEmptyRound)
{
    fleet(1, MAJOR_FRANCE, kNorthSea, 7, 3, 1);
    fleet(2, MAJOR_GREAT_BRITAIN, kNorthSea, 8, 2, 2);
    BATTLE& b = battle_of(BATTLE_TYPE_INTERCEPTION, kNorthSea, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {1}, {2});
    b.wind_gauge = -1;
    const std::vector<std::string> lines = compose_battle_report(kNorthSea, 0).lines;
    // Composing the report writes to the record: a battle that ended before its first round is
    // left at round 1, which accounts for the single round of zero dice in the text.
    EXPECT_EQ(b.round, 1);
    // The fleets stand in the area, yet the lines show 0 fleets and 0 ships, because the start
    // counts were never filled in. The land reports, by contrast, fall back on the factors in the
    // area.
    EXPECT_EQ(lines, (std::vector<std::string>{"NAVAL BATTLE: France Attacking Great Britain At North Sea",
                                               "France, 0 Fleet(s), 0 Ships", "Great Britain, 0 Fleet(s), 0 Ships",
                                               "Wind Gauge: Automatic!", "No Wind Gauge!", "France Die 0, Perc 0%",
                                               "Great Britain Die 0, Perc 0%", "France Casualties:",
                                               "Great Britain Casualties:", "NAVAL BATTLE Inconclusive"}));
}

TEST_F(BattleReportTest, NavalRoundsPrintTheCasualtiesOfTheirOwnDay)
{
    fleet(1, MAJOR_FRANCE, kNorthSea, 7, 3, 1);
    fleet(2, MAJOR_GREAT_BRITAIN, kNorthSea, 8, 2, 2);
    BATTLE& b = battle_of(BATTLE_TYPE_NAVAL, kNorthSea, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {1}, {2});
    b.wind_gauge = -1;
    b.day = 2;
    b.round = 1;
    record({2, 0, {3, 4}, {10, 15}, {0.0f, 0.0f}});
    // Day 1 loses light ships and day 2 a heavy one. Since the battle stands at day 2, a report
    // that read the first day's row would name the wrong type.
    lost(1, 1, 0, FACTOR_LIGHT_SHIPS, 2);
    lost(2, 1, 0, FACTOR_HEAVY_SHIPS, 1);
    const std::vector<std::string> lines = compose_battle_report(kNorthSea, 0).lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "France Die 3, Perc 10%"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Great Britain Casualties: 1 Hvy Ship"), lines.end());
}

TEST_F(BattleReportTest, IndicesOutsideTheTablesInARecordReadNothing)
{
    BATTLE& b = field_battle();
    // The values lie past both ends of their tables, above and below, to show that the report
    // checks them before it reads a name or a row.
    b.day = 9;
    b.start_leader[0] = 700;
    b.start_leader[1] = -40;
    combat_block.days = 12;
    combat_block.day_chit[0][0] = 41;
    combat_block.day_chit[1][1] = -7;
    const std::vector<std::string> lines = compose_battle_report(kUlm, 0).lines;
    // Leader 700 is dropped from the line, which otherwise would read "General 3" after the
    // nation.
    EXPECT_EQ(lines[1], "France, 1 Corps, 16 Factors");
    // The unknown chit 41 prints as a blank, while the defender's valid chit of the same day is
    // still named.
    EXPECT_EQ(lines[3], "Day 1 Chits France:   Austria: Defend");
    EXPECT_EQ(get_pursuit_class(kUlm, 0, 0), -1);  // no pursuit tables here; the day is not read
    b.type = BATTLE_TYPE_NAVAL;
    b.wind_gauge = 5;
    b.round = 40;
    // The same damaged record goes through the naval branch, which reads the wind gauge and the
    // round. The text is not compared here.
    EXPECT_NO_FATAL_FAILURE(compose_battle_report(kUlm, 0));
    b.type = BATTLE_TYPE_INTERCEPTION;
    combat_block.intercept_move[2] = 5000;
    EXPECT_GE(roll_wind_gauge(kUlm, 0), -1);
    // Rolling the gauge replaces the impossible area 5000 with the area of the battle itself.
    EXPECT_EQ(combat_block.intercept_move[2], kUlm);
}

TEST_F(BattleReportTest, SiegeReportStopsUnderFogOfWar)
{
    garrison(2, MAJOR_AUSTRIA, kUlm, AREALOC_CITY_FIRST, 4, 1);
    corps(1, MAJOR_FRANCE, kUlm, AREALOC_CITY_OPPOSING, {.infantry = 6});
    battle_of(BATTLE_TYPE_GARRISON_ATTACK, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1}, {2});
    scenario.option(5, "Fog Of War", true);
    const BattleReport report = compose_battle_report(kUlm, 0);
    EXPECT_EQ(report.result, 0);
    // The report ends after the two strengths. No start counts were set, so the factors come from
    // the units present: 6 infantry against a garrison of 4 + 1.
    EXPECT_EQ(report.lines, (std::vector<std::string>{"SIEGE BATTLE: France Assaulting Austria At Ulm",
                                                      "France, 6 Factors", "Austria, 5 Factors"}));
    EXPECT_EQ(write_battle_report(0, kUlm, 1), 1);  // an empty slot reports nothing
    // An area outside the map gives 0, unlike the empty slot, which counts as handled.
    EXPECT_EQ(write_battle_report(0, -1, 0), 0);
}

}  // namespace

}  // namespace ardensk
