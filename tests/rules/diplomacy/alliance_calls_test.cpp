// Alliance requests, the acceptance roll, calls to allies, wars in support
// of free states and minor allies summoned to war.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/diplomacy/alliance_calls.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/diplomacy_fixture.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;
using Lines = std::vector<std::string>;

class AllianceRequests : public DiplomacyTest {
protected:
    // The requester asks the target for an alliance.
    static void request(int requester, int target)
    {
        // Only the requester's side is written; the target's own entry stays as it was. Two calls
        // with the nations swapped therefore make a mutual request, and a resulting alliance has
        // to be checked from both sides.
        nation_info[requester].relation[target] = RELATION_ALLIANCE_REQUESTED;
    }
};

TEST_F(AllianceRequests, AHumanTargetAnswersByItsStandingReaction)
{
    request(kFrance, kSpain);
    // The standing answer is stored with the target and indexed by the requester; 1 is yes.
    // Acceptance writes the alliance on both sides and lifts each nation from 10 PP to 11, but the
    // four log lines count as a single turn headline.
    nation_info[kSpain].reactions.alliance[kFrance] = 1;
    const ContextSnapshot snapshot;
    resolve_alliance_requests();
    EXPECT_EQ(headlines_written(), (Lines{"France Requesting Alliance With Spain", "France And Spain Are Now Allies!",
                                          "France Gains 1 PP", "Spain Gains 1 PP"}));
    EXPECT_EQ(relation_of(kFrance, kSpain), RELATION_ALLIED);
    EXPECT_EQ(relation_of(kSpain, kFrance), RELATION_ALLIED);
    EXPECT_EQ(nation_info[kFrance].pp, 11);
    EXPECT_EQ(nation_info[kSpain].pp, 11);
    EXPECT_EQ(count_turn_headlines(), 1);
    EXPECT_TRUE(snapshot.unmarked_changes().empty());
}

TEST_F(AllianceRequests, ARefusedOrBannedRequestKeepsItsCode)
{
    request(kFrance, kSpain);
    request(kPrussia, kAustria);
    nation_info[kAustria].reactions.alliance[kPrussia] = 1;
    // The ban outranks Austria's yes, and its remaining length of 7 goes into the headline. Spain
    // has no yes on record, so the other request fails by plain refusal. Both requests keep their
    // code and can be resolved again by a later call.
    nation_info[kPrussia].alliance_ban[kAustria] = 7;
    resolve_alliance_requests();
    EXPECT_EQ(headlines_written(),
              (Lines{"France Requesting Alliance With Spain", "France Refuses The Request",
                     "Prussia Requesting Alliance With Austria", "Prussia And Austria CANNOT Ally For 7 Months"}));
    EXPECT_EQ(relation_of(kFrance, kSpain), RELATION_ALLIANCE_REQUESTED);
    EXPECT_EQ(relation_of(kPrussia, kAustria), RELATION_ALLIANCE_REQUESTED);
    EXPECT_EQ(nation_info[kFrance].pp, 10);
}

TEST_F(AllianceRequests, APersonAtThisMachineWithoutAStandingAnswerIsAskedAndHisYesMakesAllies)
{
    request(kFrance, kSpain);
    // The reply is queued before the call because the question is put and answered inside
    // resolve_alliance_requests. The question is titled with the nation being asked, while its
    // text names the one proposing.
    seam.answer(ANSWER_YES);
    resolve_alliance_requests();
    // ASSERT rather than EXPECT, since the next two lines index questions[0] and would read past
    // the end of an empty list.
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].title, "Spain");
    EXPECT_EQ(seam.questions[0].text, "France Proposes An Alliance\nDo You Accept?");
    EXPECT_EQ(relation_of(kFrance, kSpain), RELATION_ALLIED);

    request(kPrussia, kAustria);
    seam.answer(ANSWER_NO);
    resolve_alliance_requests();
    EXPECT_EQ(headlines_written().back(), "Prussia Refuses The Request");
    EXPECT_EQ(relation_of(kPrussia, kAustria), RELATION_ALLIANCE_REQUESTED);
}

