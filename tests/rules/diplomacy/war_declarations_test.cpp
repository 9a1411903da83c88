// Declarations of war carried out: their costs in political points, the
// headlines, the dependants drawn in, the ties they end, their refusals,
// and the recalls of declarations on minors that rivals force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/headlines/turn_headlines.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_classes.h"
#include "rules/diplomacy/war_declarations.h"
#include "support/chain_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;


// Most tests write a pending or withdrawn declaration into the relations, run one step of the
// resolution and compare the full list of headlines in order, then the points against
// kStartPoints. An extra, missing or reordered headline therefore fails a test just as a wrong
// charge does.
class WarDeclarations : public DiplomacyChainTest {};

TEST_F(WarDeclarations, ADeclarationOnAMajorCostsThreeAndAMarriageOneMore)
{
    // Set on France's side alone, so Prussia has declared nothing and pays nothing.
    relate_one_way(kFrance, kPrussia, RELATION_DOW_PENDING);
    nation_info[kFrance].royal_marriage[kPrussia] = 1;
    nation_info[kPrussia].royal_marriage[kFrance] = 1;
    nation_info[kFrance].access[kPrussia] = 1;

    EXPECT_EQ(execute_dow(kFrance, kPrussia), kDowDeclared);

    EXPECT_EQ(headlines_written(), (Lines{"France Declares War On Prussia", "France Loses 3 PP",
                                  "France Loses -1 PP Due To Royal Marriage With Prussia",
                                  "Royal Marriage Between France And Prussia Is Broken"}));
    // Three points for the war and one for the broken marriage, 3 + 1 = 4.
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints - 4);
    EXPECT_EQ(nation_info[kPrussia].pp, kStartPoints);
    EXPECT_EQ(relation_of(kFrance, kPrussia), RELATION_WAR);
    EXPECT_EQ(relation_of(kPrussia, kFrance), RELATION_WAR);
    EXPECT_EQ(nation_info[kPrussia].dow_received[kFrance], 1);
    // The marriage was entered on both sides and has to go from the target's record as well.
    EXPECT_EQ(nation_info[kPrussia].royal_marriage[kFrance], 0);
    EXPECT_EQ(nation_info[kFrance].access[kPrussia], 0);
    // The turn headline is a text of its own, with the verb in capitals, so it is checked apart
    // from the list above.
    EXPECT_EQ(std::string(turn_headlines[0].text).find("France DECLARES WAR On Prussia") != std::string::npos, true);
}

TEST_F(WarDeclarations, AlliesDeclaringOnEachOtherBothPayForTheAllianceAndTheWar)
{
    // Set in both directions, which makes the declaration mutual; one call of execute_dow then
    // settles it for both nations.
    relate(kFrance, kPrussia, RELATION_DOW_PENDING_ALLY);

    EXPECT_EQ(execute_dow(kFrance, kPrussia), kDowDeclared);

    // The wording is read from the label table, so this test follows the table instead of
    // repeating its text.
    const std::string broken = label_line(74);
    EXPECT_EQ(headlines_written(), (Lines{broken + " France Loses 2 PP", broken + " Prussia Loses 2 PP",
                                  "France Declares War On Prussia", "France Loses 3 PP",
                                  "Prussia Declares War On France", "Prussia Loses 3 PP"}));
    // Each side pays 2 for the alliance and 3 for the war, 2 + 3 = 5.
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints - 5);
    EXPECT_EQ(nation_info[kPrussia].pp, kStartPoints - 5);
    EXPECT_EQ(nation_info[kFrance].mutual_dow, 1);
    EXPECT_EQ(nation_info[kPrussia].mutual_dow, 1);
}

