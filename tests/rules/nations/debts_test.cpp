// The debts step: transfers delivered, instalments paid, short payments and
// the political points they cost.
#include <gtest/gtest.h>

#include <string>

#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "rules/nations/debts.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Matches the end of a line only, so whatever the log writes ahead of the text does not matter,
// but extra words after it make the match fail.
bool has_headline(const std::string& text)
{
    // The length is compared first because sizes are unsigned: for a line shorter than the text
    // the subtraction would wrap to a huge position.
    for (const std::string& line : headline_log().headlines)
        if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) return true;
    return false;
}

class Debts : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        // Starting the three nations at 10 points lets the losses be read straight off the result:
        // 9 is one short payment, 6 is a bankruptcy (-3) and a short payment (-1) together.
        for (int n : {kFrance, kBritain, kPrussia}) nation_info[n].pp = 10;
    }
    ScenarioBuilder s;
};

// One row of the treasury table: the debt of Prussia to France before a single debts step, and the
// state of both nations after it.
struct InstalmentCase {
    const char* what;
    int money;
    int instalment;
    int payments_left;
    int money_after;
    // Compared with France's money and its payments_received, and with its sign turned against
    // Prussia's debts_paid.
    int creditor_gets;
    int pp_after;
    int payments_after;
    int instalment_after;
    bool bankrupted;
    bool short_paid;
};

void PrintTo(const InstalmentCase& c, std::ostream* os) { *os << c.what; }

class DebtInstalments : public Debts, public ::testing::WithParamInterface<InstalmentCase> {};

// Runs one debts step with France as the sole creditor the test sets up. The payment is the
// smaller of the treasury and the instalment, and a short payment still uses up one of the
// payments left: 50 paid on 100 takes the count from 4 to 3.
TEST_P(DebtInstalments, PayAsMuchAsTheTreasuryAllows)
{
    const InstalmentCase& c = GetParam();
    SCOPED_TRACE(c.what);
    NATION& prussia = nation_info[kPrussia];
    prussia.money = c.money;
    prussia.debt_instalment[kFrance] = c.instalment;
    prussia.debt_months[kFrance] = c.payments_left;
    // France starts from nothing, so its balance afterwards is exactly what it was paid.
    nation_info[kFrance].money = 0;

    pay_debts();

    EXPECT_EQ(prussia.money, c.money_after);
    EXPECT_EQ(nation_info[kFrance].money, c.creditor_gets);
    EXPECT_EQ(nation_info[kFrance].payments_received, c.creditor_gets);
    // Money paid out is recorded as a negative figure, the mirror of the creditor's
    // payments_received.
    EXPECT_EQ(prussia.debts_paid, -c.creditor_gets);
    EXPECT_EQ(prussia.pp, c.pp_after);
    EXPECT_EQ(prussia.debt_months[kFrance], c.payments_after);
    EXPECT_EQ(prussia.debt_instalment[kFrance], c.instalment_after);
    // The two penalties are separate headlines and can both appear in one step. An empty treasury
    // brings the second alone, because there was no money to lose.
    EXPECT_EQ(has_headline("Debt Payments Have Bankrupted Prussia -3 PP"), c.bankrupted);
    EXPECT_EQ(has_headline("Debt Relief Penalty Prussia -1 PP"), c.short_paid);
}

// The rows step across the edges of the treasury: above the instalment, equal to it, below it,
// zero and negative. Only the negative one wipes out the count and the instalment at once.
INSTANTIATE_TEST_SUITE_P(
    Debts, DebtInstalments,
    ::testing::Values(
        InstalmentCase{"paid in full, more to come", 200, 100, 2, 100, 100, 10, 1, 100, false, false},
        InstalmentCase{"the last payment ends the debt", 200, 100, 1, 100, 100, 10, 0, 0, false, false},
        // Paying exactly the whole treasury counts as bankruptcy.
        InstalmentCase{"exactly the treasury", 100, 100, 2, 0, 100, 6, 1, 100, true, true},
        InstalmentCase{"less than the instalment", 50, 100, 4, 0, 50, 6, 3, 100, true, true},
        InstalmentCase{"an empty treasury pays nothing", 0, 100, 2, 0, 0, 9, 1, 100, false, true},
        InstalmentCase{"a negative treasury cancels the debt", -20, 100, 4, -20, 0, 9, 0, 0, false, true}));

// Creditors are served one after another from the same treasury. Of the 60, France takes its full
// 40 and Britain gets the remaining 20 of its 40, which empties the treasury and costs 3 + 1
// points.
TEST_F(Debts, AShortPaymentToTheFirstCreditorLeavesNothingForTheNext)
{
    NATION& prussia = nation_info[kPrussia];
    prussia.money = 60;
    prussia.debt_instalment[kFrance] = 40;
    prussia.debt_months[kFrance] = 2;
    prussia.debt_instalment[kBritain] = 40;
    prussia.debt_months[kBritain] = 2;
    pay_debts();
    EXPECT_EQ(nation_info[kFrance].money, 40);
    EXPECT_EQ(nation_info[kBritain].money, 20);
    EXPECT_EQ(prussia.debts_paid, -60);
    EXPECT_EQ(prussia.pp, 6);
}

