// The computer's trade: the host it asks for trade, the partners whose ties
// stop its trade, and its answer to another nation's request, on the small
// diplomatic world with France's affinities in the alliance table
// (Austria its traditional ally, Great Britain its traditional enemy).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/diplomacy/trade_policy.h"
#include "ai/knowledge/stance_codes.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/ai_trade_answers.h"
#include "support/diplomacy_fixture.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// France, at table row 0, is the computer seat in every test here, and the constructor leaves the
// debug log empty, so a test can compare the whole log with what its own calls wrote. Nations the
// tests don't hand to the computer stand as people's seats.
class AiTrade : public DiplomacyTest {
public:
    AiTrade()
    {
        // Column 1 is Great Britain at -3 and column 6 is Austria at 5. The lowest and highest
        // affinities make the traditional enemy and ally, so changing these two numbers changes
        // the host's die roll as well as the conflicts that stop a trade.
        major_alliances_table(0, {"0", "-3", "0", "0", "0", "0", "5"});
        computer_plays(kFrance);
        clear_debug_log();
    }

    // The trade stands on both sides, but only the first nation's reaction is set. A stopped trade
    // shows as that reaction falling from 1 to 0 while the trade entries stay as they are.
    static void trades_with(int nation, int partner)
    {
        nation_info[nation].trade[partner] = 1;
        nation_info[partner].trade[nation] = 1;
        nation_info[nation].reactions.trade_requests[partner] = 1;
    }
};

TEST_F(AiTrade, TheHostIsTheHighestNumberedMajorWithAmericanTrade)
{
    nation_info[kSpain].us_trade = 1;
    nation_info[kRussia].us_trade = 1;
    // Bavaria has American trade too, yet Russia is the host expected, because a minor doesn't
    // count in the search.
    nation_info[kBavaria].us_trade = 1;
    ai_set_trade(kFrance, kTradeSeek);
    EXPECT_EQ(nation_info[kFrance].reactions.trade_requests[kRussia], 1) << "a human host is asked through France's reaction";
    EXPECT_EQ(nation_info[kFrance].reactions.trade_requests[kSpain], 0);
    EXPECT_TRUE(debug_log_lines().empty());
}

// A person at another machine plays the host: the computer may not write
// that seat's reaction, and asks through its own as with a person here.
TEST_F(AiTrade, AHostPlayedByAPersonElsewhereIsAskedThroughTheNationsOwnReaction)
{
    nation_info[kRussia].us_trade = 1;
    for (int type : {PLAYER_TYPE_EMAIL_HOST, PLAYER_TYPE_EMAIL_CLIENT, PLAYER_TYPE_HOST_IP, PLAYER_TYPE_CLIENT_IP}) {
        player_info[kRussia].type = static_cast<std::int8_t>(type);
        // Both entries go back to -1 on each pass, a value that is neither a grant nor a refusal.
        // Without this the 1 written for the first seat type would satisfy the check for the next
        // three.
        nation_info[kFrance].reactions.trade_requests[kRussia] = -1;
        nation_info[kRussia].reactions.trade_requests[kFrance] = -1;
        ai_set_trade(kFrance, kTradeSeek);
        EXPECT_EQ(nation_info[kFrance].reactions.trade_requests[kRussia], 1) << type;
        EXPECT_EQ(nation_info[kRussia].reactions.trade_requests[kFrance], -1) << type;
    }
    EXPECT_TRUE(debug_log_lines().empty());
}

// One roll against the fixed affinity of -3, with the reaction and the single log line it must
// lead to.
struct HostCase {
    const char* what;
    int roll;      // the d10
    int granted;   // the host's reaction toward France afterwards
    const char* line;
};

// GoogleTest finds this overload by the argument's type and prints the case's words in place of
// its raw bytes.
void PrintTo(const HostCase& c, std::ostream* os) { *os << c.what; }

