// A call to war answered by the nation that was called: the call found
// among its relations, and what an acceptance and a refusal change.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/orders/diplomacy_request_orders.h"
#include "support/context_test.h"
#include "support/headline_lines.h"
#include "support/major_powers.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace major_powers;

// Sets up a minor that is at war with one major and has called another to its side, then looks up
// that call and answers it both ways. The lookup gives the caller and its enemy, which the answer
// takes as inputs. The results are read from the relations of the nations, the change marks and
// the headlines.
constexpr int kBavaria = 30;

// Each nation keeps its own row of relations, so a state shared by two nations has to be written
// in both rows.
void set_both(int a, int b, int code)
{
    nation_info[a].relation[b] = static_cast<std::int8_t>(code);
    nation_info[b].relation[a] = static_cast<std::int8_t>(code);
}

// Bavaria, at war with Austria, has called France to its war.
class CallToWarOrders : public ContextTest {
protected:
    CallToWarOrders()
    {
        ScenarioBuilder builder;
        builder.nation(kFrance, "France", NATION_KIND_MAJOR);
        builder.nation(kAustria, "Austria", NATION_KIND_MAJOR);
        builder.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        set_both(kBavaria, kAustria, RELATION_WAR);
        // The call stands in one direction only, in France's row; the enemy is not stored with it
        // and follows from Bavaria's own war.
        nation_info[kFrance].relation[kBavaria] = RELATION_CALLED_TO_WAR;
        clear_change_marks();
    }
};

TEST_F(CallToWarOrders, AnAcceptedCallOfAMinorTakesTheNationToWarAndMakesTheMinorItsFreeState)
{
    int enemy = -1;
    const int caller = first_call_to_war(kFrance, enemy);
    // These are assertions that stop the test, because the numbers found here are passed on to the
    // answer below.
    ASSERT_EQ(caller, kBavaria);
    ASSERT_EQ(enemy, kAustria);

    answer_call_to_war(kFrance, caller, enemy, true);

    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_WAR);
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_FREE_STATE);
    EXPECT_EQ(relation_of(kBavaria, kFrance), RELATION_FREE_STATE);
    EXPECT_EQ(change_marks.changed_nations[kFrance], 1);
    EXPECT_EQ(change_marks.changed_nations[kBavaria], 1);
    const std::vector<std::string> lines = headlines_in_written_order();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("France"), std::string::npos);
    EXPECT_NE(lines.back().find(" 1 "), std::string::npos) << lines.back();
}

TEST_F(CallToWarOrders, ARefusedCallBreaksTheAllianceAndTheNationStaysAtPeace)
{
    answer_call_to_war(kFrance, kBavaria, kAustria, false);

    EXPECT_NE(relation_of(kFrance, kBavaria), RELATION_CALLED_TO_WAR);
    EXPECT_NE(relation_of(kFrance, kAustria), RELATION_WAR);
    EXPECT_EQ(change_marks.changed_nations[kFrance], 1);
    EXPECT_EQ(change_marks.changed_nations[kBavaria], 1);
}

TEST_F(CallToWarOrders, ACallIsOnlyAnsweredWhileTheCallerIsAtWar)
{
    set_both(kBavaria, kAustria, RELATION_NEUTRAL);
    // Starting from 0 proves that the search itself writes -1 when it finds no call, instead of
    // leaving the caller's value alone.
    int enemy = 0;
    EXPECT_EQ(first_call_to_war(kFrance, enemy), -1);
    EXPECT_EQ(enemy, -1);
}

}  // namespace
}  // namespace ardensk