TEST_F(AllianceRequests, APlayerFarAwayOrWithAStandingNoRefusesWithoutBeingAsked)
{
    request(kFrance, kSpain);
    nation_info[kSpain].reactions.alliance[kFrance] = -1;
    resolve_alliance_requests();
    game_state.play_mode = PLAY_MODE_PBEM_HOST;  // no seat here is Spain's
    // Clearing the standing no leaves the absent seat as the only cause of the second refusal. The
    // request needs no renewal, because the first refusal left its code in place.
    nation_info[kSpain].reactions.alliance[kFrance] = 0;
    resolve_alliance_requests();
    EXPECT_TRUE(seam.questions.empty());
    EXPECT_EQ(headlines_written().back(), "France Refuses The Request");
    EXPECT_EQ(relation_of(kFrance, kSpain), RELATION_ALLIANCE_REQUESTED);
}

TEST_F(AllianceRequests, TwoComputerMajorsAskingEachOtherAllyWithoutARoll)
{
    computer_plays(kFrance);
    computer_plays(kSpain);
    request(kFrance, kSpain);
    request(kSpain, kFrance);
    resolve_alliance_requests();
    EXPECT_EQ(relation_of(kFrance, kSpain), RELATION_ALLIED);
    // Request, alliance and two gains make four lines, the same as for a human's standing yes. An
    // acceptance roll would add its 1d10 and 1d20 lines.
    EXPECT_EQ(headlines_written().size(), 4u) << "no roll is told";
}

TEST_F(AllianceRequests, AComputerTargetNotAskedBackRefusesAndANuisanceCostsAPoint)
{
    computer_plays(kSpain);
    request(kFrance, kSpain);
    resolve_alliance_requests();
    EXPECT_EQ(headlines_written().back(), "France Refuses The Request");

    nation_info[kFrance].nuisance_rating = 15;  // above every nuisance roll 3..14
    // The first refusal left the request standing, so the same one is resolved again, this time
    // with the rating above the roll. The penalty is told last and takes France from 10 PP to 9.
    resolve_alliance_requests();
    EXPECT_EQ(headlines_written().back(), "France -1 PP Diplomatic Nuisance Penalty");
    EXPECT_EQ(nation_info[kFrance].pp, 9);
    EXPECT_EQ(relation_of(kFrance, kSpain), RELATION_ALLIANCE_REQUESTED);
}

TEST_F(AllianceRequests, NewAlliesEndTheirWarsOnEachOthersMinors)
{
    request(kFrance, kSpain);
    nation_info[kSpain].reactions.alliance[kFrance] = 1;
    // France fights Bavaria, not Spain itself, so the alliance has to reach through Spain's free
    // state to end this war.
    relate(kBavaria, kSpain, RELATION_FREE_STATE);
    relate(kFrance, kBavaria, RELATION_WAR);
    resolve_alliance_requests();
    EXPECT_EQ(headlines_written().back(), "Lapse Of War Between France And Bavaria");
    EXPECT_FALSE(at_war_either_way(kFrance, kBavaria));
}

// The acceptance roll with France's status modifier `status` and the
// alliance modifier 2 of France toward Spain.
class AcceptanceRoll : public DiplomacyTest {
protected:
    void tables(const char* status)
    {
        RulesTableBuilder(0, "Politicalstatus").rows({"sm"}).columns({"10"}).cell(0, 0, status);
        // Every major's column: the common-enemies modifier reads them all.
        major_alliances_table(1, {"0", "0", "2"});
    }
    static void rolls(int d10, int d20)
    {
        // The predicate draws the dice in the order the acceptance roll uses them, the requester's
        // d10 and then the target's d20; swapped, it would describe a different sequence.
        script_dice([=] { return roll_d10() == d10 && roll_dice(1, 20) == d20; });
    }
};

