// Broken alliances, calls for help, peace with dependants, the lapse of
// war, the counts of the minor-control rolls and units captured in a port.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ai/knowledge/nation_record.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/movement/port_captures.h"
#include "rules/nations/alliances.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/diplomacy_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;
using Lines = std::vector<std::string>;

constexpr int kMunich = 10;   ///< Bavarian land
constexpr int kDresden = 11;  ///< Saxon land
constexpr int kBrest = 12;    ///< a French port

class Alliances : public DiplomacyTest {};

// Relations, bans and access are stored per nation towards the other, so each is checked in both
// directions. The cost falls on one side only: the first nation named goes from 10 points to 8,
// the other keeps its 10.
TEST_F(Alliances, ABrokenAllianceLeavesPeaceABanAndTemporaryAccess)
{
    relate(kFrance, kSpain, RELATION_ALLIED);
    // Taken after the alliance is set up, so that only what break_alliance changes is compared. An
    // empty list of unmarked changes means that each change it made was also marked as changed.
    const ContextSnapshot snapshot;
    break_alliance(kFrance, kSpain);
    for (auto [a, b] : {std::pair{kFrance, kSpain}, std::pair{kSpain, kFrance}}) {
        EXPECT_EQ(relation_of(a, b), RELATION_NEUTRAL) << "not at war: neutral";
        EXPECT_EQ(nation_info[a].alliance_ban[b], 12);
        EXPECT_EQ(nation_info[a].access[b], ACCESS_TEMPORARY_3) << "three month ends of access";
    }
    EXPECT_EQ(nation_info[kFrance].pp, 8) << "the breaker pays 2";
    EXPECT_EQ(nation_info[kSpain].pp, 10);
    EXPECT_TRUE(headlines_written().empty()) << "the callers write the headline";
    EXPECT_TRUE(snapshot.unmarked_changes().empty());
    // No partner, or the nation itself as partner, is turned away with 0.
    EXPECT_EQ(break_alliance(kFrance, -1), 0);
    EXPECT_EQ(break_alliance(kFrance, kFrance), 0);
}

// With -1 no enemy is named, and the minor is drawn into both of France's wars. Its tie to France
// moves up from ally to free state, which brings France one point, from 10 to 11.
TEST_F(Alliances, AnAlliedMinorCalledForHelpBecomesAFreeStateAtWarWithEveryEnemy)
{
    relate(kBavaria, kFrance, RELATION_ALLIED);
    relate(kFrance, kAustria, RELATION_WAR);
    relate(kFrance, kRussia, RELATION_WAR);
    EXPECT_EQ(accept_call_for_help(kFrance, kBavaria, -1), 1);
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_FREE_STATE);
    EXPECT_TRUE(at_war(kBavaria, kAustria));
    EXPECT_TRUE(at_war(kBavaria, kRussia));
    EXPECT_EQ(headlines_written(), (Lines{"France Makes A Free State Of Bavaria", "France Gains 1 PP"}));
    EXPECT_EQ(nation_info[kFrance].pp, 11);
}

TEST_F(Alliances, AnAlliedMajorAnswersACallOnlyAgainstANamedEnemy)
{
    relate(kFrance, kSpain, RELATION_ALLIED);
    relate(kFrance, kAustria, RELATION_WAR);
    // A major given -1 does nothing, unlike a minor: the result is 0, and no relation or headline
    // changes.
    EXPECT_EQ(accept_call_for_help(kFrance, kSpain, -1), 0);
    EXPECT_EQ(relation_of(kSpain, kAustria), RELATION_NEUTRAL);
    EXPECT_TRUE(headlines_written().empty());

    // Two different invasion bases are set so that the test can see both cleared to -1. Plans made
    // against each other before the war must not outlive its outbreak.
    ai_nation[kAustria].invasion_base[kSpain] = 300;
    ai_nation[kSpain].invasion_base[kAustria] = 301;
    EXPECT_EQ(accept_call_for_help(kFrance, kSpain, kAustria), 1);
    EXPECT_TRUE(at_war(kSpain, kAustria));
    EXPECT_EQ(headlines_written(), (Lines{"Spain Declares War On Austria", "Spain Loses -3 PP"}));
    EXPECT_EQ(nation_info[kSpain].pp, 7);
    EXPECT_EQ(ai_nation[kAustria].invasion_base[kSpain], -1);
    EXPECT_EQ(ai_nation[kSpain].invasion_base[kAustria], -1);
}

