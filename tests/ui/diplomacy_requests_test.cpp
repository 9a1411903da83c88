// The diplomacy actions that answer or make requests, run by name:
// victory points deducted by a third of the gain, and a call to war that
// is not there.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "action_fixture.h"
#include "games/player_record.h"
#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/units/mark_lists.h"
#include "platform/window_seam.h"
#include "support/case_print.h"

namespace ardensk::test {
namespace {

// Each test here sets up the nations' state by hand, selects an area where the action needs one,
// queues the answers the player would give, and then runs an action by name. The answers must be
// queued before the run, because the action asks its questions while it runs. Afterwards the test
// reads the stored nation data, the headlines, the status line, and the questions and dialogs that
// the seam and the window recorded. Money starts at 40 and political points at 20 for France, so
// the expected values are differences from those figures.
class DiplomacyRequests : public ActionTest {
protected:
    /// France at war with Austria and holding the victory-point rule (8):
    /// what the deduction of victory points needs.
    static void france_may_deduct_from_austria()
    {
        nation_info[kFrance].relation[kAustria] = RELATION_WAR;
        nation_info[kAustria].relation[kFrance] = RELATION_WAR;
        char* rules = nation_info[kFrance].special_rules;
        // The size comes from the member, as sizeof on the pointer would give the size of a
        // pointer. The flags are counted from 0, so the second 1 in the string, at index 8, is the
        // victory-point rule.
        std::snprintf(rules, sizeof nation_info[kFrance].special_rules, "%s", "1000000010000000");
    }