TEST_F(WarDeclarations, InASetupPhaseAWarCostsNothing)
{
    // Changes the type of the phase the game is in, leaving the phase number alone; that type is
    // what makes the war free and turns the declaration into a war that exists.
    phase_defs[game_state.phase].type = PHASE_SETUP;
    relate_one_way(kFrance, kPrussia, RELATION_DOW_PENDING);

    EXPECT_EQ(execute_dow(kFrance, kPrussia), kDowDeclared);

    EXPECT_EQ(headlines_written(), (Lines{"War Exists Between France And Prussia"}));
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints);
    EXPECT_NE(std::string(turn_headlines[0].text).find("War Exists Between France And Prussia"), std::string::npos);
    // The field stays at -1, its value for no declaration, since a war in a setup phase is not
    // recorded as one received.
    EXPECT_EQ(nation_info[kPrussia].dow_received[kFrance], -1);
}

TEST_F(WarDeclarations, RefusedDeclarationsStayPending)
{
    struct Case {
        const char* what;
        int target;
        int enforced_peace;
    };
    const Case cases[] = {
        {"on another major's free state", kBavaria, 0},
        {"under an enforced peace", kPrussia, 4},
    };
    // Bavaria belongs to Austria here, so the first row is refused because of the target's patron
    // rather than because of France.
    relate(kBavaria, kAustria, RELATION_FREE_STATE);
    for (const Case& c : cases) {
        relate_one_way(kFrance, c.target, RELATION_DOW_PENDING);
        // Prussia declares on France as well, which makes the second row a mutual declaration that
        // is refused.
        relate_one_way(kPrussia, kFrance, RELATION_DOW_PENDING);
        nation_info[kFrance].enforced_peace[kPrussia] = c.enforced_peace;
        EXPECT_EQ(execute_dow(kFrance, c.target), kDowRefused) << c.what;
        // A refusal leaves the pending code in place, so the declaration is still there for a
        // later step, and no points are taken.
        EXPECT_EQ(relation_of(kFrance, c.target), RELATION_DOW_PENDING) << c.what;
        EXPECT_EQ(nation_info[kFrance].pp, kStartPoints) << c.what;
    }
    EXPECT_TRUE(headlines_written().empty());
    // A mutual declaration is recorded even when refused.
    EXPECT_EQ(nation_info[kFrance].mutual_dow, 1);
}

TEST_F(WarDeclarations, ADeclarationOnAMinorEndsAThirdMajorsTieAndMarksTheMinor)
{
    // Austria holds only influence over Bavaria. That tie gives way to the declaration, while the
    // free state in the refusal test blocks it.
    relate(kBavaria, kAustria, RELATION_INFLUENCED);
    relate(kSaxony, kFrance, RELATION_FREE_STATE);
    relate_one_way(kFrance, kBavaria, RELATION_DOW_PENDING);

    EXPECT_EQ(execute_dow(kFrance, kBavaria), kDowDeclared);

    EXPECT_EQ(headlines_written(), (Lines{"France Declares War On Bavaria", "France Loses 1 PP"}));
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints - 1);
    // The tie is cleared in both rows; a code left in one of them would still show Austria as the
    // patron.
    EXPECT_EQ(relation_of(kAustria, kBavaria), RELATION_NEUTRAL);
    EXPECT_EQ(relation_of(kBavaria, kAustria), RELATION_NEUTRAL);
    // The mark singles the minor out as one declared on in this resolution. The recall tests below
    // show it being taken off again.
    EXPECT_EQ(nation_marks[kBavaria], 1);
    EXPECT_EQ(relation_of(kSaxony, kBavaria), RELATION_WAR) << "France's free state joins the war";
    EXPECT_EQ(nation_info[kBavaria].dow_received[kFrance], 1);
}

TEST_F(WarDeclarations, ClearingAMinorsControlOnlyTouchesItsOwnPatron)
{
    relate(kBavaria, kAustria, RELATION_ALLIED);
    // France is not Bavaria's patron, so nothing is cleared and 0 comes back.
    EXPECT_EQ(clear_minor_control(kFrance, kBavaria), 0);
    EXPECT_EQ(relation_of(kBavaria, kAustria), RELATION_ALLIED);
    // The actual patron gets the old relation code back, so the caller can still tell which tie
    // was ended after both rows are neutral.
    EXPECT_EQ(clear_minor_control(kAustria, kBavaria), RELATION_ALLIED);
    EXPECT_EQ(relation_of(kBavaria, kAustria), RELATION_NEUTRAL);
    EXPECT_EQ(relation_of(kAustria, kBavaria), RELATION_NEUTRAL);
    // Nation numbers out of range are answered with 0 and not used as an index.
    EXPECT_EQ(clear_minor_control(-1, -1), 0);
}

