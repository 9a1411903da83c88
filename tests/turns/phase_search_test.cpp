#include <gtest/gtest.h>

#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include <string>
#include "model/headlines/turn_headlines.h"
#include "model/store/store.h"
#include "support/sequencing_fixture.h"
#include "turns/phase_search.h"

namespace ardensk {
namespace {

class PhaseSearch : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
    }

    void at(int year, int month, int phase)
    {
        set_clock_date(year, month);
        game_state.phase = static_cast<std::int8_t>(phase);
    }

    // The host sees each month end through the map's turn controls.
    const std::vector<std::string>& calls() const { return host.calls; }
};

TEST_F(PhaseSearch, NextPhaseIndexByTurn)
{
    const struct {
        int year;
        int month;
        int from;
        int expected;
    } cases[] = {
        {1805, 0, kSetupIndex, kDiplomacyIndex},
        {1805, 0, kLandCombatIndex, 0},          // the economic record waits for turn 3; the month end gives 0
        {1805, 2, kLandCombatIndex, kEconomicIndex},
        {1805, 3, kLandCombatIndex, 0},
        {1805, 1, kDiplomacyIndex, kBuildsIndex},
        {1805, 1, kEconomicIndex, 0},
        {1805, 1, kUnusedIndex, 0},
    };
    for (const auto& c : cases) {
        at(c.year, c.month, c.from);
        EXPECT_EQ(next_phase_index(), c.expected) << c.year << "/" << c.month << " from " << c.from;
    }
    // Turn 0 takes no record.
    at(1805, 0, kSetupIndex);
    game_state.turn = 0;
    set_phase(kMonthEndIndex, -1, "", 0, 0);
    EXPECT_EQ(next_phase_index(), 0);
    EXPECT_TRUE(calls().empty());
}

TEST_F(PhaseSearch, SetupIsPlayedInTheFirstTurnOnly)
{
    at(1805, 0, kLandCombatIndex);
    ASSERT_TRUE(start_phase());
    // January's month end; February starts with diplomacy, not with the setup.
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);
    EXPECT_EQ(game_state.month, 1);
    EXPECT_EQ(game_state.turn, 2);
    EXPECT_EQ(calls(), (std::vector<std::string>{"controls 1"}));
}

TEST_F(PhaseSearch, EconomicIndexOutsideTheQuarterMonthsGivesDiplomacy)
{
    // A definition whose economic record is played every month.
    set_phase(kEconomicIndex, 7, "Economic", 1, PHASE_ECONOMIC);
    at(1805, 3, kLandCombatIndex);  // April
    ASSERT_TRUE(start_phase());
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);
    EXPECT_EQ(game_state.month, 3);

    at(1805, 5, kLandCombatIndex);  // June
    ASSERT_TRUE(start_phase());
    EXPECT_EQ(game_state.phase, kEconomicIndex);
}

TEST_F(PhaseSearch, AnEmptyPhaseIsPassedOver)
{
    for (int major = 0; major < kMajorPowerCount; ++major)
        set_skip_flag(major, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ALWAYS);
    at(1805, 1, kDiplomacyIndex);
    ASSERT_TRUE(start_phase());
    EXPECT_EQ(game_state.phase, kNavalMoveIndex);
    EXPECT_TRUE(calls().empty());
}

TEST_F(PhaseSearch, SetupOf1813JumpsToTheEconomicRecord)
{
    at(1813, 2, kSetupIndex);  // March 1813, turn 99
    ASSERT_TRUE(start_phase());
    EXPECT_EQ(game_state.phase, kEconomicIndex);
    EXPECT_EQ(game_state.turn, 99);

    // Outside a quarter month the jump lands on diplomacy; the turn tests
    // are waived for the jump (turn 100 is no multiple of 3).
    at(1813, 3, kSetupIndex);
    ASSERT_TRUE(start_phase());
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);
    EXPECT_EQ(game_state.month, 3);

    // Other years play on after the setup.
    at(1812, 5, kSetupIndex);
    ASSERT_TRUE(start_phase());
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);
}

