// The two small dialogs of the diplomatic actions: the money dialog's
// captions and its bounds (0 to the payer's treasury), and the nation
// choice dialog's list, its Tag and the marks it hands back.
#include <gtest/gtest.h>

#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/money_view.h"
#include "ui/nation_list_view.h"

namespace ardensk {
namespace {

class SmallDialogs : public ContextTest {
protected:
    SmallDialogs()
    {
        const char* names[] = {"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia"};
        // The place in the list is the nation's number, so 3 is Prussia and 5 Russia in the tests
        // below.
        for (int n = 0; n < 6; ++n) build.nation(n, names[n], NATION_KIND_MAJOR);
        // A minor nation numbered above nine, for the minor move's title and for the limit of the
        // nation list.
        build.nation(12, "Sweden", NATION_KIND_MINOR);
    }
    ScenarioBuilder build;
};

TEST_F(SmallDialogs, TheMoneyDialogNamesThePayerTheRecipientAndTheUse)
{
    nation_info[0].money = 40;
    const MoneyDialog gift = open_money_dialog(MONEY_USE_GIFT, 0, 2);
    EXPECT_EQ(gift.title, "France Giving Money To Spain");
    EXPECT_EQ(gift.amount_caption, "Amount To Give");
    EXPECT_EQ(gift.funds_caption, "France Funds");
    EXPECT_EQ(gift.treasury_left(), "40");
    EXPECT_EQ(gift.amount_text(), "0");
    // Sweden is passed as the recipient, but the title of this use names only the payer.
    const MoneyDialog move = open_money_dialog(MONEY_USE_MINOR_MOVE, 0, 12);
    EXPECT_EQ(move.title, "France Adding Funds To Minor Diplomatic Move");
    EXPECT_EQ(move.amount_caption, "Amount To Spend");
}

struct MoneyCase {
    int treasury;
    int position;  ///< where the arrows are moved
    int amount;    ///< the amount kept
    const char* left;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it on failure, so it
// has to stay in the namespace of the type.
void PrintTo(const MoneyCase& c, std::ostream* os)
{
    print_fields(os, "treasury", c.treasury, "position", c.position);
}

class MoneyBounds : public SmallDialogs, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyBounds, TheAmountStaysBetweenNothingAndTheTreasury)
{
    const MoneyCase& c = GetParam();
    nation_info[0].money = c.treasury;
    MoneyDialog dialog = open_money_dialog(MONEY_USE_GIFT, 0, 1);
    // A position outside the bounds is moved to the nearer one: with a treasury of 25, 26 becomes
    // 25 and -1 becomes 0.
    set_money_amount(dialog, c.position);
    EXPECT_EQ(dialog.amount, c.amount);
    EXPECT_EQ(dialog.treasury_left(), c.left);
}

// What is left is the treasury less the amount, 25 - 10 = 15. A debt of 7 allows no amount and
// shows "0", not "-7". The last case goes beyond what 16 bits can hold.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyBounds,
                         ::testing::Values(MoneyCase{25, 10, 10, "15"}, MoneyCase{25, 26, 25, "0"},
                                           MoneyCase{25, -1, 0, "25"}, MoneyCase{0, 1, 0, "0"},
                                           MoneyCase{-7, 3, 0, "0"}, MoneyCase{100000, 70000, 70000, "30000"}));

TEST_F(SmallDialogs, TheNationListOffersTheMarkedNationsUpToNumberNine)
{
    clear_nation_marks();
    // Sweden, number 12, is marked as well but must not be offered.
    for (int n : {1, 3, 5, 12}) nation_marks[static_cast<std::size_t>(n)] = 1;
    const NationListDialog dialog = open_nation_list("Select Ally...");
    EXPECT_EQ(dialog.title, "Select Ally...");
    EXPECT_EQ(dialog.items, (std::vector<std::string>{"Great Britain", "Prussia", "Russia"}));
    EXPECT_EQ(dialog.ticks, (std::vector<int>{0, 0, 0}));
}

struct NationListCase {
    // Nation numbers, not positions in the list.
    std::vector<int> ticked;
    int tag;
    std::vector<int> marks;  ///< nations 1, 2, 3, 5, 12 afterwards
};

void PrintTo(const NationListCase& c, std::ostream* os) { print_fields(os, "tag", c.tag); }

class NationListAnswers : public SmallDialogs, public ::testing::WithParamInterface<NationListCase> {};

TEST_P(NationListAnswers, OkMarksTheTickedOnesAndNamesTheLastTicked)
{
    const NationListCase& c = GetParam();
    clear_nation_marks();
    // Great Britain is left unmarked and so isn't offered; Sweden is marked but beyond the list's
    // limit. Neither mark may change.
    for (int n : {2, 3, 5, 12}) nation_marks[static_cast<std::size_t>(n)] = 1;
    EXPECT_EQ(answer_nation_list(open_nation_list("Sue for Peace:"), c.ticked), c.tag);
    const std::vector<int> marks = {nation_marks[1], nation_marks[2], nation_marks[3], nation_marks[5],
                                    nation_marks[12]};
    EXPECT_EQ(marks, c.marks);
}

// In the second case Spain, Prussia and Russia are offered and 2 and 5 are ticked. Their marks
// stay 1, Prussia's becomes -1, and the tag is 5, the last one ticked. With nothing ticked the tag
// is -1 and all three offered nations get -1.
INSTANTIATE_TEST_SUITE_P(Cases, NationListAnswers,
                         ::testing::Values(NationListCase{{}, -1, {0, -1, -1, -1, 1}},
                                           NationListCase{{2, 5}, 5, {0, 1, -1, 1, 1}},
                                           NationListCase{{3}, 3, {0, -1, 1, -1, 1}}));

}  // namespace
}  // namespace ardensk
