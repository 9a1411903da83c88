// The computer winner's choice of terms: which terms make sense against the
// loser, in a random order that the same seed repeats, and every unit it may
// take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "model/context/game_context.h"
#include "model/queries/dice.h"
#include "model/units/unit_record.h"
#include "peace_fixture.h"
#include "rules/peace/ai_surrender_terms.h"
#include "rules/peace/peace_terms.h"

namespace ardensk {
namespace {

using namespace peace_test;

// Lets a computer-played France choose terms for a beaten Spain or Britain and reads them back
// from France's nation record. Each test sets the pair's surrender mode, 0 for conditional and 1
// for unconditional, before calling ai_choose_surrender_terms. The rows, ticks and unit lists then
// lie under the loser's index. Row order comes from the dice, so tests compare sets of rows, and
// only the seeded one compares sequences.
class AiSurrenderTerms : public PeaceTest {
protected:
    AiSurrenderTerms()
    {
        computer(kFrance);
        at_war(kFrance, kSpain);
        at_war(kFrance, kBritain);
    }

    // Returns the rows in stored order and skips the -1 gaps. It expects a tick of 1 in all 30
    // slots, the empty ones too, so calling it is also a check on the ticks.
    static std::vector<int> chosen_rows(int winner, int loser)
    {
        std::vector<int> rows;
        const SURRENDER_TERMS& t = nation_info[winner].surrender_terms;
        for (int n = 0; n < 30; ++n) {
            EXPECT_EQ(t.term_ticks[loser][n], 1) << n;
            if (t.term_rows[loser][n] != -1) rows.push_back(t.term_rows[loser][n]);
        }
        return rows;
    }

    // Drops the order, and with it any repeat: {5, 5, 6} would become {5, 6}.
    static std::set<int> as_set(const std::vector<int>& rows) { return {rows.begin(), rows.end()}; }
};

TEST_F(AiSurrenderTerms, AConditionalSurrenderGetsTheMildTermsTheLosersOfferLeavesOpen)
{
    game_context.peace_edit.surrender_edit.offers[kSpain].conditional_offer = 0;  // keep the army
    nation_info[kSpain].domestic_trade = 5;
    corps(50, kSpain);
    mode(kFrance, kSpain) = 0;
    seed_dice(3);
    ai_choose_surrender_terms(kFrance, kSpain);
    const std::vector<int> rows = chosen_rows(kFrance, kSpain);
    // Seven entries here and seven distinct values below together rule out a row chosen twice.
    EXPECT_EQ(rows.size(), 7u);
    EXPECT_EQ(as_set(rows), (std::set<int>{5, 6, 7, 8, 9, 10, 11}));
    // The row order comes from the dice: the same seed gives the same order.
    seed_dice(3);
    // This call runs over the record the first one filled, so equal rows also show that the
    // earlier choice has no effect.
    ai_choose_surrender_terms(kFrance, kSpain);
    EXPECT_EQ(chosen_rows(kFrance, kSpain), rows);
}

TEST_F(AiSurrenderTerms, AnUnconditionalSurrenderAddsTheHardTermsTheLoserCanMeet)
{
    corps(40, kBritain);
    leader(41, kBritain);
    mode(kFrance, kBritain) = 1;
    ai_choose_surrender_terms(kFrance, kBritain);
    // Rows 5 to 11 are what Spain got under a conditional surrender; 12, 15, 16, 17 and 19 come on
    // top.
    EXPECT_EQ(as_set(chosen_rows(kFrance, kBritain)), (std::set<int>{5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 19}));
}

TEST_F(AiSurrenderTerms, BritainIsSparedTheTradeBanUnderAConditionalSurrender)
{
    nation_info[kBritain].domestic_trade = 50;
    mode(kFrance, kBritain) = 0;
    ai_choose_surrender_terms(kFrance, kBritain);
    const std::set<int> rows = as_set(chosen_rows(kFrance, kBritain));
    EXPECT_EQ(rows.count(TERM_NO_TRADING), 0u);
    EXPECT_EQ(rows.count(TERM_HALF_BRITISH_TRADE), 0u);
}

TEST_F(AiSurrenderTerms, AWinnerThatDeniesAnAllyASeparatePeaceImposesNoEnforcedPeace)
{
    // Indexed by loser, then ally. One denied ally is enough to drop both lengths of enforced
    // peace.
    nation_info[kFrance].surrender_terms.separate_peace_allowed[kSpain][kRussia] = 0;
    mode(kFrance, kSpain) = 1;
    ai_choose_surrender_terms(kFrance, kSpain);
    const std::set<int> rows = as_set(chosen_rows(kFrance, kSpain));
    EXPECT_EQ(rows.count(TERM_PEACE_24_MONTHS), 0u);
    EXPECT_EQ(rows.count(TERM_PEACE_36_MONTHS), 0u);
    // Shows that other terms are still chosen, so the two missing rows don't come from an empty
    // list.
    EXPECT_EQ(rows.count(TERM_ROYAL_MARRIAGE), 1u);
}

TEST_F(AiSurrenderTerms, AComputerLoserOffersToAvoidAnEnforcedPeaceAfter1812)
{
    computer(kSpain);
    game_state.year = 1813;
    mode(kFrance, kSpain) = 0;
    ai_choose_surrender_terms(kFrance, kSpain);
    // The loser's offer lands in the shared edit block, not in France's record.
    EXPECT_EQ(game_context.peace_edit.surrender_edit.offers[kSpain].conditional_offer, 2);
    EXPECT_EQ(as_set(chosen_rows(kFrance, kSpain)).count(TERM_PEACE_24_MONTHS), 0u);
}

TEST_F(AiSurrenderTerms, EveryUnitOnTheMapIsListedAndTicked)
{
    corps(50, kSpain);
    s.unit_off_map(51, "Sp 51", kSpain, kCorpsClass, LOCATION_FORCE_POOL);
    leader(52, kSpain);
    fleet(53, kSpain);
    corps(54, kSpain);
    corps(55, kFrance);
    mode(kFrance, kSpain) = 1;
    ai_choose_surrender_terms(kFrance, kSpain);
    const SURRENDER_TERMS& t = nation_info[kFrance].surrender_terms;
    // Corps 51 is left out as off the map and 55 as French; the others close up and -1 follows the
    // last.
    EXPECT_EQ(std::vector<int>(t.corps_to_remove[kSpain], t.corps_to_remove[kSpain] + 3), (std::vector<int>{50, 54, -1}));
    EXPECT_EQ(t.corps_ticks[kSpain][1], 1);
    EXPECT_EQ(t.leaders_to_remove[kSpain][0], 52);
    EXPECT_EQ(t.leader_ticks[kSpain][0], 1);
    EXPECT_EQ(t.fleets_to_remove[kSpain][0], 53);
    EXPECT_EQ(t.fleets_to_remove[kSpain][1], -1);
}

TEST_F(AiSurrenderTerms, NothingIsChosenForALoserOutsideTheBlock)
{
    const SURRENDER_TERMS before = nation_info[kFrance].surrender_terms;
    ai_choose_surrender_terms(kFrance, 40);
    ai_choose_surrender_terms(-1, kSpain);
    // Comparing the whole record byte for byte catches a write under any loser, not just Spain.
    EXPECT_EQ(std::memcmp(&before, &nation_info[kFrance].surrender_terms, sizeof before), 0);
}

}  // namespace
}  // namespace ardensk
