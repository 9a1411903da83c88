// Resolving a peace suit: winners listed by political points and taking
// turns at their conditions, informal peace, rejected suits, the points won
// and lost, and the allies who refuse a separate peace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/option_record.h"
#include "model/queries/dice.h"
#include "model/tables/rules_tables.h"
#include "peace_fixture.h"
#include "rules/nations/nation_codes.h"
#include "rules/peace/peace_resolution.h"
#include "rules/peace/peace_terms.h"
#include "support/case_print.h"
#include "support/context_snapshot.h"

namespace ardensk {
namespace {

using namespace peace_test;
using Lines = std::vector<std::string>;

// Shared position for these tests: France and Russia are both at war with Spain and hold different
// political points, which fixes the order of the winners. The helpers name first the nation whose
// record they fill: sue(loser, winner, request) sets the loser's request, while mode(winner,
// loser) and terms(winner, loser, list) set what the winner demands.
class PeaceResolution : public PeaceTest {
protected:
    PeaceResolution()
    {
        at_war(kFrance, kSpain);
        at_war(kRussia, kSpain);
        // With 20 points against 15, France is listed ahead of Russia. Spain keeps the 10 points
        // it has from the base fixture, and its losses below are counted from there.
        nation_info[kFrance].pp = 20;
        nation_info[kRussia].pp = 15;
    }
};

TEST_F(PeaceResolution, TwoWinnersTakeTurnsTheOneWithMorePointsFirstAndSkipExcludedTerms)
{
    // Russia is sued first and France still heads the list, so the points decide the order and not
    // the order of the suits. A request of 3 is accepted under either surrender mode.
    sue(kSpain, kRussia, 3);
    sue(kSpain, kFrance, 3);
    mode(kFrance, kSpain) = 1;
    mode(kRussia, kSpain) = 0;
    // The turns run as follows. France takes the 24 months; Russia's 24 months are already taken,
    // so it gets reparations; France's 36 months are excluded by the 24, so it gets the marriage;
    // Russia gets the trade ban; France gets access. That makes 3 terms for the unconditional
    // surrender and 2 for the conditional one, so France's reparations and Russia's province are
    // not applied.
    terms(kFrance, kSpain, {TERM_PEACE_24_MONTHS, TERM_PEACE_36_MONTHS, TERM_ROYAL_MARRIAGE, TERM_ENFORCED_ACCESS,
                            TERM_REPARATIONS});
    terms(kRussia, kSpain, {TERM_PEACE_24_MONTHS, TERM_REPARATIONS, TERM_NO_TRADING, TERM_CEDE_PROVINCE});
    // Taken after the setup, so that the test's own writes are not reported as unmarked changes.
    const ContextSnapshot snapshot;

    resolve_peace_for_nation(kSpain);

    // The whole list is compared, so the order counts too: both surrenders first, then the terms
    // turn by turn, then the points.
    EXPECT_EQ(headlines(), (Lines{"Spain SURRENDERS UNCONDITIONALLY To France",
                                  "Spain SURRENDERS CONDITIONALLY To Russia",
                                  "Spain Enforced Peace With France For 24 Months",
                                  "Spain Pays 1/3 Of Next Two Quarter's Income To Russia",
                                  "Royal Marriage Between Spain And France", "Royal Marriage France +2 PP",
                                  "Spain Not Allowed To Trade!", "France Has Enforced Access To Spain",
                                  "France Gains +5 PP", "Russia Gains +3 PP", "Spain Loses -5 PP"}));
    // France has 20 + 2 for the marriage + 5 for the unconditional surrender = 27, Russia 15 + 3 =
    // 18, and Spain 10 - 5 = 5.
    EXPECT_EQ(nation_info[kFrance].pp, 27);
    EXPECT_EQ(nation_info[kRussia].pp, 18);
    EXPECT_EQ(nation_info[kSpain].pp, 5);
    for (int winner : {kFrance, kRussia}) {
        EXPECT_EQ(nation_info[winner].relation[kSpain], RELATION_NEUTRAL) << winner;
        EXPECT_EQ(nation_info[kSpain].relation[winner], RELATION_NEUTRAL) << winner;
        // The winner's own side is bound for 18 whatever terms were applied; the 24-month term
        // lengthens just the loser's side.
        EXPECT_EQ(nation_info[winner].enforced_peace[kSpain], 18) << winner;
        EXPECT_EQ(nation_info[winner].access[kSpain], 5) << winner;
    }
    EXPECT_EQ(nation_info[kSpain].enforced_peace[kFrance], 24);  // the longer term stays
    EXPECT_EQ(nation_info[kSpain].enforced_peace[kRussia], 18);
    EXPECT_EQ(nation_info[kSpain].access[kFrance], 2);           // enforced access outlives the peace
    EXPECT_EQ(nation_info[kSpain].access[kRussia], 5);
    EXPECT_EQ(snapshot.unmarked_changes(), Lines{});
}

TEST_F(PeaceResolution, TheLoserLosesEightWhenTheLastListedWinnerDemandedAnUnconditionalSurrender)
{
    sue(kSpain, kFrance, 3);
    sue(kSpain, kRussia, 3);
    // France, listed first, asks for a conditional surrender and Russia, listed last, for an
    // unconditional one. The loser's loss follows the last in the list, so Spain loses 8 here and
    // 5 in the test above, where the modes are the other way round.
    mode(kFrance, kSpain) = 0;
    mode(kRussia, kSpain) = 1;
    resolve_peace_for_nation(kSpain);
    EXPECT_TRUE(has_headline("France Gains +3 PP"));
    EXPECT_TRUE(has_headline("Russia Gains +5 PP"));
    EXPECT_TRUE(has_headline("Spain Loses -8 PP"));
    // Spain pays once and not per winner: 10 - 8 = 2.
    EXPECT_EQ(nation_info[kSpain].pp, 2);
}

TEST_F(PeaceResolution, ASingleWinnerAppliesItsTermsInOneScan)
{
    at_war(kRussia, kSpain);
    // A relation is stored separately on each side, so both entries have to be changed to take
    // Russia out of the war.
    nation_info[kRussia].relation[kSpain] = RELATION_NEUTRAL;
    nation_info[kSpain].relation[kRussia] = RELATION_NEUTRAL;
    sue(kSpain, kFrance, 3);
    mode(kFrance, kSpain) = 1;
    // An unconditional surrender allows three terms, so the scan stops after the reparations and
    // the trade ban, fourth in the list, is not imposed.
    terms(kFrance, kSpain, {TERM_PEACE_24_MONTHS, TERM_ROYAL_MARRIAGE, TERM_REPARATIONS, TERM_NO_TRADING});
    resolve_peace_for_nation(kSpain);
    EXPECT_TRUE(has_headline("Spain Enforced Peace With France For 24 Months"));
    EXPECT_TRUE(has_headline("Royal Marriage France +2 PP"));
    // Reparations depend on the mode: half of one quarter's income here, a third of two quarters'
    // under the conditional surrender to Russia above.
    EXPECT_TRUE(has_headline("Spain Pays 1/2 Of Next Quarter's Income To France"));
    EXPECT_FALSE(has_headline("Spain Not Allowed To Trade!"));
    EXPECT_TRUE(has_headline("Spain Loses -8 PP"));
}

TEST_F(PeaceResolution, ASuitForAConditionalSurrenderOnlyIsRejectedByAnUnconditionalDemand)
{
    // A request of 1 offers a conditional surrender and no more, so it cannot meet a mode of 1.
    sue(kSpain, kFrance, 1);
    mode(kFrance, kSpain) = 1;
    resolve_peace_for_nation(kSpain);
    EXPECT_EQ(headlines(), Lines{"Spain Rejects Offer Of Unconditional Surrender To France"});
    // A rejected suit is still used up: the request returns to 0 while the war and the points stay
    // as they were.
    EXPECT_EQ(nation_info[kSpain].peace_request[kFrance], 0);
    EXPECT_EQ(nation_info[kSpain].relation[kFrance], RELATION_WAR);
    EXPECT_EQ(nation_info[kSpain].pp, 10);
}

TEST_F(PeaceResolution, ALoserWithoutHomeManpowerAcceptsAnUnconditionalSurrenderWhateverItAsked)
{
    sue(kSpain, kFrance, 1);
    mode(kFrance, kSpain) = 1;
    // The suit and the demand are the same as in the rejected case above. Status 6 alone turns the
    // rejection into a surrender.
    nation_info[kSpain].status = 6;
    resolve_peace_for_nation(kSpain);
    EXPECT_TRUE(has_headline("Spain SURRENDERS UNCONDITIONALLY To France"));
    EXPECT_EQ(nation_info[kSpain].relation[kFrance], RELATION_NEUTRAL);
}

// One informal peace between Spain as the suing side and France. France's own acceptance is fixed
// at 1 in the test, so the outcome turns on Spain's answer.
struct InformalCase {
    const char* name;
    int france_request;    ///< France's own request toward Spain
    int accept_informal;   ///< Spain's answer to an informal peace with France
    bool agreed;
};

void PrintTo(const InformalCase& c, std::ostream* os) { *os << c.name; }

class InformalPeace : public PeaceResolution, public ::testing::WithParamInterface<InformalCase> {};

TEST_P(InformalPeace, IsMadeWhenBothSidesWantIt)
{
    const InformalCase& c = GetParam();
    // When France has made no request, Spain asks for informal peace with 2. When France has sued
    // as well, Spain's request is 3, and the two crossing suits lead to the informal question
    // instead of a surrender.
    sue(kSpain, kFrance, c.france_request == 0 ? 2 : 3);
    sue(kFrance, kSpain, c.france_request);
    nation_info[kFrance].surrender_terms.offers[kSpain].accept_informal = 1;
    nation_info[kSpain].surrender_terms.offers[kFrance].accept_informal = c.accept_informal;
    resolve_peace_for_nation(kSpain);
    if (c.agreed) {
        EXPECT_EQ(headlines(), Lines{"France And Spain Agree To INFORMAL PEACE"});
        EXPECT_EQ(nation_info[kSpain].relation[kFrance], RELATION_NEUTRAL);
        // An informal peace binds both sides equally, for 1, where a surrender leaves at least 18.
        EXPECT_EQ(nation_info[kSpain].enforced_peace[kFrance], 1);
        EXPECT_EQ(nation_info[kFrance].enforced_peace[kSpain], 1);
        EXPECT_EQ(nation_info[kSpain].access[kFrance], 5);
        EXPECT_EQ(nation_info[kFrance].access[kSpain], 5);
        // No surrender took place, so the mode ends at -1 and not at 0 (conditional) or 1
        // (unconditional).
        EXPECT_EQ(mode(kFrance, kSpain), -1);
    } else {
        EXPECT_EQ(headlines(), Lines{"France Rejects Informal Peace With Spain"});
        EXPECT_EQ(nation_info[kSpain].relation[kFrance], RELATION_WAR);
    }
    EXPECT_EQ(nation_info[kSpain].peace_request[kFrance], 0);
    // Neither outcome costs Spain points, unlike a surrender.
    EXPECT_EQ(nation_info[kSpain].pp, 10);
}

// Both ways into an informal peace, one suit or two, are tried with Spain's answer at 1 and at 0.
// The name doubles as the test's suffix, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, InformalPeace,
                         ::testing::Values(InformalCase{"OfferedAndAccepted", 0, 1, true},
                                           InformalCase{"OfferedWithoutTheLosersAcceptance", 0, 0, false},
                                           InformalCase{"BothSuedAndTheLoserAccepts", 1, 1, true},
                                           InformalCase{"BothSuedAndTheLoserRefuses", 3, 0, false}),
                         [](const ::testing::TestParamInfo<InformalCase>& param) { return std::string(param.param.name); });

TEST_F(PeaceResolution, FranceAndBritainMakeNoInformalPeaceWhileTheirOptionIsOn)
{
    at_war(kFrance, kBritain);
    sue(kBritain, kFrance, 2);
    // Both sides accept, so nothing but the option can stop this peace.
    nation_info[kFrance].surrender_terms.offers[kBritain].accept_informal = 1;
    nation_info[kBritain].surrender_terms.offers[kFrance].accept_informal = 1;
    s.option(kOptionIndexNoBritishFrenchAlliance, "No Alliance Between Britain And France", true);
    resolve_peace_for_nation(kBritain);
    EXPECT_EQ(headlines(), Lines{"Great Britain And France May Not Make Informal Peace."});
    EXPECT_EQ(nation_info[kBritain].relation[kFrance], RELATION_WAR);
    EXPECT_EQ(nation_info[kBritain].peace_request[kFrance], 0);

    option_table[kOptionIndexNoBritishFrenchAlliance].on = 0;
    // The refusal cleared Britain's request, so it has to sue again. The war itself still stands
    // from the first half.
    sue(kBritain, kFrance, 2);
    resolve_peace_for_nation(kBritain);
    EXPECT_TRUE(has_headline("France And Great Britain Agree To INFORMAL PEACE"));
}

// One answer of an ally to a separate peace, with the exact headlines it should cause, in order.
struct SeparatePeaceCase {
    const char* name;
    int allowed;   ///< Russia's setting for France's separate peace with Spain
    int mode;      ///< France's surrender mode toward Spain
    Lines expected;
};

void PrintTo(const SeparatePeaceCase& c, std::ostream* os) { *os << c.name; }

class SeparatePeace : public PeaceResolution, public ::testing::WithParamInterface<SeparatePeaceCase> {};

TEST_P(SeparatePeace, AnAllysRefusalBreaksTheAllianceUnlessTheSurrenderIsUnconditional)
{
    const SeparatePeaceCase& c = GetParam();
    // Russia is allied to France and, from the fixture, at war with Spain itself, which makes
    // France's peace a separate one. The alliance is set on both sides.
    nation_info[kRussia].relation[kFrance] = RELATION_ALLIED;
    nation_info[kFrance].relation[kRussia] = RELATION_ALLIED;
    // The setting belongs to the ally that is asked and is indexed by the loser first, then by the
    // winner that wants peace.
    nation_info[kRussia].surrender_terms.separate_peace_allowed[kSpain][kFrance] = c.allowed;
    sue(kSpain, kFrance, 3);
    mode(kFrance, kSpain) = c.mode;
    resolve_peace_for_nation(kSpain);
    // Keeps the lines about the separate peace and drops those of the surrender itself. The point
    // loss is matched as a whole line, so that France's gain for the surrender is not picked up.
    Lines separate;
    for (const std::string& line : headlines())
        if (line.find("Separate Peace") != std::string::npos || line.find("Break Alliance") != std::string::npos ||
            line == "France -2 PP")
            separate.push_back(line);
    EXPECT_EQ(separate, c.expected);
    // The refusal costs France its ally and 2 points but does not stop its peace with Spain.
    // Russia's war goes on in all three cases.
    EXPECT_EQ(nation_info[kSpain].relation[kFrance], RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kSpain].relation[kRussia], RELATION_WAR);
}

