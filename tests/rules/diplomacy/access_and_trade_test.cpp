// Peace suits, access between allied majors and trade requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/store/store.h"
#include "rules/diplomacy/access_and_trade.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/diplomacy_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;
using Lines = std::vector<std::string>;

// The expected list is compared whole, so the order of the headlines is fixed too: the Turkey and
// Russia pair is told from both sides before Austria's two requests. Austria's codes 1 and 3
// resolve although neither France nor Russia asks back, while code 2 counts only where the other
// nation holds a 2 as well. Prussia's lone 2 toward Spain therefore leaves no line.
TEST_F(DiplomacyTest, AMajorSuingTwoMajorsIsResolvedOnceForEach)
{
    nation_info[kAustria].peace_request[kFrance] = 1;
    nation_info[kAustria].peace_request[kRussia] = 3;
    nation_info[kPrussia].peace_request[kSpain] = 2;  // informal, not asked back
    nation_info[kTurkey].peace_request[kRussia] = 2;
    nation_info[kRussia].peace_request[kTurkey] = 2;
    resolve_sue_for_peace();
    EXPECT_EQ(headlines_written(), (Lines{"Turkey Sues For Peace With Russia", "Russia Sues For Peace With Turkey",
                                          "Austria Sues For Peace With France", "Austria Sues For Peace With Russia"}));
}

class Access : public DiplomacyTest {
protected:
    Access() { relate(kFrance, kSpain, RELATION_ALLIED); }
};

// The access table is read host first, guest second: nation_info[kFrance].access[kSpain] is
// Spain's right to enter France. The test writes no grant_access entry, so the recall comes from
// the value the fixture starts with.
TEST_F(Access, AZeroAnswerRecallsVoluntaryAccessToTemporary)
{
    nation_info[kFrance].access[kSpain] = ACCESS_VOLUNTARY;
    // The snapshot has to follow the setup and precede the call, so that the final check sees what
    // resolve_access changed and not the test's own writes.
    const ContextSnapshot snapshot;
    resolve_access();
    EXPECT_EQ(nation_info[kFrance].access[kSpain], ACCESS_TEMPORARY_3);
    EXPECT_EQ(headlines_written(), (Lines{"Spain Access Into France Is Recalled"}));
    EXPECT_TRUE(snapshot.unmarked_changes().empty());
}

TEST_F(Access, AYesAnswerGrantsAccessToAnAllyWithNoneOrTemporaryAccess)
{
    struct Case {
        int access;
        int expected;
        bool told;
    };
    // Only the first two rows change anything: no access and temporary access both rise to
    // voluntary, with a headline. Forced access is not replaced by the yes, and access that is
    // already voluntary is not announced again.
    for (const Case c : {Case{ACCESS_NONE, ACCESS_VOLUNTARY, true}, Case{ACCESS_TEMPORARY_1, ACCESS_VOLUNTARY, true},
                         Case{ACCESS_FORCED, ACCESS_FORCED, false}, Case{ACCESS_VOLUNTARY, ACCESS_VOLUNTARY, false}}) {
        headline_log_clear();
        nation_info[kFrance].reactions.grant_access[kSpain] = 1;
        nation_info[kFrance].access[kSpain] = c.access;
        resolve_access();
        EXPECT_EQ(nation_info[kFrance].access[kSpain], c.expected) << c.access;
        EXPECT_EQ(headlines_written(), c.told ? Lines{"Spain Access Into France Is Granted"} : Lines{}) << c.access;
    }
}

TEST_F(Access, AComputerMajorGrantsAccessToEveryAllyWithout)
{
    computer_plays(kSpain);
    // Spain's stored -1 does not hold the grant back, because a computer major decides for itself.
    // France is not computer-played, so the reverse direction stays closed even though the
    // alliance is mutual.
    nation_info[kSpain].reactions.grant_access[kFrance] = -1;
    resolve_access();
    EXPECT_EQ(nation_info[kSpain].access[kFrance], ACCESS_VOLUNTARY);
    EXPECT_EQ(nation_info[kFrance].access[kSpain], ACCESS_NONE) << "France's player gave no answer";
    EXPECT_EQ(headlines_written(), (Lines{"France Access Into Spain Is Granted"}));
}

