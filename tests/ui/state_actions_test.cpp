// The map's actions on states run by name: free states made and
// downgraded, cessions (one a turn, Poland with its relation code) and a
// province joining a kingdom.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "support/case_print.h"

namespace ardensk::test {
namespace {

constexpr int kCorpsClass = 3;

// Adds a Bavarian corps class to the action fixture, so a test can give Bavaria a unit with one
// call. Whether the minor has units decides several of the cases below.
class StateActions : public ActionTest {
protected:
    StateActions() { scenario.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, kBavaria); }

    // Each nation keeps its own side of a relation. Both are written here, because the actions and
    // the checks may read it from either side.
    static void relate_both(int a, int b, int code)
    {
        nation_info[a].relation[b] = static_cast<std::int8_t>(code);
        nation_info[b].relation[a] = static_cast<std::int8_t>(code);
    }
};

TEST_F(StateActions, AConqueredMinorWithUnitsBecomesAFreeStateForAPointPerProvince)
{
    relate_both(kFrance, kBavaria, RELATION_CONQUERED);
    scenario.unit(50, "Bavarian Corps", kBavaria, kCorpsClass, kMunich, 0);
    // A second Bavarian province beside Munich raises the price to two points: 20 at the start,
    // plus 1 for the new control, less 2, leaves 19.
    scenario.province(17, "Franconia", kBavaria);
    select(kMunich);
    run("createfs");
    EXPECT_EQ(relation_of(kBavaria, kFrance), RELATION_FREE_STATE);
    EXPECT_EQ(nation_info[kFrance].pp, 20 + 1 - 2) << "the point of the new control, less one a province";
    EXPECT_EQ(nation_info[kBavaria].newly_controlled, 1);
    EXPECT_EQ(status_line().text, "France Makes A Free State Of Bavaria");
    EXPECT_TRUE(has_headline("France Makes A Free State Of Bavaria"));
}

// The first run lacks both the units and the conquest and reports 67, so units are checked first.
// With a corps in place the second run gets as far as the relation and reports 51. Neither run
// costs France a point.
TEST_F(StateActions, AFreeStateIsRefusedForAMinorWithoutUnitsOrNotConquered)
{
    select(kMunich);
    run("createfs");
    EXPECT_EQ(status_line().error_number, 67);
    scenario.unit(50, "Bavarian Corps", kBavaria, kCorpsClass, kMunich, 0);
    run("createfs");
    EXPECT_EQ(status_line().error_number, 51);
    EXPECT_EQ(nation_info[kFrance].pp, 20);
}

TEST_F(StateActions, AFreeStateWithoutUnitsIsDowngradedToConqueredWithoutAQuestion)
{
    relate_both(kFrance, kBavaria, RELATION_FREE_STATE);
    select(kMunich);
    run("downgrade");
    // No answer was queued for this run; the downgrade has to go through without asking, and both
    // sides of the relation must change.
    EXPECT_TRUE(seam.questions.empty());
    EXPECT_EQ(relation_of(kBavaria, kFrance), RELATION_CONQUERED);
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_CONQUERED);
    EXPECT_EQ(status_line().text, "Bavaria Status Now Conquered");
    EXPECT_TRUE(has_headline("Bavaria Status Now Conquered"));
}

TEST_F(StateActions, AConqueredMinorIsDowngradedToNeutralForTwoPoints)
{
    relate_both(kFrance, kBavaria, RELATION_CONQUERED);
    select(kMunich);
    // Answers are queued before the action runs, because the question is asked and answered inside
    // run.
    seam.answer(ANSWER_YES);
    run("downgrade");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "Downgrade Bavaria From Conquered To Neutral (-2 PP)?\nProceed?");
    EXPECT_EQ(relation_of(kBavaria, kFrance), RELATION_NEUTRAL);
    // 20 points less the 2 named in the question.
    EXPECT_EQ(nation_info[kFrance].pp, 18);
    EXPECT_TRUE(has_headline("Bavaria Status Now Neutral"));
    EXPECT_TRUE(has_headline("France Loses -2 PP"));
}

// No relation is set, so Bavaria is neither a free state nor conquered and there is no lower step
// to go to.
TEST_F(StateActions, ADowngradeOfANeutralMinorIsRefused)
{
    select(kMunich);
    run("downgrade");
    EXPECT_EQ(status_line().error_number, 52);
}

