// The small peace operations: clearing every request, the questions of the
// sue action, the end-of-phase check for enemies without conditions, and
// informal peace between two nations.
#include <gtest/gtest.h>

#include "model/units/mark_lists.h"
#include "peace_fixture.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/peace/peace_resolution.h"
#include "support/context_snapshot.h"

namespace ardensk {
namespace {

using namespace peace_test;

// France is at war with Prussia and Austria, so the tests can tell one enemy from another by
// marks, corps or answers.
class PeaceSuits : public PeaceTest {
protected:
    PeaceSuits()
    {
        at_war(kFrance, kPrussia);
        at_war(kFrance, kAustria);
    }
};

TEST_F(PeaceSuits, ClearingTheRequestsMarksEveryNationThatHadOne)
{
    sue(kPrussia, kFrance, 3);
    sue(kAustria, kFrance, 2);
    // The target 50 lies far beyond the major powers, so the clearing has to cover the whole
    // request row.
    sue(kFrance, 50, 1);
    // Taken after the suits, so that only the changes made by the clearing are checked for marks.
    const ContextSnapshot snapshot;
    clear_all_peace_requests();
    EXPECT_EQ(nation_info[kPrussia].peace_request[kFrance], 0);
    EXPECT_EQ(nation_info[kAustria].peace_request[kFrance], 0);
    EXPECT_EQ(nation_info[kFrance].peace_request[50], 0);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

TEST_F(PeaceSuits, TheEndOfPhaseCheckFindsEachEnemyWithoutAChosenCondition)
{
    at_war(kFrance, kBritain);
    // One ticked term is enough for Austria to count as an enemy with conditions.
    nation_info[kFrance].surrender_terms.term_ticks[kAustria][7] = 1;
    // The second argument is the enemy found last, and -1 starts the search. Passing each result
    // back in visits Britain, then Prussia, and ends with -1 because Austria has a tick.
    EXPECT_EQ(find_enemy_without_conditions(kFrance, -1), kBritain);
    EXPECT_EQ(find_enemy_without_conditions(kFrance, kBritain), kPrussia);
    EXPECT_EQ(find_enemy_without_conditions(kFrance, kPrussia), -1);
    EXPECT_EQ(find_enemy_without_conditions(-1, -1), -1);
}

TEST_F(PeaceSuits, TheSuitIsForcedByTheLastEnemyWithNoCorpsOnTheNationsSoil)
{
    nation_marks[kPrussia] = 1;
    nation_marks[kAustria] = 1;
    // Austria is marked too, but its corps stands in France's home area, which rules it out. Once
    // Prussia's mark is gone, no enemy is left to force the suit.
    corps(50, kAustria, home_area(kFrance));
    EXPECT_EQ(find_enemy_to_offer_peace(kFrance), kPrussia);
    nation_marks[kPrussia] = 0;
    EXPECT_EQ(find_enemy_to_offer_peace(kFrance), -1);
}

TEST_F(PeaceSuits, EachMarkedEnemyIsAskedAboutAnUnconditionalSurrender)
{
    nation_marks[kPrussia] = 1;
    nation_marks[kAustria] = 1;
    mode(kPrussia, kFrance) = 1;
    mode(kAustria, kFrance) = 0;
    // The answers are used up in the order of the questions: yes for Prussia, whose mark rises to
    // 3, and no for Austria, whose mark stays 1.
    seam.answer(ANSWER_YES);
    seam.answer(ANSWER_NO);
    EXPECT_EQ(ask_accept_unconditional(kFrance), 1);
    EXPECT_EQ(nation_marks[kPrussia], 3);
    EXPECT_EQ(nation_marks[kAustria], 1);
    // Stops the test here if a question is missing, since the next line reads the first one.
    ASSERT_EQ(seam.questions.size(), 2u);
    EXPECT_EQ(seam.questions[0].text, "Would You Accept Unconditional Surrender If Offered By Prussia\nAccept?");
}

TEST_F(PeaceSuits, InformalPeaceLeavesTemporaryAccessBothWays)
{
    // An access of 2 is overwritten with 5 by this peace, whereas access imposed as a surrender
    // term stays at 2.
    nation_info[kPrussia].access[kFrance] = 2;
    make_peace(kFrance, kPrussia);
    EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kPrussia].relation[kFrance], RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kPrussia].access[kFrance], 5);
    EXPECT_EQ(nation_info[kFrance].access[kPrussia], 5);
    // Nations out of range need only be ignored, so no expectation follows.
    make_peace(kFrance, -1);
    make_peace(200, kFrance);
}

TEST_F(PeaceSuits, ASeparatePeaceIsReadOnlyForLosersAndWinnersOfTheSurrenderBlock)
{
    // A minor's requests and a request toward a minor have no setting to
    // read: nothing is reported and nothing reads outside the block.
    s.nation(40, "Saxony", NATION_KIND_MINOR);
    nation_info[40].peace_request[kFrance] = 1;
    nation_info[kPrussia].peace_request[40] = 1;
    // Russia is allied to the minor and at war with Prussia, so an ally who could be asked does
    // exist. The silence must come from the minor being outside the surrender settings.
    nation_info[kRussia].relation[40] = RELATION_ALLIED;
    nation_info[kRussia].relation[kPrussia] = RELATION_WAR;
    resolve_separate_peace(40);
    resolve_separate_peace(kPrussia);
    resolve_separate_peace(-1);
    EXPECT_TRUE(headlines().empty());
}

}  // namespace
}  // namespace ardensk