class TradeRequests : public DiplomacyTest {
protected:
    // Prussia trades with the United States and asks Britain for trade.
    TradeRequests()
    {
        // Here -1 stands for no answer and 0 for a no, so the table is filled with -1 first; an
        // entry left at 0 would count as a refusal by that nation.
        for (int n = 0; n < kNationCount; ++n)
            for (int m = 0; m < kNationCount; ++m) nation_info[n].reactions.trade_requests[m] = -1;
        nation_info[kPrussia].us_trade = 1;
        nation_info[kPrussia].reactions.trade_requests[kBritain] = 1;
    }
};

TEST_F(TradeRequests, TradeBegunBreaksTheNoTradeTermsPlacedOnTheMajor)
{
    // Both sides now hold a 1, so trade starts and is written in both directions. Starting it also
    // clears Britain's 6 toward France and France's enforced peace of 14 on Britain, and the
    // breach is told before the new trade.
    nation_info[kBritain].reactions.trade_requests[kPrussia] = 1;
    nation_info[kBritain].trade[kFrance] = 6;  // France placed a no-trade term on Britain
    nation_info[kFrance].enforced_peace[kBritain] = 14;
    const ContextSnapshot snapshot;
    resolve_trade_requests();
    EXPECT_EQ(headlines_written(), (Lines{"Resolving Trade Requests...",
                                          "Great Britain Has Broken No-Trade Peace Term Placed By France",
                                          "Great Britain Has Begun Trade With Prussia"}));
    EXPECT_EQ(nation_info[kPrussia].trade[kBritain], 1);
    EXPECT_EQ(nation_info[kBritain].trade[kPrussia], 1);
    EXPECT_EQ(nation_info[kBritain].trade[kFrance], 0);
    EXPECT_EQ(nation_info[kFrance].enforced_peace[kBritain], 0);
    EXPECT_TRUE(snapshot.unmarked_changes().empty());
}

TEST_F(TradeRequests, WithoutAnAgreementTradeIsRefusedOrStopped)
{
    struct Case {
        const char* what;
        int answer;
        bool at_war;
        int running;
        const char* told;
    };
    // The running column picks the wording: 0 gives Refused, 1 gives Stopped. The second row shows
    // that two yes answers do not outweigh a war.
    const Case cases[] = {
        {"Britain says no", 0, false, 0, "Prussia Has Refused Trade With Great Britain"},
        {"both say yes but are at war", 1, true, 0, "Prussia Has Refused Trade With Great Britain"},
        {"Britain says no to a running trade", 0, false, 1, "Prussia Has Stopped Trade With Great Britain"},
    };
    for (const Case& c : cases) {
        headline_log_clear();
        // Each pass ends with this request reset to 0, so it must be made again or the next row
        // would start without it.
        nation_info[kPrussia].reactions.trade_requests[kBritain] = 1;
        nation_info[kBritain].reactions.trade_requests[kPrussia] = static_cast<std::int8_t>(c.answer);
        relate(kPrussia, kBritain, c.at_war ? RELATION_WAR : RELATION_NEUTRAL);
        nation_info[kPrussia].trade[kBritain] = static_cast<std::int8_t>(c.running);
        nation_info[kBritain].trade[kPrussia] = static_cast<std::int8_t>(c.running);
        resolve_trade_requests();
        EXPECT_EQ(headlines_written(), (Lines{"Resolving Trade Requests...", c.told})) << c.what;
        EXPECT_EQ(nation_info[kPrussia].trade[kBritain], 0) << c.what;
        EXPECT_EQ(nation_info[kPrussia].reactions.trade_requests[kBritain], 0) << c.what;
    }
}

// Britain's entry is still -1, so the request is neither granted nor refused. It keeps its 1,
// whereas a refusal would set it to 0.
TEST_F(TradeRequests, AMajorWithoutAnAnswerIsPassedOver)
{
    resolve_trade_requests();
    EXPECT_EQ(headlines_written(), (Lines{"Resolving Trade Requests..."}));
    EXPECT_EQ(nation_info[kPrussia].reactions.trade_requests[kBritain], 1);
}

TEST_F(TradeRequests, AComputerPlayedNationAnswersARequestMadeToIt)
{
    computer_plays(kPrussia);
    // A 0 here would be a no from a human player. With Prussia computer-played the stored value
    // does not decide, and Britain's request is accepted.
    nation_info[kPrussia].reactions.trade_requests[kBritain] = 0;
    nation_info[kBritain].reactions.trade_requests[kPrussia] = 1;
    resolve_trade_requests();
    EXPECT_EQ(nation_info[kPrussia].trade[kBritain], 1);
    EXPECT_EQ(headlines_written().back(), "Great Britain Has Begun Trade With Prussia");
}

}  // namespace
}  // namespace ardensk