// With a mode of 1 a denial has no effect and is not even reported, hence the empty list for the
// second case.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeparatePeace,
    ::testing::Values(SeparatePeaceCase{"Denied", 0, 0,
                                        {"Separate Peace With Spain Not Allowed By Russia",
                                         "France Forced To Break Alliance With Russia", "France -2 PP"}},
                      SeparatePeaceCase{"DeniedButUnconditional", 0, 1, {}},
                      SeparatePeaceCase{"Allowed", 1, 0, {"Separate Peace With Spain Allowed By Russia"}}),
    [](const ::testing::TestParamInfo<SeparatePeaceCase>& param) { return std::string(param.param.name); });

TEST_F(PeaceResolution, OnceOneDenialIsCountedEveryComputerWinnerDemandsAnUnconditionalSurrender)
{
    computer(kFrance);
    computer(kRussia);
    // Austria denies France a separate peace with Spain; nobody denies Russia one.
    nation_info[kAustria].surrender_terms.separate_peace_allowed[kSpain][kFrance] = 0;
    sue(kSpain, kFrance, 3);
    sue(kSpain, kRussia, 3);
    // A fixed seed makes the dice repeatable for the choices of the computer nations.
    seed_dice(5);
    resolve_peace_for_nation(kSpain);
    EXPECT_EQ(mode(kFrance, kSpain), 1);
    EXPECT_EQ(mode(kRussia, kSpain), 1);
    EXPECT_TRUE(has_headline("Spain SURRENDERS UNCONDITIONALLY To France"));
    EXPECT_TRUE(has_headline("Spain SURRENDERS UNCONDITIONALLY To Russia"));
    // Russia is listed last and now also demands an unconditional surrender, so the loss is 8.
    EXPECT_TRUE(has_headline("Spain Loses -8 PP"));
}

