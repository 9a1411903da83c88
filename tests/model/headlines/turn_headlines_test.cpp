// The turn headlines: dated entries that fill from the front, each text once,
// thirty at most, replayed to the next player in entry order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/headlines/turn_headlines.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

// Sets the date to March 1805, as months count from 0; the expected texts depend on it.
class TurnHeadlines : public ContextTest {
protected:
    TurnHeadlines()
    {
        game_state.year = 1805;
        game_state.month = 2;
    }

    ScriptedSeam seam;
};

TEST_F(TurnHeadlines, AnEntryCarriesTheDateAndTheText)
{
    add_turn_headline("France Declares War On Austria");
    EXPECT_EQ(count_turn_headlines(), 1);
    EXPECT_STREQ(turn_headlines[0].text, "March, 1805\nFrance Declares War On Austria");
}

TEST_F(TurnHeadlines, TheSameTextInTheSameMonthIsKeptOnceAndInAnotherMonthTwice)
{
    add_turn_headline("Prussia Allies With Russia");
    add_turn_headline("Prussia Allies With Russia");
    EXPECT_EQ(count_turn_headlines(), 1);
    // The date is part of the text that is compared, so a new month makes the same words a new
    // entry.
    game_state.month = 3;
    add_turn_headline("Prussia Allies With Russia");
    EXPECT_EQ(count_turn_headlines(), 2);
    EXPECT_STREQ(turn_headlines[1].text, "April, 1805\nPrussia Allies With Russia");
}

TEST_F(TurnHeadlines, TheThirtyFirstDistinctHeadlineIsDroppedWithoutNotice)
{
    // Events 0 to 30 are offered; Event 29 takes the last entry and Event 30 is lost without a
    // message.
    for (int i = 0; i < kTurnHeadlineCount + 1; ++i) add_turn_headline("Event " + std::to_string(i));
    EXPECT_EQ(count_turn_headlines(), kTurnHeadlineCount);
    EXPECT_STREQ(turn_headlines[kTurnHeadlineCount - 1].text, "March, 1805\nEvent 29");
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(TurnHeadlines, ALongTextIsCutToItsEntry)
{
    add_turn_headline(std::string(400, 'x'));
    // The limit includes the date: March, 1805 and its line break take 12 characters, which leaves
    // 242 of the 400.
    EXPECT_EQ(std::string(turn_headlines[0].text).size(), 254u);
}

TEST_F(TurnHeadlines, ReplayShowsEachEntryInOrderWithoutABeep)
{
    add_turn_headline("First");
    add_turn_headline("Second");
    replay_headlines();
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[0].text, "March, 1805\nFirst");
    EXPECT_EQ(seam.messages[1].text, "March, 1805\nSecond");
    EXPECT_FALSE(seam.messages[0].beep);
    // Clearing frees the entries, so the count returns to 0.
    clear_turn_headlines();
    EXPECT_EQ(count_turn_headlines(), 0);
}

TEST_F(TurnHeadlines, HeadlinesFromAFileAreBoundedByTheThirtyEntries)
{
    // A file that claims forty headlines fills the thirty entries and no more.
    constexpr int kClaimed = 40;
    // The buffer really holds all forty records, so only the limit of the list stops the copy. The
    // records contain no zero, so each text must be cut to 254 characters and ended by the copy
    // itself.
    std::vector<char> records(static_cast<std::size_t>(kClaimed) * kTurnHeadlineFileBytes, 'h');
    set_turn_headlines_from(records.data(), kClaimed);
    EXPECT_EQ(count_turn_headlines(), kTurnHeadlineCount);
    EXPECT_EQ(std::string(turn_headlines[0].text), std::string(254, 'h'));
    // A negative count is taken as none, and the thirty entries set before are dropped as well.
    set_turn_headlines_from(records.data(), -3);
    EXPECT_EQ(count_turn_headlines(), 0);
}

}  // namespace
}  // namespace ardensk