// Vienna is put under French control in the province, the area and the city, which are three
// separate fields. Its owner is left as it was, so France holds the province without it being home
// land. Spain is allied to be the one nation that can receive it.
class Cessions : public StateActions {
protected:
    Cessions()
    {
        relate_both(kFrance, kSpain, RELATION_ALLIED);
        province_info[kVienna].controller = kFrance;
        ainfo[kVienna].controller = kFrance;
        ainfo[kVienna].city_controller = kFrance;
    }
};

TEST_F(Cessions, OneProvinceIsCededATurnAndTheSecondIsRefused)
{
    select(kVienna);
    window->nation_answers = {{kSpain}};  // the only ally
    seam.answer(ANSWER_YES);              // cede
    run("cede");
    EXPECT_EQ(window->count("nations Select Ally..."), 1);
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "You Are About To Cede Vienna To Spain\nProceed?");
    EXPECT_EQ(nation_info[kFrance].cessions, 1);
    // The cession costs one point, 20 - 1 = 19, and uses up the turn's allowance counted in
    // cessions.
    EXPECT_EQ(nation_info[kFrance].pp, 19);
    EXPECT_TRUE(has_headline("France -1 PP"));
    // Both answers are supplied again, so an action that went on by mistake would get through and
    // raise the counts. They have to stay at one question, one list and one cession.
    window->nation_answers = {{kSpain}};
    seam.answer(ANSWER_YES);
    run("cede");
    EXPECT_EQ(seam.count_messages("You CANNOT Cede Any Provinces At This Time!"), 1);
    EXPECT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(window->count("nations Select Ally..."), 1) << "the second cession is refused before the list";
    EXPECT_EQ(nation_info[kFrance].cessions, 1);
}

// Paris and London fail for different reasons and so get different messages. No answers are
// queued, as both refusals come before the ally list and the question.
TEST_F(Cessions, HomeProvincesAndProvincesHeldByOthersAreNotCeded)
{
    select(kParis);
    run("cede");
    EXPECT_EQ(seam.count_messages("You CANNOT Cede Home Nation Provinces In This Phase!"), 1);
    select(kLondon);
    run("cede");
    EXPECT_EQ(seam.count_messages("You CANNOT Cede A Province Not Controlled By You!"), 1);
    EXPECT_EQ(nation_info[kFrance].cessions, 0);
}

// The two directions are kept apart because they can differ, and the expected code depends on
// which of them the action reads.
struct PolandCase {
    int france_toward_poland;
    int poland_toward_france;
    int given;  ///< the relation Spain and Poland receive
};

void PrintTo(const PolandCase& c, std::ostream* os)
{
    print_fields(os, "france_toward_poland", c.france_toward_poland, "poland_toward_france", c.poland_toward_france);
}

class PolandCession : public Cessions, public ::testing::WithParamInterface<PolandCase> {};

TEST_P(PolandCession, TheNewHolderOfPolandGetsARelationCodeNeverTheNationNumber)
{
    const PolandCase c = GetParam();
    // Written one by one instead of through relate_both, which could not make the two sides
    // differ.
    nation_info[kFrance].relation[kPoland] = static_cast<std::int8_t>(c.france_toward_poland);
    nation_info[kPoland].relation[kFrance] = static_cast<std::int8_t>(c.poland_toward_france);
    select(kWarsaw);
    window->nation_answers = {{kSpain}};
    seam.answer(ANSWER_YES);
    run("cede");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "You Are About To Cede Poland To Spain\nProceed?");
    // Both sides between Spain and Poland must hold the same relation code. The nation number of
    // the new holder belongs only in the controller fields, as with the city below.
    EXPECT_EQ(relation_of(kSpain, kPoland), c.given);
    EXPECT_EQ(relation_of(kPoland, kSpain), c.given);
    EXPECT_EQ(ainfo[kWarsaw].city_controller, kSpain);
    EXPECT_TRUE(has_headline("France Ceded Poland To Spain"));
    EXPECT_EQ(nation_info[kFrance].cessions, 1);
}