class AiTradeComputerHost : public AiTrade, public ::testing::WithParamInterface<HostCase> {};

// Great Britain, France's traditional enemy at -3, decides at once.
TEST_P(AiTradeComputerHost, DecidesOnTheDieAndTheAffinityAboveFive)
{
    nation_info[kBritain].us_trade = 1;
    computer_plays(kBritain);
    // Starting at -1 makes a refusal visible as a written 0, which an entry already at 0 would not
    // show.
    nation_info[kBritain].reactions.trade_requests[kFrance] = -1;
    // The script holds draws counted from 0, so a d10 roll of 9 is scripted as 8.
    ardensk::script_dice({GetParam().roll - 1});
    ai_set_trade(kFrance, kTradeSeek);
    EXPECT_EQ(nation_info[kBritain].reactions.trade_requests[kFrance], GetParam().granted);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{GetParam().line});
}

// The pair sits on both sides of the limit: 9 - 3 = 6 is above 5 and grants, while 8 - 3 = 5 is
// not above it and refuses.
INSTANTIATE_TEST_SUITE_P(Cases, AiTradeComputerHost,
                         ::testing::Values(HostCase{"9 less 3", 9, 1, "<TRADE> (WITH)1"},
                                           HostCase{"8 less 3", 8, 0, "<TRADEDENIED> (WITH)1"}));

TEST_F(AiTrade, ANationThatIsItselfTheHostDecidesItsOwnEntry)
{
    nation_info[kFrance].us_trade = 1;
    // A draw of 9 is a roll of 10. France's affinity to itself is 0 in the table, so 10 stays
    // above 5 and the trade is granted.
    ardensk::script_dice({9});
    ai_set_trade(kFrance, kTradeSeek);
    EXPECT_EQ(nation_info[kFrance].reactions.trade_requests[kFrance], 1);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"<TRADE> (WITH)0"});
}

TEST_F(AiTrade, NoHostOrAHostAtWarIsLoggedAndNothingIsWritten)
{
    // This call has to come before Spain receives American trade, since it needs a world without a
    // host. The log isn't cleared between the two calls, so the errors are expected in this order.
    ai_set_trade(kFrance, kTradeSeek);
    nation_info[kSpain].us_trade = 1;
    relate(kFrance, kSpain, RELATION_WAR);
    ai_set_trade(kFrance, kTradeSeek);
    const std::vector<std::string> expected = {"<TRADEERROR> [Could Not Find Trade Host]",
                                               "<TRADEERROR> [At War With Trade Host]"};
    EXPECT_EQ(debug_log_lines(), expected);
    EXPECT_EQ(nation_info[kFrance].reactions.trade_requests[kSpain], 0);
}

TEST_F(AiTrade, OneConflictStopsTheTradeWithEveryPartner)
{
    trades_with(kFrance, kSpain);
    trades_with(kFrance, kPrussia);
    // Only Spain has a conflict, through its war with France's traditional ally. Prussia has none
    // and still loses its trade below.
    relate(kSpain, kAustria, RELATION_WAR);
    ai_stop_trades(kFrance);
    EXPECT_EQ(nation_info[kFrance].reactions.trade_requests[kSpain], 0);
    EXPECT_EQ(nation_info[kFrance].reactions.trade_requests[kPrussia], 0);
    EXPECT_EQ(nation_info[kFrance].trade[kSpain], 1) << "the trade itself ends in the trade resolution";
    EXPECT_EQ(headlines_written().back(), "Spain Stance To Austria Forces France To Stop Spain Trade!");
    // Two trades are stopped but one line is logged, so the log entry belongs to the call and not
    // to each partner.
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"<TRADE STOPPED>"});
}

