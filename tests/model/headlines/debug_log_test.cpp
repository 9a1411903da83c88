// The developer log: every line kept in call order and as given, the
// clearing, and the oldest tenth dropped once the log is full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/headlines/debug_log.h"
#include "model/headlines/developer_log_state.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

class DebugLog : public ContextTest {};

TEST_F(DebugLog, EveryLineIsKeptAsGivenInCallOrderAndEachCallAnswersOne)
{
    EXPECT_EQ(debug_log("France Corps On Map = 3"), 1);
    EXPECT_EQ(debug_log(""), 1) << "an empty text is a line too";
    EXPECT_EQ(debug_log("  No Corps On Map, Aborting"), 1);
    const std::vector<std::string> expected = {"France Corps On Map = 3", "", "  No Corps On Map, Aborting"};
    EXPECT_EQ(debug_log_lines(), expected);
}

TEST_F(DebugLog, AfterAClearTheNextLineIsTheFirst)
{
    debug_log("old");
    clear_debug_log();
    EXPECT_TRUE(debug_log_lines().empty());
    debug_log("new");
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"new"});
}

TEST_F(DebugLog, AFullLogDropsItsOldestTenthToTakeTheNextLine)
{
    for (std::size_t i = 0; i < kDeveloperLogLineLimit; ++i) debug_log(std::to_string(i));
    debug_log("next");
    const std::vector<std::string>& lines = debug_log_lines();
    ASSERT_EQ(lines.size(), kDeveloperLogLineLimit - kDeveloperLogLineLimit / 10 + 1);
    EXPECT_EQ(lines.front(), std::to_string(kDeveloperLogLineLimit / 10));
    EXPECT_EQ(lines.back(), "next");
}

}  // namespace
}  // namespace ardensk
