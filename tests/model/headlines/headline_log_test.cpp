#include <gtest/gtest.h>

#include "model/headlines/headline_log.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

class HeadlineLogTest : public ContextTest {
protected:
    void SetUp() override
    {
        ScenarioBuilder b;
        b.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        game_state.current_nation = 0;
        game_state.year = 1805;
        game_state.month = 2;
    }
    ScriptedSeam seam;
};

TEST_F(HeadlineLogTest, DatedHeadlinesStandOnTopOfBothLists)
{
    add_headline("older");
    add_headline("text");
    ASSERT_EQ(headline_log().headlines.size(), 2u);
    EXPECT_EQ(headline_log().headlines[0], "1805, Mar text");
    EXPECT_EQ(headline_log().log[0], "1805, Mar text");
    EXPECT_EQ(headline_log().log[1], "1805, Mar older");
}

TEST_F(HeadlineLogTest, ClearSelectedRemovesFromBothListsAndSetsTheMark)
{
    for (const char* t : {"a", "b", "c"}) add_headline(t);
    nation_info[0].log_mark = 3;
    EXPECT_TRUE(clear_selected_headlines(0, {0, 1}));
    ASSERT_EQ(headline_log().headlines.size(), 1u);
    EXPECT_EQ(headline_log().headlines[0], "1805, Mar a");
    EXPECT_EQ(headline_log().log.size(), 1u);
    EXPECT_EQ(nation_info[0].log_mark, 1);
    EXPECT_TRUE(clear_selected_headlines(0, {}));
    EXPECT_EQ(nation_info[0].log_mark, 1);
}

TEST_F(HeadlineLogTest, ClearCommandsRefuseOnceThePhaseAddedLines)
{
    add_headline("a");
    nation_info[0].log_mark = 0;
    EXPECT_FALSE(clear_all_headlines(0));
    EXPECT_FALSE(delete_key_on_headlines(0));
    EXPECT_EQ(seam.count_messages(kClearHeadlinesRefusal), 2);
    EXPECT_EQ(headline_log().headlines.size(), 1u);
}

TEST_F(HeadlineLogTest, DeleteKeyKeepsTheLogWindowAndTheNewLineCount)
{
    for (const char* t : {"a", "b"}) add_headline(t);
    nation_info[0].log_mark = 2;
    EXPECT_TRUE(delete_key_on_headlines(0));
    EXPECT_TRUE(headline_log().headlines.empty());
    EXPECT_EQ(headline_log().log.size(), 2u);
    EXPECT_EQ(count_new_log_lines(0), 0);
    add_headline("c");
    EXPECT_EQ(count_new_log_lines(0), 1);
}

TEST_F(HeadlineLogTest, PendingHeadlinesFlushInSlotOrderAndDropWhenFull)
{
    flush_pending_headlines();
    EXPECT_TRUE(headline_log().headlines.empty());
    for (int i = 0; i < kPendingHeadlineSlots + 5; ++i) queue_headline("bid " + std::to_string(i));
    queue_headline(std::string(400, 'x'));
    flush_pending_headlines();
    ASSERT_EQ(headline_log().headlines.size(), static_cast<std::size_t>(kPendingHeadlineSlots));
    EXPECT_EQ(headline_log().headlines.back(), "1805, Mar bid 0");
    EXPECT_EQ(pending_headlines[0][0], '\0');
}

TEST_F(HeadlineLogTest, StatusLineShowsErrorsInRedAndModePrompts)
{
    set_program_text_lines(TEXT_ERRORS, {"zero", "one"});
    std::vector<std::string> labels(60, "");
    labels[49] = "Click an area to move to";
    set_program_text_lines(TEXT_LABELS, labels);
    show_error(1, true);
    EXPECT_EQ(status_line().text, "one");
    EXPECT_TRUE(status_line().is_error);
    EXPECT_EQ(seam.beeps, 1);
    show_error(99, false);
    EXPECT_EQ(status_line().text, "");
    show_mode_status(4);
    EXPECT_EQ(status_line().text, "Click an area to move to");
    EXPECT_FALSE(status_line().is_error);
    show_mode_status(7);
    EXPECT_EQ(status_line().text, "");
}

}  // namespace
}  // namespace ardensk
