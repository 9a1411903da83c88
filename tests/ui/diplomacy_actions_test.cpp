// The map's diplomacy actions run by name on a small scenario: declarations
// of war and their recall, alliance requests, trade with the United States
// and the American trade roll.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "action_fixture.h"
#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "platform/window_seam.h"
#include "rules/economy/american_trade_roll.h"
#include "support/case_print.h"

namespace ardensk::test {
namespace {

// Adds nothing to the fixture but a suite name; the parameterised classes below build on it.
class DiplomacyActions : public ActionTest {};

// One declaration and its recall, as three relation codes. An ally goes from RELATION_ALLIED to
// RELATION_DOW_PENDING_ALLY and back to RELATION_ALLIED.
struct DeclarationCase {
    int before;       ///< France's relation toward Austria before the declaration
    int declared;     ///< the code it holds after
    int restored;     ///< the code a recall leaves
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of the
// struct. It makes a failing case print its fields.
void PrintTo(const DeclarationCase& c, std::ostream* os)
{
    print_fields(os, "before", c.before, "declared", c.declared);
}

class Declarations : public DiplomacyActions, public ::testing::WithParamInterface<DeclarationCase> {};

TEST_P(Declarations, ADeclarationIsPendingWithItsCodeAndARecallRestoresTheRelationWithoutThePoints)
{
    const DeclarationCase c = GetParam();
    // Both directions are set, since each nation holds its own entry toward the other.
    nation_info[kFrance].relation[kAustria] = static_cast<std::int8_t>(c.before);
    nation_info[kAustria].relation[kFrance] = static_cast<std::int8_t>(c.before);
    select(kVienna);
    // The answer is queued before the run, because the action asks its question while it runs.
    seam.answer(ANSWER_YES);
    run("declarewar");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "Declaration of War\nDECLARE WAR On Austria (3 PP)?");
    EXPECT_EQ(relation_of(kFrance, kAustria), c.declared);
    EXPECT_EQ(nation_info[kFrance].pp_adjustment, -3);
    EXPECT_EQ(status_line().text, "France Declares War On Austria");

    run("recalldow");
    // The two pending codes differ so that the recall can tell which relation to put back: plain
    // pending returns to neutral, the ally's code to allied.
    EXPECT_EQ(relation_of(kFrance, kAustria), c.restored);
    EXPECT_EQ(nation_info[kFrance].pp_adjustment, -3) << "the points of the declaration are not given back";
    EXPECT_EQ(status_line().text, "Declaration Of War From France To Austria Is Recalled");
}

INSTANTIATE_TEST_SUITE_P(DiplomacyActions, Declarations,
                         ::testing::Values(DeclarationCase{RELATION_NEUTRAL, RELATION_DOW_PENDING, RELATION_NEUTRAL},
                                           DeclarationCase{RELATION_ALLIED, RELATION_DOW_PENDING_ALLY,
                                                           RELATION_ALLIED}));

TEST_F(DiplomacyActions, ADeclarationOnAMajorPowerShowsItInItsSelectedNationPanelAndTheDeclarersTopBar)
{
    select(kVienna);
    seam.answer(ANSWER_YES);
    // Drops the calls recorded so far, so the counts below belong to the declaration alone.
    window->calls.clear();
    run("declarewar");
    EXPECT_EQ(window->count("nation panel " + std::to_string(kAustria)), 1);
    EXPECT_EQ(window->count("nation panels"), 1);
    // Austria is a major power, so its news goes to a nation panel and not to a free state panel.
    EXPECT_EQ(window->count("free state panel " + std::to_string(kAustria)), 0);
}

TEST_F(DiplomacyActions, ADeclinedDeclarationChangesNothingAndARecallWithoutOneIsRefused)
{
    select(kVienna);
    seam.answer(ANSWER_NO);
    run("declarewar");
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kFrance].pp_adjustment, 0);
    // The declined declaration left nothing pending, so the recall ends in error 88.
    run("recalldow");
    EXPECT_EQ(status_line().error_number, 88);
}