// One reason for France to give way to Prussia over Saxony. Each case sets one of the two numbers
// and leaves the other at 0, so the headline shows which reason was found.
struct RecallCase {
    const char* what;
    int enforced_peace;    ///< France's enforced peace with Prussia
    int withdraw_choice;   ///< France's standing choice to give way to Prussia on Saxony
    const char* recall_line;
};

// GoogleTest finds this overload by the argument's type and names the case in its output; without
// it the struct would be printed as raw bytes.
void PrintTo(const RecallCase& c, std::ostream* os) { *os << c.what; }

class DowRecalls : public DiplomacyChainTest, public ::testing::WithParamInterface<RecallCase> {};

TEST_P(DowRecalls, ARivalDeclarerMakesTheDeclarerRecallAndPay)
{
    const RecallCase& c = GetParam();
    relate_one_way(kFrance, kSaxony, RELATION_DOW_PENDING);
    relate_one_way(kPrussia, kSaxony, RELATION_DOW_PENDING);
    nation_info[kFrance].enforced_peace[kPrussia] = c.enforced_peace;
    // Indexed by the minor and then by the rival, so the choice holds for this pairing alone.
    nation_info[kFrance].reactions.withdraw_dows[kSaxony][kPrussia] = static_cast<std::int8_t>(c.withdraw_choice);

    // Both nations have a declaration pending on Saxony. France gives way and pays its 1 point all
    // the same, while Prussia has neither reason to recall and goes on.
    resolve_dow_recalls();

    EXPECT_EQ(headlines_written(), (Lines{c.recall_line, "France Still Loses 1 PP!"}));
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints - 1);
    EXPECT_EQ(relation_of(kFrance, kSaxony), RELATION_NEUTRAL);
    EXPECT_EQ(relation_of(kPrussia, kSaxony), RELATION_DOW_PENDING) << "the rival keeps its declaration";
}

INSTANTIATE_TEST_SUITE_P(Reasons, DowRecalls,
                         ::testing::Values(RecallCase{"a mandatory peace", 3, 0,
                                                      "France Recalling DOW On Saxony Due To Prussia Mandatory Peace"},
                                           RecallCase{"the standing choice", 0, 1,
                                                      "France Recalling DOW On Saxony Due To Prussia Aggression"}));

TEST_F(WarDeclarations, ADeclarerWhoseCorpsStandInTheRivalsHomeIsForcedToRecall)
{
    // Builds a Prussian home province with one area and puts a French corps in it. Neither an
    // enforced peace nor a standing choice is set, so the corps is the only ground for the recall.
    scenario.province(3, "Brandenburg", kPrussia);
    scenario.land_area(14, "Berlin", kPrussia, 3);
    scenario.unit_class(0, "Corps", UNIT_KIND_CORPS, kFrance);
    scenario.unit(1, "I Corps", kFrance, 0, 14, 0);
    relate_one_way(kFrance, kSaxony, RELATION_DOW_PENDING);
    relate_one_way(kPrussia, kSaxony, RELATION_DOW_PENDING);
    nation_marks[kSaxony] = 1;

    resolve_dow_recalls();

    // The reason comes first, then the forced recall, then the point that is lost as in any other
    // recall.
    EXPECT_EQ(headlines_written(), (Lines{"France Has Forces In Prussia", "France Forced To Recall DOW On Saxony",
                                  "France Still Loses 1 PP!"}));
    EXPECT_EQ(relation_of(kFrance, kSaxony), RELATION_NEUTRAL);
    // The mark belongs to the minor and not to one declarer, so it has to outlast a recall for as
    // long as another declaration is pending.
    EXPECT_EQ(nation_marks[kSaxony], 1) << "Prussia still declares on Saxony";
}