TEST_F(PeaceResolution, AComputerFranceDemandsAnUnconditionalSurrenderOfPrussiaFrom1810To1812)
{
    computer(kFrance);
    at_war(kFrance, kPrussia);
    for (int year : {1810, 1811, 1812}) {
        game_state.year = year;
        // The previous pass left the mode at 1 and used up the request, so both are set again.
        // Starting from 0 shows that the demand is raised anew in each of the three years, and the
        // request of 1 then makes Prussia reject it.
        mode(kFrance, kPrussia) = 0;
        nation_info[kPrussia].relation[kFrance] = RELATION_WAR;
        sue(kPrussia, kFrance, 1);
        resolve_peace_for_nation(kPrussia);
        EXPECT_EQ(mode(kFrance, kPrussia), 1) << year;
        EXPECT_TRUE(has_headline("Prussia Rejects Offer Of Unconditional Surrender To France")) << year;
    }
}

TEST_F(PeaceResolution, AComputerWinnerChoosesAndImposesItsOwnTerms)
{
    computer(kFrance);
    nation_info[kRussia].relation[kSpain] = RELATION_NEUTRAL;
    nation_info[kSpain].relation[kRussia] = RELATION_NEUTRAL;
    corps(50, kSpain);
    sue(kSpain, kFrance, 3);
    seed_dice(11);
    resolve_peace_for_nation(kSpain);
    // Either mode is a valid choice for the computer, so the expectations below follow the one it
    // made.
    const int chosen = mode(kFrance, kSpain);
    ASSERT_TRUE(chosen == 0 || chosen == 1);
    EXPECT_EQ(nation_info[kFrance].surrender_terms.corps_to_remove[kSpain][0], 50);
    // Its whole list was prepared for this loser, and the surrender applied
    // as many terms as it allows (3 or 2), each reported.
    int listed = 0;
    // A row of -1 is an empty place in the list of 30. More than 3 filled rows means more terms
    // were prepared than even an unconditional surrender can apply.
    for (int n = 0; n < 30; ++n) listed += nation_info[kFrance].surrender_terms.term_rows[kSpain][n] != -1 ? 1 : 0;
    EXPECT_GT(listed, 3);
    EXPECT_TRUE(has_headline(chosen == 1 ? "Spain SURRENDERS UNCONDITIONALLY To France"
                                         : "Spain SURRENDERS CONDITIONALLY To France"));
    EXPECT_TRUE(has_headline(chosen == 1 ? "Spain Loses -8 PP" : "Spain Loses -5 PP"));
    EXPECT_EQ(nation_info[kSpain].relation[kFrance], RELATION_NEUTRAL);
}