TEST_F(AiTrade, AComputerPartnerThatLeadsTheGameStopsTheTrade)
{
    trades_with(kFrance, kPrussia);
    // The partner has to be a computer seat as well as the leader. The answer cases further down
    // show a human ally with the same stance keeping its trade.
    computer_plays(kPrussia);
    ai_nation[kFrance].stance[kPrussia] = STANCE_WINNING;
    ai_stop_trades(kFrance);
    EXPECT_EQ(nation_info[kFrance].reactions.trade_requests[kPrussia], 0);
    EXPECT_EQ(headlines_written().back(), "Prussia Winning Status Forces France To Stop Prussia Trade!");
}

TEST_F(AiTrade, AnAllyOfTheTraditionalEnemyWhoIsAlsoAnAllyKeepsItsTrade)
{
    trades_with(kFrance, kSpain);
    relate(kSpain, kBritain, RELATION_ALLIED);
    relate(kFrance, kSpain, RELATION_ALLIED);
    // The conflict query still names Great Britain although France and Spain are allied. The
    // exception for allies is therefore applied in ai_stop_trades, and callers of the query alone
    // don't get it.
    EXPECT_EQ(ai_trade_stance_conflict(kFrance, kSpain), kBritain);
    ai_stop_trades(kFrance);
    EXPECT_EQ(nation_info[kFrance].reactions.trade_requests[kSpain], 1);
}

// The situation is a plain function pointer, so each lambda in the table must capture nothing. It
// runs inside the test body, after the fixture has built the world.
struct AnswerCase {
    const char* what;
    int asker;
    void (*situation)();
    int answer;
    const char* reason;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.what; }

class AiTradeAnswer : public AiTrade, public ::testing::WithParamInterface<AnswerCase> {};

// France, played by the computer, answers the asker.
TEST_P(AiTradeAnswer, GrantsOrRefusesWithItsReason)
{
    GetParam().situation();
    // Old text is put in the buffer first, so an expected empty reason proves that the answer
    // cleared it.
    std::snprintf(message_buffer, sizeof message_buffer, "old text");
    EXPECT_EQ(ai_trade_answer(GetParam().asker, kFrance), GetParam().answer);
    EXPECT_STREQ(message_buffer, GetParam().reason);
}

void nothing_special() {}

// Both nations' entries are written, so the outcome doesn't hang on which side's relation the rule
// reads.
void relate_both(int a, int b, int code)
{
    nation_info[a].relation[b] = static_cast<std::int8_t>(code);
    nation_info[b].relation[a] = static_cast<std::int8_t>(code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiTradeAnswer,
    ::testing::Values(
        AnswerCase{"Spain, a neutral", kSpain, nothing_special, ANSWER_YES, ""},
        AnswerCase{"Britain, the traditional enemy", kBritain, nothing_special, ANSWER_NO,
                   "France Does Not Trade With Traditional Enemies!"},
        AnswerCase{"Spain, allied with Britain", kSpain, [] { relate_both(kSpain, kBritain, RELATION_ALLIED); }, ANSWER_NO,
                   "France Will Not Trade With Spain Because Of Alliance With Great Britain!"},
        AnswerCase{"Spain, at war with Austria", kSpain, [] { relate_both(kSpain, kAustria, RELATION_WAR); }, ANSWER_NO,
                   "France Will Not Trade With Spain Because Of War With Austria!"},
        AnswerCase{"Spain, France's human ally leading the game", kSpain, [] {
                       relate_both(kSpain, kFrance, RELATION_ALLIED);
                       ai_nation[kFrance].stance[kSpain] = STANCE_WINNING;
                   }, ANSWER_YES, ""},
        AnswerCase{"Spain, France's computer ally leading the game", kSpain, [] {
                       relate_both(kSpain, kFrance, RELATION_ALLIED);
                       // The seat type is the only difference from the case before. It turns the
                       // yes into a no, and this refusal leaves the reason empty.
                       player_info[kSpain].type = PLAYER_TYPE_MED_AI;
                       ai_nation[kFrance].stance[kSpain] = STANCE_WINNING;
                   }, ANSWER_NO, ""}));

}  // namespace
}  // namespace ardensk