TEST_F(DiplomacyActions, AMinorOutOfReachIsDeclaredOnOnlyWhenThePlayerGoesOn)
{
    select(kMunich);
    // One answer is enough here: the no to the route question ends the action before the
    // declaration itself is asked.
    seam.answer(ANSWER_NO);
    run("declarewar");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text,
              "You MUST Be Able To Reach The Minor Nation In Order To DOW!\nYou MAY Have Units To Be Placed To Reach "
              "It This Turn?\nDo You Wish To Continue?");
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_NEUTRAL);

    // Going on takes two answers, the first for the route question and the second for the
    // declaration. The seam keeps the question of the first run, so the count comes to 3 and the
    // declaration is at index 2.
    seam.answer(ANSWER_YES);
    seam.answer(ANSWER_YES);
    run("declarewar");
    ASSERT_EQ(seam.questions.size(), 3u);
    EXPECT_EQ(seam.questions[2].text, "Declaration of War\nDECLARE WAR On Bavaria (1 PP)?");
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_DOW_PENDING);
}

TEST_F(DiplomacyActions, AMinorWithinReachOfACorpsIsDeclaredOnWithoutTheRouteQuestion)
{
    // Paris and Munich are joined and a corps with 3 movement points stands in Paris. That puts
    // Bavaria within reach, so a single answer is queued and the declaration is the first
    // question.
    scenario.connect(kParis, kMunich, 0);
    scenario.unit_class(0, "Corps", UNIT_KIND_CORPS, kFrance).movement = 3;
    // A reference to the stored unit, so the last check reads the points as the route test left
    // them.
    COUNTER& corps = scenario.unit(0, "I Corps", kFrance, 0, kParis, 0);
    corps.movement = 3;
    corps.movement_points = 3;
    corps.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 5;
    select(kMunich);
    seam.answer(ANSWER_YES);
    run("declarewar");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "Declaration of War\nDECLARE WAR On Bavaria (1 PP)?");
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_DOW_PENDING);
    EXPECT_EQ(corps.movement_points, 3) << "the route test leaves the corps' points as they were";
}

TEST_F(DiplomacyActions, APreDeclarationInTheSetupPhaseCostsNothingAndOnlyAMajorMayBeChosen)
{
    phase_defs[0].type = PHASE_SETUP;
    // No answer is queued for Munich: the minor is refused with a message before anything is
    // asked.
    select(kMunich);
    run("declarewar");
    EXPECT_EQ(seam.count_messages("You May Only Pre-Declare War On A Major Power!"), 1);
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_NEUTRAL);
    select(kVienna);
    seam.answer(ANSWER_YES);
    run("declarewar");
    EXPECT_EQ(seam.questions.back().text, "Declaration of War\nPre-Declare War On Austria (No PP Cost)?");
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_DOW_PENDING);
    // The same declaration on Austria costs 3 points outside the setup phase.
    EXPECT_EQ(nation_info[kFrance].pp_adjustment, 0);
}

TEST_F(DiplomacyActions, ASecondAllianceRequestWithdrawsTheFirstForTwoPointsOfAdjustment)
{
    select(kVienna);
    run("tryalliance");
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_ALLIANCE_REQUESTED);
    EXPECT_EQ(seam.count_messages("France Is Requesting Alliance With Austria"), 1);
    EXPECT_EQ(nation_info[kFrance].pp_adjustment, 0);
    // The action works as a switch: run again while the request stands, it withdraws it. The
    // request was free, and the withdrawal brings the adjustment from 0 to -2.
    run("tryalliance");
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_NEUTRAL);
    EXPECT_EQ(seam.count_messages("France Is Withdrawing Alliance Request From Austria"), 1);
    EXPECT_EQ(nation_info[kFrance].pp_adjustment, -2);
}

TEST_F(DiplomacyActions, AnAllianceRequestIsRefusedToAMinorToItselfToAnAllyAndToAnEnemy)
{
    // Each refusal has its own error number: 13 for a minor, 9 for France's own area, 83 for an
    // ally and 10 for an enemy.
    select(kMunich);
    run("tryalliance");
    EXPECT_EQ(status_line().error_number, 13);
    select(kParis);
    run("tryalliance");
    EXPECT_EQ(status_line().error_number, 9);
    select(kVienna);
    // Just Austria's entry toward France is set. The refusals therefore rest on the other nation's
    // side, and France's own entry has to be neutral still at the end.
    nation_info[kAustria].relation[kFrance] = RELATION_ALLIED;
    run("tryalliance");
    EXPECT_EQ(status_line().error_number, 83);
    nation_info[kAustria].relation[kFrance] = RELATION_WAR;
    run("tryalliance");
    EXPECT_EQ(status_line().error_number, 10);
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_NEUTRAL);
}

