// The diplomacy actions that answer or make requests, run by name:
// victory points deducted by a third of the gain, and a call to war that
// is not there.
#include <gtest/gtest.h>

#include <string>

#include "action_fixture.h"
#include "platform/window_seam.h"
#include "rules/nations/relation_reads.h"
#include "ui/map_selection.h"

namespace ardensk::test {
namespace {

class DiplomacyRequests : public ActionTest {};

struct DeductionCase {
    int gain;
    int deducted;
};

class VictoryPointDeduction : public DiplomacyRequests, public ::testing::WithParamInterface<DeductionCase> {};

TEST_P(VictoryPointDeduction, AThirdOfTheGainIsTakenFromBothSidesAndTheGainIsUsedUp)
{
    const DeductionCase c = GetParam();
    nation_info[kFrance].vp_gain = c.gain;
    nation_info[kFrance].vp = 30;
    nation_info[kAustria].vp = 30;
    select(kVienna);
    seam.answer(ANSWER_YES);
    run("deductvps");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text,
              "You Will Deduct " + std::to_string(c.deducted) + " VPs From Austria\nProceed?");
    EXPECT_EQ(nation_info[kAustria].vp, 30 - c.deducted);
    EXPECT_EQ(nation_info[kFrance].vp, 30 - c.deducted);
    EXPECT_EQ(nation_info[kFrance].vp_gain, 0);
    EXPECT_TRUE(has_headline("France Deducts " + std::to_string(c.deducted) + " VP(s) From Austria"));
    EXPECT_TRUE(has_headline("France Also Loses " + std::to_string(c.deducted) + " VP(s)"));
}

INSTANTIATE_TEST_SUITE_P(DiplomacyRequests, VictoryPointDeduction,
                         ::testing::Values(DeductionCase{5, 1}, DeductionCase{2, 0}, DeductionCase{9, 3}));

TEST_F(DiplomacyRequests, WithoutAGainThereIsNothingToDeduct)
{
    select(kVienna);
    run("deductvps");
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_TRUE(seam.questions.empty());
}

TEST_F(DiplomacyRequests, WithoutACallToWarTheAnswerIsRefused)
{
    run("nextcall");
    EXPECT_EQ(status_line().error_number, 48);
}

TEST_F(DiplomacyRequests, ACancelledSuitForPeaceStoresNoRequest)
{
    nation_info[kFrance].relation[kAustria] = RELATION_WAR;
    nation_info[kAustria].relation[kFrance] = RELATION_WAR;
    seam.answer(ANSWER_CANCEL);
    run("sueforpeace");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "Sue for Peace:\nAustria?");
    EXPECT_EQ(nation_info[kFrance].peace_request[kAustria], 0);
}

TEST_F(DiplomacyRequests, UndoingAManipulationReturnsExactlyTheMoneyCommittedToIt)
{
    select(kMunich);
    seam.answer(ANSWER_YES);  // $1
    seam.answer(ANSWER_YES);  // $2
    seam.answer(ANSWER_NO);   // enough
    run("actonminor");
    EXPECT_EQ(nation_info[kFrance].manipulation_target[0], kBavaria);
    EXPECT_EQ(nation_info[kFrance].manipulation_money[0], 2);
    EXPECT_EQ(nation_info[kFrance].money, 38);
    EXPECT_EQ(status_line().text, "Economic Manipulation Against Bavaria");
    seam.answer(ANSWER_YES);
    run("actonminor");
    EXPECT_EQ(seam.questions.back().text, "Undo Manipulation On Bavaria\nProceed?");
    EXPECT_EQ(nation_info[kFrance].manipulation_target[0], -1);
    EXPECT_EQ(nation_info[kFrance].money, 40);
}

TEST_F(DiplomacyRequests, AThirdManipulationIsRefusedAndLosesNoMoney)
{
    nation_info[kFrance].manipulation_target[0] = kSpain;
    nation_info[kFrance].manipulation_money[0] = 4;
    nation_info[kFrance].manipulation_target[1] = kAustria;
    nation_info[kFrance].manipulation_money[1] = 5;
    select(kMunich);
    run("actonminor");
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(nation_info[kFrance].manipulation_target[1], kAustria);
    EXPECT_EQ(nation_info[kFrance].manipulation_money[1], 5);
    EXPECT_EQ(nation_info[kFrance].money, 40);
}

TEST_F(DiplomacyRequests, ALoanToAnAllyIsTakenNowAndPaidAtTheNextEconomicPhase)
{
    nation_info[kFrance].relation[kSpain] = RELATION_ALLIED;
    nation_info[kSpain].relation[kFrance] = RELATION_ALLIED;
    seam.answer(ANSWER_YES);  // Spain
    seam.answer(ANSWER_YES);  // $1
    seam.answer(ANSWER_YES);  // $2
    seam.answer(ANSWER_NO);
    run("lendtomp");
    EXPECT_EQ(nation_info[kFrance].transfer_to[kSpain], -2);
    EXPECT_EQ(nation_info[kFrance].money, 38);
    EXPECT_TRUE(has_headline("Spain Gains $2 From France At Next Economic Phase"));
    EXPECT_EQ(seam.count_messages("Spain Gains $2 From France At Next Economic Phase"), 1);
}

}  // namespace
}  // namespace ardensk::test
