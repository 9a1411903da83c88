// The computer's economic phase as the phase driver enters it, on the small
// diplomatic world: its header in the developer log, Great Britain taking
// back the money it held for Prussia, and the pass after a major in which
// the minors it holds as free states spend their money.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/phase_entries.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

class AiEconomicsEntry : public DiplomacyTest {
protected:
    AiEconomicsEntry()
    {
        game_state.year = 1806;
        game_state.month = 3;
        game_state.turn = 16;
        clear_debug_log();
    }

    // The budget lines that name the nation whose money is spent.
    static bool budget_logged_for(const std::string& name)
    {
        const std::string start = "[" + name + "](MONEY TO SPEND)";
        const auto& lines = debug_log_lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
};

TEST_F(AiEconomicsEntry, ThePhaseOpensWithItsHeaderNamingTheNationAndTheDate)
{
    computer_plays(kSpain);
    nation_info[kSpain].money = 0;
    ai_play_economics(kSpain);
    const std::string banner(63, '*');
    const std::vector<std::string> head(debug_log_lines().begin(),
                                        debug_log_lines().begin() + std::min<std::size_t>(5, debug_log_lines().size()));
    EXPECT_EQ(head, (std::vector<std::string>{"", banner, "[AI ECONOMICS]", "Economics Nation = Spain (April/1806)",
                                              banner}));
    EXPECT_TRUE(budget_logged_for("Spain"));
}

TEST_F(AiEconomicsEntry, BritainTakesBackTheMoneyItHeldForPrussiaBeforeItsBudget)
{
    computer_plays(kBritain);
    nation_info[kBritain].money = 20;
    nation_info[kBritain].special_counter = 7;
    ai_play_economics(kBritain);
    EXPECT_EQ(ai_nation[kBritain].money, 27) << "the budget starts from the money with the reserve back";
}

TEST_F(AiEconomicsEntry, ANationOutsideTheTableOrUnusedPlaysNoEconomics)
{
    ai_play_economics(-1);
    ai_play_economics(kNationCount);
    ai_play_economics(kHesse + 1);
    EXPECT_TRUE(debug_log_lines().empty());
}

TEST_F(AiEconomicsEntry, TheMinorsAMajorHoldsAsFreeStatesSpendAfterIt)
{
    relate(kAustria, kSaxony, RELATION_FREE_STATE);
    relate(kAustria, kHesse, RELATION_ALLIED);
    relate(kPrussia, kBavaria, RELATION_FREE_STATE);
    for (int minor : {kBavaria, kSaxony, kHesse}) nation_info[minor].money = 10;
    ai_post_economic_pass(kAustria);
    EXPECT_TRUE(budget_logged_for(nation_info[kSaxony].name));
    EXPECT_FALSE(budget_logged_for(nation_info[kHesse].name)) << "an ally spends in its own part";
    EXPECT_FALSE(budget_logged_for(nation_info[kBavaria].name)) << "Prussia's free state spends after Prussia";
    EXPECT_FALSE(budget_logged_for("Austria"));
}

}  // namespace
}  // namespace ardensk
