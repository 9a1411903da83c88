// The economic summary on the usual seven-power game: France's statement
// line by line, a failed ELN roll halving the territory's income, Spain's
// gold in September only, and Great Britain's American trade, its denial
// winning over its war with the United States.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"
#include "support/sequencing_fixture.h"
#include "ui/economic_summary_view.h"

namespace ardensk {
namespace {

// The American trade test creates the United States under this index, so it is also the column of
// Great Britain's relation row that the test sets to war.
constexpr int kUnitedStates = 20;

class EconomicSummaryLines : public SequencingTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so nothing it does can overwrite the French figures written
        // below.
        SequencingTest::SetUp();
        // The 15 is the province's money: it comes back as Territory Income 15 after a passed ELN
        // roll and as 7 after a failed one.
        build.paying_province(0, "Ile de France", MAJOR_FRANCE, 10, 15, 3);
        NATION& france = nation_info[MAJOR_FRANCE];
        // Zero is a failed ELN roll, so France starts with halved territory income; a test that
        // wants the full sum sets this to 1.
        france.eln_result = 0;
        france.domestic_trade = 12;
        france.captured_gold = 3;
        france.piracy_losses = 4;
        france.debts_paid = -5;
        france.payments_received = 2;
        france.minor_subsidies = 1;
        france.previous_funds = 100;
        france.manpower_modifier = 1.5F;
    }
    // The pointer returned points into the summary passed in. When that summary is a temporary,
    // the pointer must be used within the same expression, as the tests below do. It is null when
    // no line carries the label.
    static const SummaryLine* line(const EconomicSummary& summary, const std::string& label)
    {
        for (const SummaryLine& l : summary.lines)
            if (l.label == label) return &l;
        return nullptr;
    }
};

TEST_F(EconomicSummaryLines, FrancesStatementAddsItsSourcesAndTakesOffItsCosts)
{
    const EconomicSummary summary = economic_summary(MAJOR_FRANCE);
    std::vector<std::string> lines = {summary.title};
    // Position and colour go into the golden text beside the wording, so moving or recolouring a
    // line fails the test too.
    for (const SummaryLine& l : summary.lines)
        lines.push_back(l.label + " " + std::to_string(l.top) + " " + std::to_string(l.colour) + " " + l.text);
    lines.push_back("manpower " + summary.manpower);
    expect_golden("ui/golden/economic_summary_france.txt", lines);
    EXPECT_EQ(summary.new_total, 100 + summary.sub_total);
}

TEST_F(EconomicSummaryLines, AFailedElnRollHalvesTheTerritorysIncomeShownAndCounted)
{
    const EconomicSummary failed = economic_summary(MAJOR_FRANCE);
    // The roll is the one thing that differs between the two summaries, so the gap in their
    // subtotals comes from it alone.
    nation_info[MAJOR_FRANCE].eln_result = 1;
    const EconomicSummary passed = economic_summary(MAJOR_FRANCE);
    EXPECT_EQ(line(failed, "Label2")->text, "Territory Income\t\t7 (ELN Failed!)");
    EXPECT_EQ(line(passed, "Label2")->text, "Territory Income\t\t15 (ELN Ok!)");
    // Half of 15 is cut to 7, so the passed roll is worth 15 - 7 = 8 more; the subtotal counts the
    // same halved figure as the line shows.
    EXPECT_EQ(passed.sub_total - failed.sub_total, 8);
}

TEST_F(EconomicSummaryLines, SpanishGoldCountsOnlyForSpainInSeptember)
{
    nation_info[MAJOR_SPAIN].spanish_gold = 6.7F;
    // Months count from 0, so 7 is August and 8 is September. The 6.7 in gold is cut to 6, not
    // rounded to 7.
    set_clock_date(1805, 7);
    EXPECT_EQ(line(economic_summary(MAJOR_SPAIN), "Label4")->text, "Spanish Gold    \t\tNA");
    set_clock_date(1805, 8);
    const EconomicSummary september = economic_summary(MAJOR_SPAIN);
    EXPECT_EQ(line(september, "Label4")->text, "Spanish Gold    \t\t6");
    EXPECT_EQ(line(september, "Label4")->colour, SUMMARY_LIME);
    // France gets the same gold in the same month, and its line still stays white rather than
    // lime.
    nation_info[MAJOR_FRANCE].spanish_gold = 6.7F;
    EXPECT_EQ(line(economic_summary(MAJOR_FRANCE), "Label4")->colour, SUMMARY_WHITE);
}

TEST_F(EconomicSummaryLines, AmericanTradeIsDeniedBeforeItIsCutByWar)
{
    EXPECT_EQ(line(economic_summary(MAJOR_GREAT_BRITAIN), "Label15")->text, "American Trade     \tNA");
    build.nation(kUnitedStates, "United States", NATION_KIND_MINOR);
    nation_info[MAJOR_GREAT_BRITAIN].relation[kUnitedStates] = RELATION_WAR;
    EXPECT_EQ(line(economic_summary(MAJOR_FRANCE), "Label15")->text, "American Trade     \t   -  ");
    // The war set above still stands here, so "Denied" in place of the dash shows that the denial
    // is looked at first.
    nation_info[MAJOR_GREAT_BRITAIN].us_trade_denied[MAJOR_FRANCE] = 1;
    EXPECT_EQ(line(economic_summary(MAJOR_FRANCE), "Label15")->text, "American Trade     \tDenied");
}

TEST_F(EconomicSummaryLines, WithoutEconomicManipulationThePoliticalChangeIsZero)
{
    nation_info[MAJOR_FRANCE].manipulation_applied = 0;
    EXPECT_EQ(line(economic_summary(MAJOR_FRANCE), "Label7")->text, "Political Change\t\t0");
}

}  // namespace
}  // namespace ardensk