TEST_F(AcceptanceRoll, TheStatusModifierCountsInTheNetComparedWithTheTargetsRoll)
{
    struct Case {
        const char* status;
        int d10;
        int d20;
        int accepted;
        const char* first_line;
    };
    // Net is status modifier plus alliance modifier plus d10, and the target's d20 must not exceed
    // it. In the first row 0 + 2 + 5 = 7 meets a 7 and is accepted, so a tie favours the
    // requester; an 8 is refused. A status of -3 lowers the net to 4, which loses to the same 7,
    // and 3 raises it to 10, enough for a 10.
    const Case cases[] = {
        {"0", 5, 7, 1, "1d10: France Status Mod:0 Mod:2 Roll:5 Net:7"},
        {"0", 5, 8, 0, "1d10: France Status Mod:0 Mod:2 Roll:5 Net:7"},
        {"-3", 5, 7, 0, "1d10: France Status Mod:-3 Mod:2 Roll:5 Net:4"},
        {"3", 5, 10, 1, "1d10: France Status Mod:3 Mod:2 Roll:5 Net:10"},
    };
    for (const Case& c : cases) {
        headline_log_clear();
        tables(c.status);
        rolls(c.d10, c.d20);
        EXPECT_EQ(roll_alliance_acceptance(kFrance, kSpain, 0), c.accepted) << c.first_line << " d20 " << c.d20;
        EXPECT_EQ(headlines_written(), (Lines{c.first_line, "1d20: Spain Roll:" + std::to_string(c.d20)}));
    }
    EXPECT_TRUE(seam.messages.empty()) << "every lookup found its table";
}

TEST_F(AcceptanceRoll, AHumanRequesterIsAcceptedByTheRollWhenTheComputerAskedToo)
{
    tables("0");
    computer_plays(kSpain);
    nation_info[kFrance].relation[kSpain] = RELATION_ALLIANCE_REQUESTED;
    nation_info[kSpain].relation[kFrance] = RELATION_ALLIANCE_REQUESTED;
    // Resolving a request draws the nuisance roll before the acceptance dice. The comparison with
    // 0 holds for each result from 3 to 14, so it only uses up that draw. Then 0 + 2 + 9 gives a
    // net of 11 against Spain's 3.
    script_dice([] { return roll_dice(3, 12) >= 0 && roll_d10() == 9 && roll_dice(1, 20) == 3; });
    resolve_alliance_requests();
    EXPECT_EQ(relation_of(kFrance, kSpain), RELATION_ALLIED);
    EXPECT_EQ(headlines_written()[1], "1d10: France Status Mod:0 Mod:2 Roll:9 Net:11");
}

class AllyCalls : public DiplomacyTest {
protected:
    // Austria declared war on France this turn; France and Spain are allies
    // and France's player calls Spain against Austria.
    AllyCalls()
    {
        relate(kFrance, kAustria, RELATION_WAR);
        nation_info[kFrance].dow_received[kAustria] = 1;
        relate(kFrance, kSpain, RELATION_ALLIED);
        // Calls are indexed by ally and then by enemy on the caller's side. The ally's reply sits
        // in its own answer_calls, indexed by caller and then by enemy.
        nation_info[kFrance].reactions.allies_to_call[kSpain][kAustria] = 1;
    }
};

TEST_F(AllyCalls, AnAllyThatAcceptsGoesToWar)
{
    nation_info[kSpain].reactions.answer_calls[kFrance][kAustria] = 1;
    nation_info[kSpain].phase_skip[1] = 2;
    resolve_ally_calls();
    EXPECT_EQ(headlines_written(),
              (Lines{"France Calls Spain To War Against Austria", "Spain Accepts A Call From France To War Against Austria",
                     "Spain Declares War On Austria", "Spain Loses -3 PP"}));
    EXPECT_TRUE(at_war(kSpain, kAustria));
    EXPECT_EQ(nation_info[kSpain].pp, 7);
    EXPECT_EQ(count_turn_headlines(), 1);
    EXPECT_EQ(nation_info[kSpain].phase_skip[1], 0) << "a nation called to war plays its phases";
}