struct EasternCase {
    int year;
    Lines applied;  ///< the headlines of the terms applied
};

void PrintTo(const EasternCase& c, std::ostream* os) { print_fields(os, "year", c.year); }

class FranceAndTheEasternPowers : public PeaceResolution, public ::testing::WithParamInterface<EasternCase> {};

// France imposing an unconditional surrender on Prussia or Austria leaves
// out enforced peace and enforced access except from 1809 to 1812.
TEST_P(FranceAndTheEasternPowers, LeavesThemUntiedOutsideTheYearsOfTheEasternCampaign)
{
    at_war(kFrance, kAustria);
    game_state.year = GetParam().year;
    sue(kAustria, kFrance, 3);
    mode(kFrance, kAustria) = 1;
    // In 1809 the first three terms fill the unconditional surrender's allowance. In 1805 and 1813
    // the 24 months, the access and the 36 months are all passed over, which leaves the marriage
    // alone.
    terms(kFrance, kAustria, {TERM_PEACE_24_MONTHS, TERM_ENFORCED_ACCESS, TERM_ROYAL_MARRIAGE, TERM_PEACE_36_MONTHS});
    resolve_peace_for_nation(kAustria);
    // Searching for "Royal Marriage Between" leaves out the separate headline for the marriage's
    // points.
    Lines applied;
    for (const std::string& line : headlines())
        if (line.find("Enforced") != std::string::npos || line.find("Royal Marriage Between") != std::string::npos)
            applied.push_back(line);
    EXPECT_EQ(applied, GetParam().applied);
}