// The third case tells the directions apart: France has free state towards Poland, Poland has
// conquered towards France, and conquered is passed on. It is therefore Poland's side that counts.
INSTANTIATE_TEST_SUITE_P(StateActions, PolandCession,
                         ::testing::Values(PolandCase{RELATION_FREE_STATE, RELATION_FREE_STATE, RELATION_FREE_STATE},
                                           PolandCase{RELATION_CONQUERED, RELATION_CONQUERED, RELATION_CONQUERED},
                                           PolandCase{RELATION_FREE_STATE, RELATION_CONQUERED, RELATION_CONQUERED}));

TEST_F(Cessions, DecliningToCedePolandToItsFormerOwnerMayDissolveTheKingdom)
{
    relate_both(kFrance, kPoland, RELATION_FREE_STATE);
    // Spain as the former owner of Warsaw is what opens the way to the second question, and it is
    // also where the province goes back to.
    nation_info[kPoland].province_prev_owner[kWarsaw] = kSpain;
    select(kWarsaw);
    window->nation_answers = {{kSpain}};
    // Answers are used up in the order they were queued: no to the cession, then yes to the
    // dissolution. Swapped, the test would cede Poland instead.
    seam.answer(ANSWER_NO);   // no cession
    seam.answer(ANSWER_YES);  // dissolve
    run("cede");
    ASSERT_EQ(seam.questions.size(), 2u);
    EXPECT_EQ(seam.questions[1].text, "You May Dissolve The Kingdom Of Poland\nProceed?");
    EXPECT_EQ(province_info[kWarsaw].owner, kSpain);
    EXPECT_EQ(province_info[kWarsaw].controller, kSpain);
    EXPECT_EQ(ainfo[kWarsaw].nation, kSpain);
    EXPECT_EQ(ainfo[kWarsaw].city_controller, kSpain);
    EXPECT_EQ(relation_of(kFrance, kPoland), RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kFrance].cessions, 0) << "a dissolution is no cession";
}

// Munich, Bavarian land that France holds, joins the kingdom of Poland
// that France holds as a free state; Bavaria's capital city goes to the
// kingdom only when it stands in Munich.
class KingdomJoin : public StateActions, public ::testing::WithParamInterface<bool> {};

TEST_P(KingdomJoin, TheFormerOwnersCapitalCityGoesToTheKingdomOnlyWhenItLiesInTheProvince)
{
    const bool capital_in_province = GetParam();
    // One number serves as both province and area, as the call below shows.
    constexpr int kNuremberg = 18;
    scenario.paying_province(kNuremberg, "Nuremberg", kBavaria, kNuremberg, 1, 1);
    ainfo[kNuremberg].city_controller = kBavaria;
    // The parameter decides only where Bavaria's capital lies; the rest of the setup is the same
    // in both runs.
    nation_info[kBavaria].capital_area = capital_in_province ? kMunich : kNuremberg;
    relate_both(kFrance, kPoland, RELATION_FREE_STATE);
    // Warsaw and Munich are both marked as provinces of the kingdom, but Munich still belongs to
    // Bavaria until the action runs.
    nation_info[kPoland].kingdom_provinces[kWarsaw] = 1;
    nation_info[kPoland].kingdom_provinces[kMunich] = 1;
    province_info[kMunich].controller = kFrance;
    select(kMunich);
    seam.answer(ANSWER_YES);
    run("createk");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "Add Province Munich To Kingdom Poland.\nProceed?");
    EXPECT_EQ(province_info[kMunich].owner, kPoland);
    // The old owner is kept with the kingdom, in the same field the dissolution test above fills
    // to have Warsaw returned.
    EXPECT_EQ(nation_info[kPoland].province_prev_owner[kMunich], kBavaria);
    EXPECT_EQ(ainfo[kMunich].nation, kPoland);
    EXPECT_TRUE(has_headline("France Added Province Munich To Kingdom Poland"));
    // Reads as "if the capital is in the province, its city is Poland's". With the capital in
    // Nuremberg, nothing is asked of Munich's city here.
    EXPECT_TRUE(!capital_in_province || ainfo[kMunich].city_controller == kPoland);
    EXPECT_EQ(ainfo[kNuremberg].city_controller, kBavaria) << "a capital outside the province stays";
}

INSTANTIATE_TEST_SUITE_P(StateActions, KingdomJoin, ::testing::Bool());

}  // namespace
}  // namespace ardensk::test