TEST_F(AllyCalls, AnAllyThatRefusesBreaksTheAllianceForTwoPoints)
{
    // No answer_calls entry is set, and a missing answer counts as a refusal. Spain pays, going
    // from 10 PP to 8 and gaining a ban of 12 toward France, while France as the attacked caller
    // loses nothing.
    resolve_ally_calls();
    EXPECT_EQ(headlines_written(),
              (Lines{"France Calls Spain To War Against Austria", "Spain Refuses A Call From France To War Against Austria",
                     "Spain / France Alliance Broken - Two Political Points Lost:", "Spain Loses 2 PP"}));
    EXPECT_EQ(relation_of(kFrance, kSpain), RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kSpain].alliance_ban[kFrance], 12);
    EXPECT_EQ(nation_info[kSpain].pp, 8);
    EXPECT_EQ(nation_info[kFrance].pp, 10);
}

TEST_F(AllyCalls, TheAggressorsCounterCallCostsItTwoPointsWhenRefused)
{
    nation_info[kSpain].reactions.answer_calls[kFrance][kAustria] = 1;
    relate(kAustria, kRussia, RELATION_ALLIED);
    nation_info[kAustria].reactions.allies_to_call[kRussia][kFrance] = 1;
    resolve_ally_calls();
    const Lines lines = headlines_written();
    // France's call is handled first and adds its own lines, so only the last five are compared.
    // Russia loses 2 PP for refusing, and Austria loses 2 as well, a price the attacked side does
    // not pay when its own call is refused.
    const Lines counter_call(lines.end() - 5, lines.end());
    EXPECT_EQ(counter_call,
              (Lines{"Austria Calls Russia To War Against France", "Russia Refuses A Call From Austria To War Against France",
                     "Russia / Austria Alliance Broken - Two Political Points Lost:", "Russia Loses 2 PP",
                     "Austria Also Loses -2 PP For Failed Ally Call!"}));
    EXPECT_EQ(nation_info[kRussia].pp, 8);
    EXPECT_EQ(nation_info[kAustria].pp, 8);
}

TEST_F(AllyCalls, AMutualDeclarationOrAnEnforcedPeaceStopsTheCall)
{
    // The restriction lies between the called ally and the enemy, so the call is dropped before
    // Spain answers and the alliance survives.
    nation_info[kSpain].enforced_peace[kAustria] = 3;
    resolve_ally_calls();
    EXPECT_EQ(headlines_written(), (Lines{"France Cannot Call Spain To War Against Austria (Peace Restriction!)"}));
    EXPECT_EQ(relation_of(kFrance, kSpain), RELATION_ALLIED);

    headline_log_clear();
    // Spain's restriction is still in force, yet only the general line appears: a mutual
    // declaration stops the caller before its single calls are looked at.
    nation_info[kFrance].mutual_dow = 1;
    resolve_ally_calls();
    EXPECT_EQ(headlines_written(), (Lines{"France Cannot Call Allies"}));
}

TEST_F(DiplomacyTest, ACounterCallAgainstAMinorReadsNoAnswerOutsideTheTable)
{
    // Austria declared war on Bavaria, whose ally Saxony is called; Austria
    // then calls Russia against Bavaria, a nation the answer table of calls
    // (majors 0..9 only) cannot name: Russia has no answer and refuses.
    relate(kAustria, kBavaria, RELATION_WAR);
    nation_info[kBavaria].dow_received[kAustria] = 1;
    relate(kBavaria, kSaxony, RELATION_ALLIED);
    nation_info[kBavaria].reactions.allies_to_call[kSaxony][kAustria] = 1;
    relate(kAustria, kRussia, RELATION_ALLIED);
    // Unlike answer_calls, this table accepts a minor as the enemy, which is how a call against
    // Bavaria can arise.
    nation_info[kAustria].reactions.allies_to_call[kRussia][kBavaria] = 1;
    resolve_ally_calls();
    const Lines lines = headlines_written();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 5], "Austria Calls Russia To War Against Bavaria");
    EXPECT_EQ(lines.back(), "Austria Also Loses -2 PP For Failed Ally Call!");
    EXPECT_FALSE(at_war(kRussia, kBavaria));
}