    /// Austria's seat is played at this machine, so its player answers.
    static void austria_answers_here() { player_info[kAustria].type = PLAYER_TYPE_HUMAN; }
};

// The deduction is the gain divided by three with the remainder dropped: a gain of 5 takes 1, and
// a gain of 2 takes 0.
struct DeductionCase {
    int gain;
    int deducted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. It names a failing case by its input alone.
void PrintTo(const DeductionCase& c, std::ostream* os) { print_fields(os, "gain", c.gain); }

// The fixture already brings in the GoogleTest base class, so WithParamInterface adds just
// GetParam; TestWithParam would bring in that base a second time.
class VictoryPointDeduction : public DiplomacyRequests, public ::testing::WithParamInterface<DeductionCase> {};

TEST_P(VictoryPointDeduction, AThirdOfTheGainIsTakenFromBothSidesAndTheGainIsUsedUp)
{
    const DeductionCase c = GetParam();
    france_may_deduct_from_austria();
    nation_info[kFrance].vp_gain = c.gain;
    nation_info[kFrance].vp = 30;
    nation_info[kAustria].vp = 30;
    select(kVienna);
    seam.answer(ANSWER_YES);
    run("deductvps");
    // An ASSERT, so that the test ends here instead of indexing an empty list on the next line.
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text,
              "You Will Deduct " + std::to_string(c.deducted) + " VPs From Austria\nProceed?");
    // Both nations start at 30, so a gain of 9 leaves each of them with 27.
    EXPECT_EQ(nation_info[kAustria].vp, 30 - c.deducted);
    EXPECT_EQ(nation_info[kFrance].vp, 30 - c.deducted);
    // The gain is cleared whatever was deducted: a gain of 2 still asks its question, takes 0
    // points from both sides and ends at 0.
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

// No nation answer is queued, which stands for closing the list without a choice. The marks still
// show who was offered, and the request must keep its 0, where a completed suit in the next test
// stores 3.
TEST_F(DiplomacyRequests, ACancelledSuitForPeaceStoresNoRequest)
{
    nation_info[kFrance].relation[kAustria] = RELATION_WAR;
    nation_info[kAustria].relation[kFrance] = RELATION_WAR;
    run("sueforpeace");  // the nation list cancelled
    EXPECT_EQ(window->count("nations Sue for Peace:"), 1);
    EXPECT_EQ(nation_marks[kAustria], 1) << "Austria was offered";
    EXPECT_EQ(nation_info[kFrance].peace_request[kAustria], 0);
}

TEST_F(DiplomacyRequests, AnEnemyTickedInTheNationListIsSuedForPeace)
{
    nation_info[kFrance].relation[kAustria] = RELATION_WAR;
    nation_info[kAustria].relation[kFrance] = RELATION_WAR;
    // The inner braces hold the nations ticked in one opening of the list.
    window->nation_answers = {{kAustria}};
    seam.answer(ANSWER_YES);  // an unconditional surrender would be accepted
    run("sueforpeace");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "Would You Accept Unconditional Surrender If Offered By Austria\nAccept?");
    EXPECT_EQ(nation_info[kFrance].peace_request[kAustria], 3);
}

// The same action on the same area does two things. The first run fills manipulation slot 0 and
// takes 2 from the 40; the second finds Bavaria already targeted, asks, sets the slot back to -1
// and returns the 2.
TEST_F(DiplomacyRequests, UndoingAManipulationReturnsExactlyTheMoneyCommittedToIt)
{
    select(kMunich);
    window->money_answers = {2};
    run("actonminor");
    EXPECT_EQ(window->count("money 0 0 30"), 1) << "France adds funds to the move on Bavaria";
    EXPECT_EQ(nation_info[kFrance].manipulation_target[0], kBavaria);
    EXPECT_EQ(nation_info[kFrance].manipulation_money[0], 2);
    EXPECT_EQ(nation_info[kFrance].money, 38);
    EXPECT_EQ(status_line().text, "Economic Manipulation Against Bavaria");
    seam.answer(ANSWER_YES);
    run("actonminor");
    // The list of questions keeps growing over both runs, so the latest one is read from its end.
    EXPECT_EQ(seam.questions.back().text, "Undo Manipulation On Bavaria\nProceed?");
    EXPECT_EQ(nation_info[kFrance].manipulation_target[0], -1);
    EXPECT_EQ(nation_info[kFrance].money, 40);
}

// Both manipulation slots are filled directly, without paying, so the treasury still holds its
// full 40. The refusal must leave the second slot's target and money as they were.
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
    window->nation_answers = {{kSpain}};
    window->money_answers = {2};
    run("lendtomp");
    EXPECT_EQ(window->count("nations Select Ally..."), 1);
    EXPECT_EQ(window->count("money 1 0 2"), 1);
    // The loan is stored on the lender's side as a negative amount, while the lender's treasury
    // drops at once from 40 to 38.
    EXPECT_EQ(nation_info[kFrance].transfer_to[kSpain], -2);
    EXPECT_EQ(nation_info[kFrance].money, 38);
    EXPECT_TRUE(has_headline("Spain Gains $2 From France At Next Economic Phase"));
    EXPECT_EQ(seam.count_messages("Spain Gains $2 From France At Next Economic Phase"), 1);
}

// The rating goes up by one before the roll is compared with it. With a rating of 3 and a draw of
// 0, the roll of 3 is below the raised rating of 4 and costs a point.
struct RefusedAccessCase {
    int rating;      ///< France's nuisance rating before the request
    int draw;        ///< the dice draw: the roll is 3 + draw
    bool penalised;  ///< a roll below the raised rating costs a political point
};

void PrintTo(const RefusedAccessCase& c, std::ostream* os) { print_fields(os, "rating", c.rating, "draw", c.draw); }

class RefusedAccess : public DiplomacyRequests, public ::testing::WithParamInterface<RefusedAccessCase> {};

TEST_P(RefusedAccess, RaisesTheNuisanceRatingAndARollBelowItCostsAPoliticalPoint)
{
    const RefusedAccessCase c = GetParam();
    nation_info[kFrance].nuisance_rating = c.rating;
    austria_answers_here();
    select(kVienna);
    seam.answer(ANSWER_NO);
    // The draw is fixed before the run, so the roll in the headline and the penalty can be worked
    // out exactly.
    script_dice({c.draw});
    run("reqaccess");
    const int roll = 3 + c.draw;
    EXPECT_EQ(nation_info[kAustria].access[kFrance], ACCESS_NONE);
    EXPECT_TRUE(has_headline("Austria Refused Access!"));
    EXPECT_EQ(nation_info[kFrance].nuisance_rating, c.rating + 1);
    EXPECT_TRUE(has_headline("France Nuisance Rating:" + std::to_string(c.rating + 1) +
                             "  Nuisance Roll (1d12):" + std::to_string(roll)));
    // Comparing with the flag checks both ways: the headline must appear when the point is lost
    // and must be absent when it is not.
    EXPECT_EQ(has_headline("France -1 PP Diplomatic Nuisance Penalty"), c.penalised);
    EXPECT_EQ(nation_info[kFrance].pp, c.penalised ? 19 : 20);
}

// The middle case is the boundary: a roll of 4 against a raised rating of 4 is not below it and
// costs nothing. In the last, a roll of 3 clears a raised rating of 1.
INSTANTIATE_TEST_SUITE_P(DiplomacyRequests, RefusedAccess,
                         ::testing::Values(RefusedAccessCase{3, 0, true}, RefusedAccessCase{3, 1, false},
                                           RefusedAccessCase{0, 0, false}));

TEST_F(DiplomacyRequests, GrantedAccessIsEnteredWithoutANuisanceRoll)
{
    austria_answers_here();
    select(kVienna);
    seam.answer(ANSWER_YES);
    run("reqaccess");
    EXPECT_EQ(nation_info[kAustria].access[kFrance], ACCESS_VOLUNTARY);
    EXPECT_EQ(status_line().text, "Access Granted By Austria To France");
    // A refusal would have raised this to 1, so 0 shows that the nuisance step was not reached.
    EXPECT_EQ(nation_info[kFrance].nuisance_rating, 0);
}

// The second run starts from the access that the first one confirmed, so the order matters: yes
// keeps the access, and no then removes it. Withdrawal shares its headline with a refused request
// but leaves France's nuisance rating alone.
TEST_F(DiplomacyRequests, AccessGivenIsConfirmedOrWithdrawnByTheNationThatGaveIt)
{
    nation_info[kAustria].access[kFrance] = ACCESS_VOLUNTARY;
    austria_answers_here();
    select(kVienna);
    seam.answer(ANSWER_YES);
    run("denyaccess");
    EXPECT_EQ(nation_info[kAustria].access[kFrance], ACCESS_VOLUNTARY);
    EXPECT_TRUE(has_headline("Access Granted By Austria To France"));
    seam.answer(ANSWER_NO);
    run("denyaccess");
    EXPECT_EQ(nation_info[kAustria].access[kFrance], ACCESS_NONE);
    EXPECT_TRUE(has_headline("Austria Refused Access!"));
    EXPECT_EQ(nation_info[kFrance].nuisance_rating, 0) << "no nuisance roll";
}

}  // namespace
}  // namespace ardensk::test