INSTANTIATE_TEST_SUITE_P(
    Years, FranceAndTheEasternPowers,
    ::testing::Values(EasternCase{1805, {"Royal Marriage Between Austria And France"}},
                      EasternCase{1809,
                                  {"Austria Enforced Peace With France For 24 Months",
                                   "France Has Enforced Access To Austria", "Royal Marriage Between Austria And France"}},
                      EasternCase{1813, {"Royal Marriage Between Austria And France"}}));

TEST_F(PeaceResolution, WithoutTheSurrenderTablePeaceIsMadeWithoutConditions)
{
    // The number of terms a surrender allows is no longer available, so neither listed term is
    // applied. The surrender, the peace and the points of +5 and -8 do not depend on the table.
    rules_tables[0].clear();
    nation_info[kRussia].relation[kSpain] = RELATION_NEUTRAL;
    nation_info[kSpain].relation[kRussia] = RELATION_NEUTRAL;
    sue(kSpain, kFrance, 3);
    mode(kFrance, kSpain) = 1;
    terms(kFrance, kSpain, {TERM_PEACE_24_MONTHS, TERM_ROYAL_MARRIAGE});
    resolve_peace_for_nation(kSpain);
    EXPECT_EQ(headlines(), (Lines{"Spain SURRENDERS UNCONDITIONALLY To France", "France Gains +5 PP",
                                  "Spain Loses -8 PP"}));
    EXPECT_EQ(nation_info[kSpain].relation[kFrance], RELATION_NEUTRAL);
}

TEST_F(PeaceResolution, NothingHappensForANationThatIsNoLoser)
{
    // Three ways to have nothing to resolve: no nation at all, a number that is not a major power,
    // and a major that has made no request.
    resolve_peace_for_nation(-1);
    resolve_peace_for_nation(40);
    resolve_peace_for_nation(kSpain);  // no requests
    EXPECT_TRUE(headlines().empty());
}

}  // namespace
}  // namespace ardensk