class SupportWars : public DiplomacyTest {
protected:
    // Austria declared war on Bavaria, France's free state.
    SupportWars()
    {
        relate(kFrance, kBavaria, RELATION_FREE_STATE);
        relate(kAustria, kBavaria, RELATION_WAR);
        nation_info[kBavaria].dow_received[kAustria] = 1;
    }
};

TEST_F(SupportWars, AMajorDeclaresWarOnTheAggressorOfItsFreeState)
{
    nation_info[kFrance].reactions.minor_support[kBavaria][kAustria] = 1;
    // Allying France with the aggressor makes the support war break a treaty too, so the cost runs
    // 10 - 3 - 2 - 2 = 3 PP.
    relate(kFrance, kAustria, RELATION_ALLIED);
    resolve_minor_support_wars();
    EXPECT_EQ(headlines_written(), (Lines{"France DECLARES WAR On Austria In Support Of Bavaria",
                                          "France Breaks Alliance With Austria (France -2 PP)", "France Loses -2 PP"}));
    EXPECT_TRUE(at_war(kFrance, kAustria));
    EXPECT_EQ(nation_info[kFrance].pp, 3) << "3 for the war, 2 for the alliance, 2 for the support";
    EXPECT_EQ(count_turn_headlines(), 1);
}

TEST_F(SupportWars, NoSupportWithoutAFreeStateOrAQualifiedAggressor)
{
    resolve_minor_support_wars();
    EXPECT_FALSE(at_war(kFrance, kAustria)) << "France's player did not choose to support Bavaria";
    // Saxony is not France's free state, which alone rules it out. Bavaria is one, and fails once
    // the enforced peace with Austria is in place. A supporter of -1 is turned away in the same
    // manner, with no headline and no PP spent.
    EXPECT_EQ(declare_war_in_support(kFrance, kSaxony), kNoSupportWar);
    nation_info[kFrance].enforced_peace[kAustria] = 2;
    EXPECT_EQ(declare_war_in_support(kFrance, kBavaria), kNoSupportWar);
    EXPECT_EQ(declare_war_in_support(-1, kBavaria), kNoSupportWar);
    EXPECT_TRUE(headlines_written().empty());
    EXPECT_EQ(nation_info[kFrance].pp, 10);
}

TEST_F(DiplomacyTest, AnAlliedMinorCalledToWarBecomesAFreeStateForAPoint)
{
    relate(kFrance, kAustria, RELATION_WAR);
    nation_info[kFrance].dow_received[kAustria] = 1;
    relate(kFrance, kBavaria, RELATION_ALLIED);
    // Being called turns Bavaria from an ally into a free state on both sides of the relation,
    // puts it at war and gains France a point, 10 to 11. The second call finds Bavaria no longer
    // merely allied, so repeating it cannot collect the point again.
    summon_minor_allies_to_war();
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_FREE_STATE);
    EXPECT_EQ(relation_of(kBavaria, kFrance), RELATION_FREE_STATE);
    EXPECT_TRUE(at_war(kBavaria, kAustria));
    EXPECT_EQ(nation_info[kBavaria].newly_controlled, 1);
    EXPECT_EQ(nation_info[kFrance].pp, 11);
    EXPECT_EQ(headlines_written().front(), "France Calls Minor Ally Bavaria To War Against Austria");
    summon_minor_allies_to_war();
    EXPECT_EQ(nation_info[kFrance].pp, 11) << "a free state is not called again";
}

TEST_F(DiplomacyTest, TwoNationsShareAnAllyWhenBothAreAlliedToIt)
{
    relate(kFrance, kSpain, RELATION_ALLIED);
    EXPECT_EQ(share_an_ally(kFrance, kPrussia), 0);
    relate(kPrussia, kSpain, RELATION_ALLIED);
    EXPECT_EQ(share_an_ally(kFrance, kPrussia), 1);
    EXPECT_EQ(share_an_ally(-1, kPrussia), 0);
}

}  // namespace
}  // namespace ardensk
