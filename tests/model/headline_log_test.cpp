/*
 * Adds two headlines under a fixed date and checks that the newer one leads both lists; months
 * count from 0, so month 2 prints as Mar.
 */
#include <gtest/gtest.h>

#include "model/store/store.h"
#include "ui/headline_log.h"

namespace ardensk {
namespace {

TEST(HeadlineLog, DatedHeadlinesStandOnTopOfBothLists)
{
    reset_store();
    clear_headlines();
    game_state.year = 1805;
    game_state.month = 2;
    add_headline("older");
    add_headline("text");
    ASSERT_EQ(headline_log().headlines.size(), 2u);
    EXPECT_EQ(headline_log().headlines[0], "1805, Mar text");
    EXPECT_EQ(headline_log().log[0], "1805, Mar text");
    EXPECT_EQ(headline_log().log[1], "1805, Mar older");
}

}  // namespace
}  // namespace ardensk