TEST_F(DiplomacyActions, StartingTradeWithTheUnitedStatesSetsTheEntriesThatStoppingClears)
{
    // The same action starts and stops the trade. Starting needs no answer, while stopping asks
    // first, so a yes is queued before the second run.
    run("startstopusatrade");
    EXPECT_EQ(nation_info[kFrance].trade[kAmerica], 1);
    EXPECT_EQ(nation_info[kAmerica].trade[kFrance], 1);
    EXPECT_TRUE(has_headline("France Has Started Trade With United States"));
    seam.answer(ANSWER_YES);
    run("startstopusatrade");
    EXPECT_EQ(seam.questions.back().text, "France Is About To Stop Trade With United States\nProceed?");
    EXPECT_EQ(nation_info[kFrance].trade[kAmerica], 0);
    EXPECT_EQ(nation_info[kAmerica].trade[kFrance], 0);
    EXPECT_TRUE(has_headline("France Has Stopped Trade With United States"));
}

TEST_F(DiplomacyActions, TradingUnderANoTradeTermAsksFirstAndDecliningKeepsTheTerm)
{
    // The term is held in two places, France's trade entry toward Austria and Austria's enforced
    // peace toward France. Breaking it has to clear both, 6 to 0 and 4 to 0.
    nation_info[kFrance].trade[kAustria] = 6;
    nation_info[kAustria].enforced_peace[kFrance] = 4;
    seam.answer(ANSWER_NO);
    run("startstopusatrade");
    EXPECT_EQ(seam.questions.back().text,
              "You Are Violating An Agreement With Austria And They Can DOW You In The Next Diplomacy Phase!\n"
              "Proceed And Trade Anyway?");
    EXPECT_EQ(nation_info[kFrance].trade[kAustria], 6);
    // Declining also keeps the American trade from starting.
    EXPECT_EQ(nation_info[kFrance].trade[kAmerica], 0);
    seam.answer(ANSWER_YES);
    run("startstopusatrade");
    EXPECT_EQ(nation_info[kFrance].trade[kAustria], 0);
    EXPECT_EQ(nation_info[kAustria].enforced_peace[kFrance], 0);
    EXPECT_EQ(nation_info[kFrance].trade[kAmerica], 1);
    EXPECT_TRUE(has_headline("France Has Broken No-Trade Peace Terms Placed By Austria"));
}

// One roll and its outcome. The war column follows from the other three by the rule the test's
// name gives, with a lower limit before 1811.
struct TradeRollCase {
    int year;
    int roll;     ///< the die, 1..6
    int blocked;  ///< nations whose American trade Britain blocks
    bool war;     ///< Britain and the United States go to war
};

void PrintTo(const TradeRollCase& c, std::ostream* os)
{
    print_fields(os, "year", c.year, "roll", c.roll, "blocked", c.blocked, "war", c.war);
}

class AmericanTradeRoll : public DiplomacyActions, public ::testing::WithParamInterface<TradeRollCase> {};

// From 1811 war follows when the roll is below the blocked count plus one, and before that when it
// is below the count itself. With one nation blocked, a roll of 1 gives war in 1811 (1 < 2) but
// not in 1810 (1 < 1 fails).
TEST_P(AmericanTradeRoll, WarFollowsARollBelowTheBlockedCountPlusOneFrom1811)
{
    const TradeRollCase c = GetParam();
    game_state.year = c.year;
    nation_info[kAmerica].blocked_nations = c.blocked;
    // Spain trades with America so that the end of that trade can be seen: the entries go to 0
    // with the war and stay 1 without it.
    nation_info[kSpain].trade[kAmerica] = 1;
    nation_info[kAmerica].trade[kSpain] = 1;
    // The scripted dice count from 0, so a die that should show 1 is scripted as 0.
    script_dice({c.roll - 1});
    american_trade_roll();
    EXPECT_TRUE(has_headline("American Trade Roll: " + std::to_string(c.roll) +
                             "  Blocked Nations: " + std::to_string(c.blocked)));
    // War is checked from both sides, because each nation keeps its own relation entry.
    EXPECT_EQ(at_war(kBritain, kAmerica), c.war);
    EXPECT_EQ(at_war(kAmerica, kBritain), c.war);
    EXPECT_EQ(has_headline("Great Britain and United States Are Now AT WAR!"), c.war);
    EXPECT_EQ(nation_info[kSpain].trade[kAmerica], c.war ? 0 : 1);
}

