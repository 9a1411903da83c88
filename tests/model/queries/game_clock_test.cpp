/*
 * Checks how dates become turn numbers, how phases are looked up by index and when a phase is
 * played. These queries work on the shared game_state and the phase table, which the tests change
 * directly or through set_phase and set_clock_date. The month-end tests follow end_of_month as it
 * steps turn, month and year together and tells the host.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "support/sequencing_fixture.h"
#include "turns/phase_search.h"

namespace ardensk {
namespace {

using GameClock = SequencingTest;

TEST_F(GameClock, TurnNumbersFollowTheCalendar)
{
    // Months count from 0 and turns from 1: turn = (year - 1805) * 12 + month + 1, so month 5 of
    // 1812 is 7 * 12 + 5 + 1 = 90.
    EXPECT_EQ(turn_of_date(1805, 0), 1);
    EXPECT_EQ(turn_of_date(1805, 2), 3);
    EXPECT_EQ(turn_of_date(1805, 11), 12);
    EXPECT_EQ(turn_of_date(1806, 0), 13);
    // The 1812 and 1813 starts.
    EXPECT_EQ(turn_of_date(1812, 5), 90);
    EXPECT_EQ(turn_of_date(1813, 2), 99);

    // A turn that is a multiple of 3 falls in a quarter month, and only then.
    for (int turn = 1; turn <= 120; ++turn) {
        const int month = (turn - 1) % 12;
        EXPECT_EQ(turn % 3 == 0, is_quarter_month(month)) << "turn " << turn;
    }
}

TEST_F(GameClock, PhaseTypeAndNameByIndex)
{
    // The phase field holds an index into the phase table, not a type. An index outside the table
    // gives type -1 and an empty name.
    game_state.phase = kLandCombatIndex;
    EXPECT_EQ(current_phase_type(), PHASE_LAND_COMBAT);
    EXPECT_EQ(phase_type_at(kEconomicIndex), PHASE_ECONOMIC);
    EXPECT_STREQ(phase_name_at(kNavalMoveIndex), "Naval Movement");
    EXPECT_EQ(phase_type_at(-1), -1);
    EXPECT_EQ(phase_type_at(10), -1);
    EXPECT_STREQ(phase_name_at(10), "");
    game_state.phase = 42;
    EXPECT_EQ(current_phase_type(), -1);
}

TEST_F(GameClock, PeriodsDecideTheTurnsARecordIsPlayedIn)
{
    // Turns 0 and -3 divide evenly by 3, yet the economic phase is not played in them: a turn has
    // to be positive.
    const struct {
        int index;
        int turn;
        bool played;
    } cases[] = {
        {kSetupIndex, 1, true},      {kSetupIndex, 2, false},     {kSetupIndex, 0, false},
        {kEconomicIndex, 3, true},   {kEconomicIndex, 6, true},   {kEconomicIndex, 9, true},
        {kEconomicIndex, 4, false},  {kEconomicIndex, 0, false},  {kEconomicIndex, -3, false},
        {kDiplomacyIndex, 1, true},  {kDiplomacyIndex, 0, false}, {kUnusedIndex, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(phase_played_in_turn(c.index, c.turn), c.played) << c.index << " in turn " << c.turn;
    }
    // Periods from a damaged file never trap the arithmetic.
    set_phase(kUnusedIndex, 9, "Odd", -1, PHASE_DIPLOMACY);
    EXPECT_TRUE(phase_played_in_turn(kUnusedIndex, INT32_MAX));
    // INT32_MIN divided by -1 does not fit in 32 bits, so a plain remainder could trap here.
    EXPECT_FALSE(phase_played_in_turn(kUnusedIndex, INT32_MIN));
    set_phase(kUnusedIndex, 9, "Odd", INT32_MIN, PHASE_DIPLOMACY);
    EXPECT_FALSE(phase_played_in_turn(kUnusedIndex, 5));
}

TEST_F(GameClock, MonthEndStepsTheCalendar)
{
    set_clock_date(1805, 10);
    end_of_month();
    EXPECT_EQ(game_state.turn, 12);
    EXPECT_EQ(game_state.month, 11);
    EXPECT_EQ(game_state.year, 1805);
    // The map's turn controls follow the new turn.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"controls 11"}));

    // December rolls over into January of the next year.
    host.calls.clear();
    end_of_month();
    EXPECT_EQ(game_state.turn, 13);
    EXPECT_EQ(game_state.month, 0);
    EXPECT_EQ(game_state.year, 1806);
    // The host is given the turn less one: 12 for turn 13.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"controls 12"}));
}

TEST_F(GameClock, MonthEndResetsTheNationTurnMarker)
{
    nation_info[MAJOR_SPAIN].reserved_6256 = 5;
    end_of_month();
    EXPECT_EQ(nation_info[MAJOR_SPAIN].reserved_6256, -1);
}

TEST_F(GameClock, RecordKeepsEveryByteThroughACopy)
{
    GAME_STATE original;
    auto* bytes = reinterpret_cast<unsigned char*>(&original);
    // The factor 7 gives neighbouring bytes different values, so a shifted or dropped byte shows.
    // The texts are terminated before the copy is made, so the second terminate_texts must change
    // nothing.
    for (std::size_t i = 0; i < sizeof original; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    original.terminate_texts();
    GAME_STATE copy;
    std::memcpy(&copy, &original, sizeof copy);
    copy.terminate_texts();
    EXPECT_EQ(std::memcmp(&copy, &original, sizeof copy), 0);
    EXPECT_EQ(sizeof(GAME_STATE), 6704u);
}

TEST_F(GameClock, DefinitionWithoutMonthEndCannotBePlayed)
{
    EXPECT_TRUE(game_definition_playable());
    // The type is still right here, but -1 as the second argument makes the definition unplayable.
    // The next change restores 8 and gives a wrong type, which fails as well.
    set_phase(kMonthEndIndex, -1, "Month End", 1, PHASE_MONTH_END);
    EXPECT_FALSE(game_definition_playable());
    set_phase(kMonthEndIndex, 8, "Month End", 1, PHASE_ECONOMIC);
    EXPECT_FALSE(game_definition_playable());
}

}  // namespace
}  // namespace ardensk