TEST_F(PhaseSearch, SetupOf1813WithoutAPlayableEconomicRecordGoesOn)
{
    set_phase(kEconomicIndex, -1, "", 3, PHASE_ECONOMIC);
    at(1813, 2, kSetupIndex);
    ASSERT_TRUE(start_phase());
    // From the unused record on: the month end, then April's diplomacy.
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);
    EXPECT_EQ(game_state.month, 3);
    EXPECT_EQ(calls(), (std::vector<std::string>{"controls 99"}));

    // Nobody to play the economic phase: the same.
    set_phase(kEconomicIndex, 7, "Economic", 3, PHASE_ECONOMIC);
    for (int major = 0; major < kMajorPowerCount; ++major)
        set_skip_flag(major, PHASE_SKIP_SLOT_ECONOMIC, PHASE_SKIP_ALWAYS);
    at(1813, 2, kSetupIndex);
    ASSERT_TRUE(start_phase());
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);
    EXPECT_EQ(game_state.month, 3);
}

TEST_F(PhaseSearch, DefinitionWithoutMonthEndStopsTheSearch)
{
    set_phase(kMonthEndIndex, -1, "", 0, 0);
    at(1805, 1, kLandCombatIndex);
    EXPECT_FALSE(start_phase());
    EXPECT_EQ(game_state.phase, kLandCombatIndex);
    EXPECT_EQ(game_state.month, 1);
    EXPECT_TRUE(calls().empty());
}

TEST_F(PhaseSearch, AMonthWithNobodyToPlayStopsTheSearch)
{
    for (int major = 0; major < kMajorPowerCount; ++major) nation_info[major].status = NATION_STATUS_OUT;
    at(1805, 1, kDiplomacyIndex);
    EXPECT_FALSE(start_phase());
    // One month end, then a whole month without a phase: no second one.
    EXPECT_EQ(game_state.month, 2);
    EXPECT_EQ(calls(), (std::vector<std::string>{"controls 2"}));
}

TEST_F(PhaseSearch, ClockOutsideTheRecordsIsSafe)
{
    at(1805, 1, -100);
    ASSERT_TRUE(start_phase());
    EXPECT_EQ(game_state.phase, kDiplomacyIndex);  // from the first record on: the setup is past
    at(1805, 1, 100);
    EXPECT_FALSE(start_phase());
}

}  // namespace
}  // namespace ardensk

namespace ardensk {
namespace {

struct HeadlineCase {
    int from;       ///< the phase that ends
    int next;       ///< the phase that starts
    int kept;       ///< turn headlines left
};

void PrintTo(const HeadlineCase& c, std::ostream* os) { *os << "from " << c.from << " to " << c.next; }

class TurnHeadlinesOverPhases : public PhaseSearch, public ::testing::WithParamInterface<HeadlineCase> {};

TEST_P(TurnHeadlinesOverPhases, TurnHeadlinesLastUntilABuildsPhaseEnds)
{
    const HeadlineCase c = GetParam();
    at(1805, 1, c.from);
    add_turn_headline("France Declares War On Austria");
    ASSERT_TRUE(start_phase());
    EXPECT_EQ(game_state.phase, c.next);
    EXPECT_EQ(count_turn_headlines(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Phases, TurnHeadlinesOverPhases,
                         ::testing::Values(HeadlineCase{kDiplomacyIndex, kBuildsIndex, 1},
                                           HeadlineCase{kBuildsIndex, kNavalMoveIndex, 0},
                                           HeadlineCase{kNavalMoveIndex, kNavalCombatIndex, 1},
                                           HeadlineCase{kNavalCombatIndex, kLandMoveIndex, 1}));

TEST_F(PhaseSearch, ANavalMoveHeadlineSurvivesIntoLandMovement)
{
    at(1805, 1, kNavalMoveIndex);
    add_turn_headline("Great Britain Blockades Brest");
    ASSERT_TRUE(start_phase());
    ASSERT_TRUE(start_phase());
    EXPECT_EQ(game_state.phase, kLandMoveIndex);
    ASSERT_EQ(count_turn_headlines(), 1);
    EXPECT_NE(std::string(turn_headlines[0].text).find("\nGreat Britain Blockades Brest"), std::string::npos);
}

}  // namespace
}  // namespace ardensk