// Two costs add up: 3 points for the declaration and 2 for the alliance broken with Prussia, so
// Spain goes from 10 to 5. The headlines come in the same order, the war before the breach.
TEST_F(Alliances, AMajorAnsweringACallAgainstItsOwnAllyLosesFivePoints)
{
    relate(kFrance, kSpain, RELATION_ALLIED);
    relate(kSpain, kPrussia, RELATION_ALLIED);
    relate(kFrance, kPrussia, RELATION_WAR);
    EXPECT_EQ(accept_call_for_help(kFrance, kSpain, kPrussia), 1);
    EXPECT_EQ(headlines_written(), (Lines{"Spain Declares War On Prussia", "Spain Loses -3 PP",
                                          "Spain Breaks Alliance With Prussia", "Spain -2 PP"}));
    EXPECT_EQ(nation_info[kSpain].pp, 5);
}

TEST_F(Alliances, AWarThatCannotBeginIsNeitherAnnouncedNorPaidFor)
{
    relate(kFrance, kSpain, RELATION_ALLIED);
    relate(kFrance, kAustria, RELATION_WAR);
    // An enforced peace still running blocks the declaration. The call must learn that before it
    // charges points or writes a headline, or Spain would pay for a war that never starts.
    nation_info[kSpain].enforced_peace[kAustria] = 6;
    EXPECT_EQ(accept_call_for_help(kFrance, kSpain, kAustria), 0);
    EXPECT_FALSE(at_war(kSpain, kAustria));
    EXPECT_EQ(nation_info[kSpain].pp, 10);
    EXPECT_TRUE(headlines_written().empty());
}

TEST_F(Alliances, PeaceReachesTheFreeStatesOfBothSides)
{
    relate(kFrance, kAustria, RELATION_WAR);
    relate(kBavaria, kAustria, RELATION_WAR);
    // Only the major's view of its minor is set. The two sides use different ties, a free state
    // for France and a dependant for Austria, and peace has to reach across both.
    nation_info[kFrance].relation[kBavaria] = RELATION_FREE_STATE;
    nation_info[kAustria].relation[kSaxony] = RELATION_DEPENDANT;
    relate(kSaxony, kFrance, RELATION_WAR);
    const ContextSnapshot snapshot;
    // One call ends three wars: the one between the two majors, and the one each minor fights
    // against the other side's major.
    make_peace_with_dependants(kFrance, kAustria);
    EXPECT_FALSE(at_war_either_way(kFrance, kAustria));
    EXPECT_FALSE(at_war_either_way(kBavaria, kAustria));
    EXPECT_FALSE(at_war_either_way(kSaxony, kFrance));
    EXPECT_TRUE(snapshot.unmarked_changes().empty());
}

// Sets up a war that can lapse: Austria and Bavaria fight, Prussia is Bavaria's partner, and no
// unit stands anywhere yet. Each test then adds what should keep the war going or decide how it
// ends.
class LapseOfWar : public DiplomacyTest {
protected:
    LapseOfWar()
    {
        s.land_area(kMunich, "Munich", kBavaria, 1);
        s.land_area(kDresden, "Dresden", kSaxony, 2);
        // Austria at war with Bavaria, which Prussia influences.
        relate(kAustria, kBavaria, RELATION_WAR);
        relate(kBavaria, kPrussia, RELATION_INFLUENCED);
    }
};

TEST_F(LapseOfWar, AWarNobodyFightsLapses)
{
    // The corps stands on its own soil, so it does not keep the war alive. It does give Bavaria
    // forces, and so the minor is not handed to Prussia as in the test without any.
    unit(30, "Bavarian", kBavaria, kCorpsClass, kMunich, AREALOC_FIELD_FIRST);
    lapse_of_war();
    EXPECT_FALSE(at_war_either_way(kAustria, kBavaria));
    EXPECT_EQ(headlines_written(), (Lines{"Lapse Of War Between Austria And Bavaria"}));
}

