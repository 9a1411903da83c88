// The computer's deny-separate-peace flags on the small diplomatic world:
// Russia with Prussia and Austria, its allies, at war with France.
#include <gtest/gtest.h>

#include "ai/knowledge/separate_peace_flags.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// The constructor lays out the alliances and wars before each test body, so a test only has to
// change the one relation it is about.
class AiSeparatePeaceFlags : public DiplomacyTest {
protected:
    AiSeparatePeaceFlags()
    {
        for (int ally : {kPrussia, kAustria}) {
            relate(kRussia, ally, RELATION_ALLIED);
            relate(ally, kFrance, RELATION_WAR);
        }
        relate(kRussia, kFrance, RELATION_WAR);
    }
};

TEST_F(AiSeparatePeaceFlags, TheSurrenderWorkingTableHoldsTheSameFlagsAsTheNationsOwnBlock)
{
    // The table is filled with 7, which is neither of the flag's values, so an entry the step
    // failed to write would stand out.
    for (auto& row : surrender_working_table())
        for (std::int32_t& flag : row) flag = 7;
    ai_deny_separate_peace_flags(kRussia);
    const auto& own = nation_info[kRussia].surrender_terms.separate_peace_allowed;
    const auto& working = surrender_working_table();
    // 0 denies a separate peace and 1 allows it.
    EXPECT_EQ(working[0][kPrussia], 0);
    EXPECT_EQ(working[0][kAustria], 0);
    EXPECT_EQ(working[0][kBritain], 1);
    // A nation's number is split into row and column by tens, so nation 23 would be found at
    // [2][3].
    for (int j = 0; j < kNationCount; ++j) EXPECT_EQ(working[j / 10][j % 10], own[j / 10][j % 10]) << j;
}

TEST_F(AiSeparatePeaceFlags, ASingleAllyFightingFranceMayMakeItsOwnPeace)
{
    // With Austria neutral, Prussia is the only ally left in the war, and its flag turns from 0 to
    // 1.
    relate(kAustria, kFrance, RELATION_NEUTRAL);
    ai_deny_separate_peace_flags(kRussia);
    EXPECT_EQ(surrender_working_table()[0][kPrussia], 1);
    EXPECT_EQ(nation_info[kRussia].surrender_terms.separate_peace_allowed[0][kPrussia], 1);
}

}  // namespace
}  // namespace ardensk
