/*
 * Checks the headline list, the log window's list and the status line, which work on global state
 * built anew for each test. A new headline is dated and put on top of both lists; the clear
 * commands then differ in which list they empty and in how they treat the nation's log_mark. That
 * mark is the log length up to which lines count as seen, so lines beyond it are new and block
 * clearing. The later tests set up phases and force pools to see which prompt the status line
 * picks.
 */
#include <gtest/gtest.h>

#include "games/interaction_record.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/tables/game_definition_file.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

class HeadlineLogTest : public ContextTest {
protected:
    // The builder supplies the store, so the date and the current nation are set after it. Months
    // count from 0, which makes month 2 March.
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
    // The newest line is on top, so positions 0 and 1 are c and b, and a remains. The mark drops
    // from 3 to the one line left in the log.
    EXPECT_TRUE(clear_selected_headlines(0, {0, 1}));
    ASSERT_EQ(headline_log().headlines.size(), 1u);
    EXPECT_EQ(headline_log().headlines[0], "1805, Mar a");
    EXPECT_EQ(headline_log().log.size(), 1u);
    EXPECT_EQ(nation_info[0].log_mark, 1);
    // An empty selection succeeds and changes nothing.
    EXPECT_TRUE(clear_selected_headlines(0, {}));
    EXPECT_EQ(nation_info[0].log_mark, 1);
}

TEST_F(HeadlineLogTest, ClearCommandsRefuseOnceThePhaseAddedLines)
{
    add_headline("a");
    // A mark of 0 with one line in the log means one new line, so both commands refuse and report
    // it.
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
    // The log still has 2 lines and the mark stays 2, so none is new; adding c makes it 3 - 2 = 1.
    EXPECT_EQ(count_new_log_lines(0), 0);
    add_headline("c");
    EXPECT_EQ(count_new_log_lines(0), 1);
}

TEST_F(HeadlineLogTest, PendingHeadlinesFlushInSlotOrderAndDropWhenFull)
{
    flush_pending_headlines();
    EXPECT_TRUE(headline_log().headlines.empty());
    // The last five bids find no free slot and are dropped, as is the long text after them.
    for (int i = 0; i < kPendingHeadlineSlots + 5; ++i) queue_headline("bid " + std::to_string(i));
    queue_headline(std::string(400, 'x'));
    flush_pending_headlines();
    ASSERT_EQ(headline_log().headlines.size(), static_cast<std::size_t>(kPendingHeadlineSlots));
    // The slots are flushed from the first on and each headline goes on top, so bid 0 ends at the
    // bottom. The flush also empties the slots.
    EXPECT_EQ(headline_log().headlines.back(), "1805, Mar bid 0");
    EXPECT_EQ(pending_headlines[0][0], '\0');
}

TEST_F(HeadlineLogTest, StatusLineShowsErrorsInRedAndModePrompts)
{
    set_program_text_lines(TEXT_ERRORS, {"zero", "one"});
    // The prompt of mode 4 is label 49, so the list must reach at least that far.
    std::vector<std::string> labels(60, "");
    labels[49] = "Click an area to move to";
    set_program_text_lines(TEXT_LABELS, labels);
    show_error(1, true);
    EXPECT_EQ(status_line().text, "one");
    EXPECT_TRUE(status_line().is_error);
    EXPECT_EQ(seam.beeps, 1);
    // A number beyond the error texts empties the line instead of reading past them.
    show_error(99, false);
    EXPECT_EQ(status_line().text, "");
    show_mode_status(4);
    EXPECT_EQ(status_line().text, "Click an area to move to");
    EXPECT_FALSE(status_line().is_error);
    show_mode_status(7);
    EXPECT_EQ(status_line().text, "");
}


// The mode-0 prompt says what is left to place: France has 3 infantry due,
// its free state Bavaria 2 cavalry; phase 0 is the setup, phase 1 a move.
class ModeStatus : public HeadlineLogTest {
protected:
    static constexpr int kBavaria = 20;
    static constexpr int kMunich = 5;
    static constexpr int kParis = 6;

    void SetUp() override
    {
        HeadlineLogTest::SetUp();
        ScenarioBuilder b;  // a fresh store
        b.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        b.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        b.land_area(kParis, "Paris", MAJOR_FRANCE, 0);
        b.land_area(kMunich, "Munich", kBavaria, 1);
        nation_info[MAJOR_FRANCE].relation[kBavaria] = RELATION_FREE_STATE;
        query_scenario::free_force_pools();
        // The current turn matches the 4 given to both pool additions, so these forces are due
        // now.
        game_state.turn = 4;
        (void)force_pool_add(MAJOR_FRANCE, 4, FACTOR_INFANTRY, 3);
        (void)force_pool_add(kBavaria, 4, FACTOR_CAVALRY, 2);
        phase_defs[0].type = PHASE_SETUP;
        phase_defs[1].type = PHASE_LAND_MOVE;
        game_state.phase = 0;
    }
};

TEST_F(ModeStatus, NothingSelectedShowsTheForcesDueOfTheSelectedFreeStateOrOfTheLocalNation)
{
    // Paris is French, so the line gives France's own 3 infantry first and then the free state's 2
    // cavalry after (FS).
    Edit_Area = kParis;
    show_mode_status(kMapModeNone);
    EXPECT_EQ(status_line().text, "3i (FS)2c");
    Edit_Area = kMunich;
    show_mode_status(kMapModeNone);
    EXPECT_EQ(status_line().text, "(Bavaria) 2c");
    // Munich is still selected, but as a mere ally Bavaria no longer counts, and the line falls
    // back to France's own forces.
    nation_info[MAJOR_FRANCE].relation[kBavaria] = RELATION_ALLIED;
    show_mode_status(kMapModeNone);
    EXPECT_EQ(status_line().text, "3i") << "only a free state's forces are the local nation's to place";

    game_state.phase = 1;
    // A known text is put in first, so that leaving the line alone can be told from emptying it.
    show_status("as it was");
    show_mode_status(kMapModeNone);
    EXPECT_EQ(status_line().text, "as it was") << "outside the setup and the builds the line stays";
}

TEST_F(ModeStatus, AMessageWaitingForTheCurrentNationComesBeforeEveryMode)
{
    game_state.phase = 1;
    phase_defs[1].type = PHASE_LAND_COMBAT;
    ASSERT_GE(add_pending_interaction(MAJOR_FRANCE, INTERACTION_KIND_MESSAGE, 40, 0, 2, "Awaiting Results"), 0);
    // Without a waiting message these modes would differ: mode 7, for one, empties the line.
    for (int mode : {kMapModeNone, kMapModeMoveUnit, 7}) {
        show_mode_status(mode);
        EXPECT_EQ(status_line().text, "Awaiting Results") << "mode " << mode;
    }
}

}  // namespace
}  // namespace ardensk