// One reason for a war to go on. Each case sets a single flag, so each reason has to be enough by
// itself.
struct StandingWar {
    const char* what;
    bool austrians_in_munich;
    bool partner_at_war;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's text on a
// failure instead of the bytes of the struct.
void PrintTo(const StandingWar& c, std::ostream* os) { *os << c.what; }

// The parameter interface is added beside the fixture because LapseOfWar is an ordinary test
// fixture. Its constructor runs again for each case, so the cases share no units or relations.
class WarThatGoesOn : public LapseOfWar, public ::testing::WithParamInterface<StandingWar> {};

TEST_P(WarThatGoesOn, WhileEitherSideStandsOnTheOthersSoilOrThePartnerFights)
{
    const StandingWar& c = GetParam();
    // The opposing field box is used because the corps stands on enemy ground. In the other case
    // Munich stays empty and only Prussia's war counts.
    if (c.austrians_in_munich) unit(31, "Austrian", kAustria, kCorpsClass, kMunich, AREALOC_FIELD_OPPOSING);
    if (c.partner_at_war) relate(kPrussia, kAustria, RELATION_WAR);
    lapse_of_war();
    EXPECT_TRUE(at_war(kAustria, kBavaria)) << c.what;
    EXPECT_TRUE(headlines_written().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, WarThatGoesOn,
                         ::testing::Values(StandingWar{"an Austrian corps in Munich", true, false},
                                           StandingWar{"the partner at war with Austria", false, true}));

TEST_F(LapseOfWar, AMinorWithoutForcesPassesToItsPartnerForAPoliticalPoint)
{
    // Starts from a status other than normal, so the later check shows that the handing over
    // resets it.
    nation_info[kBavaria].status = NATION_STATUS_CAPITAL_FALLING_1;
    // The message buffer is shared by the rules. Old text is left in it so that a headline written
    // without filling the buffer first would appear in the list.
    std::snprintf(message_buffer, sizeof message_buffer, "%s", "a text an earlier rule left");
    lapse_of_war();
    // The handing over's own headline is written once, the stale text never.
    EXPECT_EQ(headlines_written(),
              (Lines{"Lapse Of War Between Austria And Bavaria", "Bavaria Falls To Prussia"}));
    EXPECT_EQ(nation_info[kBavaria].status, NATION_STATUS_NORMAL);
    // The point the handing over gives Prussia is taken back by the lapse.
    EXPECT_EQ(nation_info[kPrussia].pp, 10);
}

TEST_F(Alliances, PendingDeclarersAreCountedOnMinorsOnly)
{
    nation_info[kFrance].relation[kBavaria] = RELATION_DOW_PENDING;
    // The value 99 is no answer the function gives here, so it shows whether the output was
    // written at all.
    int single = 99;
    EXPECT_EQ(count_pending_declarers(kBavaria, &single), 1);
    EXPECT_EQ(single, kFrance);
    nation_info[kAustria].relation[kBavaria] = RELATION_DOW_PENDING_ALLY;
    // A pending declaration and one made as an ally count alike. The output names a declarer only
    // while there is exactly one; with France and Austria both pending it becomes -1.
    EXPECT_EQ(count_pending_declarers(kBavaria, &single), 2);
    EXPECT_EQ(single, -1);
    single = 99;
    EXPECT_EQ(count_pending_declarers(kSpain, &single), -1);
    EXPECT_EQ(single, 99) << "untouched for a major";
    // An invalid nation counts as 0, while a major gives -1. The output pointer may be null when
    // the caller wants just the count.
    EXPECT_EQ(count_pending_declarers(-1, &single), 0);
    EXPECT_EQ(count_pending_declarers(kSaxony, nullptr), 0);
}

// A result of 0 lets the major roll, and -1 shuts it out. France may roll while no other major
// wants the minor, although its own ally is the one declaring war.
TEST_F(Alliances, WhoMayRollForControlOfAMinor)
{
    // France's ally Austria declares war on Bavaria.
    relate(kFrance, kAustria, RELATION_ALLIED);
    nation_info[kAustria].relation[kBavaria] = RELATION_DOW_PENDING;
    // Clears the wish for Bavaria on every major, so that Russia's, set below, is the only one
    // that can change the answer.
    for (int major = 0; major < kMajorPowerCount; ++major) nation_info[major].reactions.accept_control[kBavaria] = -1;
    EXPECT_EQ(control_roll_eligibility(kFrance, kBavaria), 0) << "no other major wants Bavaria";
    nation_info[kRussia].reactions.accept_control[kBavaria] = 1;
    seam.default_answer = ANSWER_YES;
    EXPECT_EQ(control_roll_eligibility(kFrance, kBavaria), -1) << "Russia, not Austria's ally, wants it too";
    relate(kFrance, kBavaria, RELATION_WAR);
    EXPECT_EQ(control_roll_eligibility(kFrance, kBavaria), -1) << "at war with the minor";
}

TEST_F(Alliances, AMajorAtWarWithADeclarerRollsWithTheBonus)
{
    nation_info[kAustria].relation[kBavaria] = RELATION_DOW_PENDING;
    EXPECT_EQ(control_roll_eligibility(kFrance, kBavaria), 0);
    relate(kFrance, kAustria, RELATION_WAR);
    // War with the declaring nation raises the answer from 0 to 2. Nothing else changes between
    // the two calls.
    EXPECT_EQ(control_roll_eligibility(kFrance, kBavaria), 2);
    EXPECT_EQ(control_roll_eligibility(-1, kBavaria), -1);
}

// Fills Brest with what a capture has to tell apart: a French fleet with its leader, the fleet of
// a free state, and a French fleet in the blockade box. Brest is added before the units that stand
// in it.
class PortCaptures : public DiplomacyTest {
protected:
    PortCaptures()
    {
        s.land_area(kBrest, "Brest", kFrance, 3);
        COUNTER& f = unit(20, "Atlantic", kFrance, kFleetClass, kBrest, AREALOC_PORT);
        COUNTER& l = unit(21, "Villeneuve", kFrance, kLeaderClass, kBrest, AREALOC_PORT);
        f.leader_link = 21;
        l.leader_link = kLeaderLinkCommanding;
        unit(22, "Bavarian", kBavaria, kFleetClass, kBrest, AREALOC_PORT);
        unit(23, "Outside", kFrance, kFleetClass, kBrest, AREALOC_BLOCKADE);
        // Makes the Bavarian fleet count as France's in the port. The last test takes this tie
        // away.
        relate(kFrance, kBavaria, RELATION_FREE_STATE);
        // The names are read before any capture, while the units still stand in Brest, and the
        // expected headlines are built from them.
        leader_name = get_unit_display_name(21);
        fleet_name = get_unit_display_name(20);
        bavarian_name = get_unit_display_name(22);
    }
    std::string leader_name;
    std::string fleet_name;
    std::string bavarian_name;
};

// The free state's fleet is scuttled under France's name and at France's cost. Two fleets at a
// point each take France from 10 to 8; the captured leader costs nothing.
TEST_F(PortCaptures, LeadersAreCapturedAndTheRestScuttledAPointEach)
{
    const ContextSnapshot snapshot;
    capture_units_in_area(kFrance, kBrest, kBritain);
    EXPECT_EQ(headlines_written(),
              (Lines{leader_name + " Has Been Captured By Great Britain", "France " + fleet_name + " Scuttled",
                     "France " + bavarian_name + " Scuttled", "France Loses 2 PP"}));
    EXPECT_EQ(unit_info[21].area, LOCATION_CAPTURED);
    // For a captured unit the slot no longer holds a box but the nation that took it.
    EXPECT_EQ(unit_info[21].slot, kBritain);
    for (int scuttled : {20, 22}) {
        EXPECT_EQ(unit_info[scuttled].area, LOCATION_FORCE_POOL);
        // A scuttled fleet goes back to the pool without ships, so both the place and the current
        // strength have to change.
        EXPECT_EQ(unit_info[scuttled].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current], 0);
    }
    EXPECT_EQ(unit_info[23].area, kBrest) << "the blockade box is not the port";
    EXPECT_EQ(nation_info[kFrance].pp, 8);
    // Reports each unmarked change as a failure of its own, so that the output names all of them.
    for (const std::string& change : snapshot.unmarked_changes()) ADD_FAILURE() << change;
}

// With -1 for the captor nobody can take the leader, so he is treated like the fleets: three units
// at a point each bring France from 10 to 7.
TEST_F(PortCaptures, WithoutACaptorLeadersAreScuttledAndCounted)
{
    capture_units_in_area(kFrance, kBrest, -1);
    EXPECT_EQ(unit_info[21].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(headlines_written().back(), "France Loses 3 PP");
    EXPECT_EQ(nation_info[kFrance].pp, 7);
}

// Once neutral, Bavaria answers for its own fleet: the headline carries its name, no loss is
// announced and its 10 points stay. The French units in the same port are not touched by a call
// for Bavaria, as the single headline shows.
TEST_F(PortCaptures, AMinorWithoutAControllerLosesNoPoints)
{
    relate(kFrance, kBavaria, RELATION_NEUTRAL);
    capture_units_in_area(kBavaria, kBrest, kBritain);
    EXPECT_EQ(headlines_written(), (Lines{"Bavaria " + bavarian_name + " Scuttled"}));
    EXPECT_EQ(nation_info[kBavaria].pp, 10);
    // Area numbers outside the map, below and above, have to be accepted without a crash; no
    // result is checked after them.
    capture_units_in_area(kFrance, -1, kBritain);
    capture_units_in_area(kFrance, 900, kBritain);
}

}  // namespace
}  // namespace ardensk