// The cases sit on both sides of each limit. In 1810 with two blocked, a roll of 1 gives war and a
// 2 does not; in 1812 the same 2 does, since 2 < 3.
INSTANTIATE_TEST_SUITE_P(DiplomacyActions, AmericanTradeRoll,
                         ::testing::Values(TradeRollCase{1810, 1, 1, false}, TradeRollCase{1811, 1, 1, true},
                                           TradeRollCase{1811, 2, 1, false}, TradeRollCase{1810, 1, 2, true},
                                           TradeRollCase{1810, 2, 2, false}, TradeRollCase{1812, 2, 2, true}));

TEST_F(DiplomacyActions, BritainBlockingAnEnemysAmericanTradeTakesItsIncomeAndRollsOnce)
{
    game_state.current_nation = kBritain;
    nation_info[kSpain].relation[kBritain] = RELATION_WAR;
    nation_info[kBritain].relation[kSpain] = RELATION_WAR;
    nation_info[kSpain].trade[kAmerica] = 1;
    nation_info[kAmerica].trade[kSpain] = 1;
    nation_info[kSpain].american_trade = 7;
    // The action takes its target from the selected area, so Paris is handed to Spain before it is
    // selected.
    ainfo[kParis].nation = kSpain;
    select(kParis);
    // A scripted 5 is a die of 6, too high for war with one nation blocked.
    script_dice({5});
    run("denyusatrade");
    EXPECT_TRUE(has_headline("Great Britain Is Blocking American Trade To Spain!"));
    // The 7 of Spain's American trade moves to Britain: 47 and 33 are 40 plus 7 and 40 less 7.
    EXPECT_EQ(nation_info[kBritain].money, 47);
    EXPECT_EQ(nation_info[kSpain].money, 33);
    EXPECT_EQ(nation_info[kAmerica].blocked_nations, 1);
    EXPECT_EQ(nation_info[kSpain].trade[kAmerica], 0);
    EXPECT_TRUE(has_headline("American Trade Roll: 6  Blocked Nations: 1"));
}

// Every action that reads the selected area refuses with a beep, and
// changes nothing, while no area is selected.
class WithoutASelection : public DiplomacyActions, public ::testing::WithParamInterface<const char*> {};

TEST_P(WithoutASelection, TheActionBeepsAndChangesNothing)
{
    // The unit is deselected too, so no action can find its area through a selected unit.
    Edit_Area = -1;
    unit_selected = -1;
    // A copy of the whole record, not a reference, so the comparison after the run covers each
    // field of France and not just the ones an action is known to write.
    const NATION before = nation_info[kFrance];
    run(GetParam());
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_TRUE(seam.questions.empty());
    EXPECT_EQ(std::memcmp(&before, &nation_info[kFrance], sizeof before), 0);
    // A beep could also come with the "not yet available" text, so this checks that the refusal
    // was not of that kind.
    EXPECT_NE(status_line().text, kActionNotYetAvailable);
}

// These are the names passed to run. An action that starts to read the selected area belongs in
// this list.
INSTANTIATE_TEST_SUITE_P(DiplomacyActions, WithoutASelection,
                         ::testing::Values("declarewar", "recalldow", "tryalliance", "breakally", "truce",
                                           "denyusatrade", "buildship", "buildland", "trade", "stoptrade",
                                           "addpiracy", "addantipiracy", "placedepot", "givemoney", "createfs",
                                           "downgrade", "createk", "cede", "reqaccess", "denyaccess",
                                           "supportminor", "deductvps", "forage1"));

}  // namespace
}  // namespace ardensk::test