TEST_F(WarDeclarations, AMinorWhoseOnlyDeclarerRecalledIsUnmarked)
{
    relate_one_way(kFrance, kSaxony, RELATION_DOW_PENDING);
    // The choice to give way to Prussia has no effect yet, because Prussia has declared nothing on
    // Saxony.
    nation_info[kFrance].reactions.withdraw_dows[kSaxony][kPrussia] = 1;
    nation_marks[kSaxony] = 1;
    resolve_dow_recalls();
    EXPECT_EQ(relation_of(kFrance, kSaxony), RELATION_DOW_PENDING) << "no rival, no recall";
    EXPECT_EQ(nation_marks[kSaxony], 1);

    relate_one_way(kPrussia, kSaxony, RELATION_DOW_PENDING);
    // With the peace entered on both sides each rival has its own reason to recall, so both
    // declarations go.
    nation_info[kPrussia].enforced_peace[kFrance] = 2;
    nation_info[kFrance].enforced_peace[kPrussia] = 2;
    resolve_dow_recalls();
    EXPECT_EQ(relation_of(kFrance, kSaxony), RELATION_NEUTRAL);
    EXPECT_EQ(relation_of(kPrussia, kSaxony), RELATION_NEUTRAL);
    // No declarer is left, so the mark is taken off as well.
    EXPECT_EQ(nation_marks[kSaxony], 0);
}

TEST_F(WarDeclarations, WithdrawnDeclarationsCostAPointLeftUnclamped)
{
    relate_one_way(kFrance, kBavaria, RELATION_DOW_WITHDRAWN);
    // The minor's own row still holds the relation from before the declaration. It is the source
    // from which France's row is restored below.
    relate_one_way(kBavaria, kFrance, RELATION_INFLUENCED);
    // Starting at 0 makes the charge go below zero, which shows that it is not held at a lower
    // limit.
    nation_info[kFrance].pp = 0;

    resolve_declarations_of_war();
    EXPECT_EQ(nation_info[kFrance].pp, -1);
    // This step charges the point but keeps the withdrawn code, so the next call finds the same
    // declaration and charges it again: 0, -1, -2.
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_DOW_WITHDRAWN);
    resolve_dows_and_recalls();
    EXPECT_EQ(nation_info[kFrance].pp, -2);
    // The joint step does clear the code, and France's row takes over the influence recorded on
    // Bavaria's side.
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_INFLUENCED);

    // Assembled from label texts and the two names. It appears twice in the list because each of
    // the two steps announces the withdrawal.
    const std::string recalled = label_line(131) + " France " + label_line(51) + " Bavaria " + label_line(132);
    EXPECT_EQ(headlines_written(), (Lines{recalled, "France Loses 1 PP", recalled, "France Loses 1 PP"}));
}

TEST_F(WarDeclarations, TwoDeclarersOnOneMinorWaitForTheJointResolution)
{
    relate_one_way(kFrance, kBavaria, RELATION_DOW_PENDING);
    relate_one_way(kPrussia, kBavaria, RELATION_DOW_PENDING);
    // A minor with two declarers is passed over here: nothing is written and both declarations
    // stay pending for the call below.
    resolve_declarations_of_war();
    EXPECT_TRUE(headlines_written().empty());
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_DOW_PENDING);

    resolve_dows_and_recalls();
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_WAR);
    EXPECT_EQ(relation_of(kPrussia, kBavaria), RELATION_WAR);
    // The rivals end up at war with each other as well as with the minor they both declared on.
    EXPECT_EQ(relation_of(kFrance, kPrussia), RELATION_WAR);
    EXPECT_EQ(headlines_written().front(), "Resolving Bavaria Multiple DOW!");
    EXPECT_EQ(nation_info[kBavaria].dow_received[kFrance], -1) << "the joint resolution records no single declaration";
}

}  // namespace
}  // namespace ardensk