// The penalty for a cancelled debt is charged once for the nation, not once for each creditor: two
// debts are wiped and Prussia goes from 10 to 9.
TEST_F(Debts, ANegativeTreasuryCancelsEveryDebtForOnePoint)
{
    NATION& prussia = nation_info[kPrussia];
    prussia.money = -5;
    for (int creditor : {kFrance, kBritain}) {
        prussia.debt_instalment[creditor] = 40;
        prussia.debt_months[creditor] = 4;
    }
    pay_debts();
    for (int creditor : {kFrance, kBritain}) {
        EXPECT_EQ(prussia.debt_instalment[creditor], 0);
        EXPECT_EQ(prussia.debt_months[creditor], 0);
        EXPECT_EQ(nation_info[creditor].money, 0);
    }
    EXPECT_EQ(prussia.money, -5);
    EXPECT_EQ(prussia.pp, 9);
}

// Six steps are more than the largest count of 4, so the surplus calls prove that nothing is paid
// once the debt has ended. A treasury of 1000 cannot run short, which keeps the points at 10.
TEST_F(Debts, ADebtEndsAfterItsCountOfPayments)
{
    for (int payments : {1, 2, 4}) {
        NATION& prussia = nation_info[kPrussia];
        prussia.money = 1000;
        prussia.debt_instalment[kFrance] = 10;
        prussia.debt_months[kFrance] = payments;
        // The fixture is built once for the three rounds, so France's money must be cleared or the
        // earlier payments would be added in.
        nation_info[kFrance].money = 0;
        for (int step = 0; step < 6; ++step) pay_debts();
        EXPECT_EQ(nation_info[kFrance].money, 10 * payments) << payments;
        EXPECT_EQ(prussia.debt_instalment[kFrance], 0) << payments;
        EXPECT_EQ(prussia.pp, 10) << payments;
    }
}

// No count is set for Saxony here, yet the instalment of 30 is still paid once and then cleared.
TEST_F(Debts, AnInstalmentTowardANationWithoutACountEndsAfterOnePayment)
{
    NATION& prussia = nation_info[kPrussia];
    prussia.money = 100;
    prussia.debt_instalment[kSaxony] = 30;
    pay_debts();
    EXPECT_EQ(nation_info[kSaxony].money, 30);
    EXPECT_EQ(prussia.money, 70);
    EXPECT_EQ(prussia.debt_instalment[kSaxony], 0);
}

TEST_F(Debts, TransfersReachMajorsInPlayOnly)
{
    // A pending transfer is stored as a negative amount in the giver's record: -50 here delivers
    // 50 to Prussia, taking its 10 to 60.
    nation_info[kFrance].transfer_to[kPrussia] = -50;
    nation_info[kFrance].transfer_to[kBritain] = -25;
    nation_info[kBritain].status = NATION_STATUS_OUT;
    nation_info[kBritain].payments_received = 99;  // last step's figure goes
    nation_info[kPrussia].money = 10;

    pay_debts();

    EXPECT_EQ(nation_info[kPrussia].money, 60);
    EXPECT_EQ(nation_info[kPrussia].payments_received, 50);
    EXPECT_EQ(nation_info[kFrance].transfer_to[kPrussia], 0);
    // Both ends of a delivered transfer have to be marked as changed, the giver as well as the
    // receiver.
    EXPECT_EQ(change_marks.changed_nations[kFrance], 1);
    EXPECT_EQ(change_marks.changed_nations[kPrussia], 1);
    EXPECT_EQ(nation_info[kFrance].transfer_to[kBritain], -25) << "stays pending";
    EXPECT_EQ(nation_info[kBritain].payments_received, 0);
}

TEST_F(Debts, TheBalanceForecastsTransfersAndInstalmentsBothWays)
{
    nation_info[kFrance].transfer_to[kBritain] = -25;  // Britain out of play still counts it
    nation_info[kBritain].status = NATION_STATUS_OUT;
    nation_info[kBritain].debt_instalment[kPrussia] = 40;
    nation_info[kPrussia].debt_instalment[kBritain] = 15;
    // From Britain's side the transfer brings 25, its own instalment costs 40 and Prussia's
    // instalment brings 15, which comes to 0. Prussia's 25 below shows that a real balance is told
    // apart from the 0 given for an id outside the table.
    EXPECT_EQ(debt_balance(kBritain), 25 - 40 + 15);
    EXPECT_EQ(debt_balance(kPrussia), 40 - 15);
    EXPECT_EQ(debt_balance(-1), 0);
    EXPECT_EQ(debt_balance(100), 0);
}

}  // namespace
}  // namespace ardensk
