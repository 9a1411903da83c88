// The alliances a computer-played major asks for: the ranking of the
// candidates, the logged reasoning of each roll against the need of 8, the
// candidates it may not ask, the refusal below a total of -4, the number of
// requests its political zone allows and the option that keeps France and
// Great Britain apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/diplomacy/alliances.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"
#include "support/golden_text.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// The common ground of the alliance tests: all majors are played by the computer, France has a
// distinct affinity for each other major, and every nation at 10 political points is in zone 3.
// Derived fixtures change one of these before they call ai_check_alliances, then read the outcome
// from the debug log and the relations.
class AiAlliances : public DiplomacyTest {
protected:
    AiAlliances()
    {
        // France's own place holds 99. The others sort to 5 Spain, 2 Turkey, 1 Austria, 0 Prussia,
        // -3 Russia and -9 Great Britain, the ranking the first test expects.
        major_alliances_table(0, {"99", "-9", "5", "0", "2", "-3", "1"});
        zone_table("3");
        for (int major = 0; major < kMajorPowerCount; ++major) computer_plays(major);
        // April 1806 lies outside the first three months of 1805, so the bonus for a human's early
        // war stays out of the totals.
        game_state.year = 1806;
        game_state.month = 3;
        clear_debug_log();
    }

    // Every nation at 10 political points stands in the zone.
    static void zone_table(const char* zone)
    {
        // Building the table again puts a new zone in place of the old one, which lets a test
        // override the constructor's value.
        RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, zone);
    }

    // The lines of the log that name the nation.
    static std::vector<std::string> lines_naming(const std::string& name)
    {
        // The lines keep the order of the log, so the first is the opening check of a nation and
        // the last its outcome. The match is on any part of the line.
        std::vector<std::string> found;
        for (const std::string& line : debug_log_lines())
            if (line.find(name) != std::string::npos) found.push_back(line);
        return found;
    }

    static int requests_made()
    {
        int count = 0;
        // Starts at 1 to leave out France, the major that asks.
        for (int major = 1; major < kMajorPowerCount; ++major)
            if (relation_of(kFrance, major) == RELATION_ALLIANCE_REQUESTED) ++count;
        return count;
    }
};

TEST_F(AiAlliances, TheCandidatesAreTheOtherMajorsByFrancesAffinityThenNone)
{
    int candidates[kAllianceCandidateSlots];
    ai_rank_alliance_candidates(kFrance, candidates);
    // The six other majors fill the first slots, and -1 marks those that stay unused.
    EXPECT_EQ(std::vector<int>(candidates, candidates + kAllianceCandidateSlots),
              (std::vector<int>{kSpain, kTurkey, kAustria, kPrussia, kRussia, kBritain, -1, -1, -1, -1}));
}

TEST_F(AiAlliances, EachCandidateIsRolledForWithItsModifiersAgainstANeedOfEight)
{
    player_info[kBritain].type = PLAYER_TYPE_HUMAN;  // disliked, in zone 3: its enemies are friends
    player_info[kSpain].type = PLAYER_TYPE_HUMAN;
    relate(kFrance, kBritain, RELATION_WAR);
    relate(kRussia, kBritain, RELATION_WAR);  // a common enemy, and at war with France's enemy
    relate(kPrussia, kBritain, RELATION_ALLIED);
    relate(kTurkey, kSpain, RELATION_WAR);  // at war with France's ally
    nation_info[kAustria].vp = 30;         // leads the game
    // A request left from before, on France's side alone. The loop below expects it to be made
    // again or to fall back to neutral, not to linger.
    relate_one_way(kFrance, kAustria, RELATION_ALLIANCE_REQUESTED);
    // The golden log holds the rolls themselves, so a fixed seed is needed for it to match.
    seed_dice(11);
    ai_check_alliances(kFrance);
    expect_golden("ai/golden/alliance_requests.txt", debug_log_lines());
    // Ties the log to the state: a nation named in a request line must stand as requested, and one
    // without such a line must be neutral. Great Britain is left out here because its war with
    // France has to survive, which is tested after the loop.
    for (int major = 1; major < kMajorPowerCount; ++major) {
        const std::vector<std::string> lines = lines_naming(std::string(kMajorPowerNames[major]));
        const bool asked = std::find(lines.begin(), lines.end(),
                                     std::string("France Is Requesting Alliance With ") + kMajorPowerNames[major]) !=
                           lines.end();
        if (asked) {
            EXPECT_EQ(relation_of(kFrance, major), RELATION_ALLIANCE_REQUESTED) << major;
        } else if (major != kBritain) {
            EXPECT_EQ(relation_of(kFrance, major), RELATION_NEUTRAL) << major;
        }
    }
    EXPECT_EQ(relation_of(kFrance, kBritain), RELATION_WAR) << "an enemy is not asked";
}

struct SkipCase {
    int toward;  ///< France's relation toward Austria
    int back;    ///< Austria's relation toward France
    int ban;     ///< France's alliance ban toward Austria
    // True when the check goes on to a roll.
    bool rolls;
};

class AiAllianceSkips : public AiAlliances, public ::testing::WithParamInterface<SkipCase> {};

// The check of Austria is logged in all cases. A candidate that is skipped gets no further line
// and keeps the relation it had, so the number of lines tells whether a roll was made.
TEST_P(AiAllianceSkips, ACandidateAtWarAlliedAboutToFightOrBannedIsCheckedButNotAsked)
{
    const SkipCase& c = GetParam();
    relate_one_way(kFrance, kAustria, c.toward);
    relate_one_way(kAustria, kFrance, c.back);
    nation_info[kFrance].alliance_ban[kAustria] = c.ban;
    seed_dice(3);
    ai_check_alliances(kFrance);
    const std::vector<std::string> lines = lines_naming("Austria");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Checking Alliance With Austria");
    EXPECT_EQ(lines.size() > 1, c.rolls);
    if (!c.rolls) {
        EXPECT_EQ(relation_of(kFrance, kAustria), c.toward);
    }
}

// A pending declaration of war stops the roll from either side, but war is read from France's
// side: with France at "requested" and Austria at war, the roll still takes place. A ban of 6 is
// enough to stop it.
INSTANTIATE_TEST_SUITE_P(Cases, AiAllianceSkips,
                         ::testing::Values(SkipCase{RELATION_WAR, 0, 0, false}, SkipCase{RELATION_DOW_PENDING, 0, 0, false},
                                           SkipCase{RELATION_DOW_PENDING_ALLY, 0, 0, false},
                                           SkipCase{RELATION_ALLIED, RELATION_ALLIED, 0, false},
                                           SkipCase{0, RELATION_DOW_PENDING, 0, false},
                                           SkipCase{0, RELATION_DOW_PENDING_ALLY, 0, false}, SkipCase{0, 0, 6, false},
                                           SkipCase{RELATION_ALLIANCE_REQUESTED, RELATION_WAR, 0, true},
                                           SkipCase{0, 0, 0, true}));

struct TotalCase {
    int affinity;  ///< France's value toward Austria; no common enemies takes 2 more
    const char* line;
};

class AiAllianceTotals : public AiAlliances, public ::testing::WithParamInterface<TotalCase> {};

// The limit is tested from both sides: -2 less 2 for no common enemies is -4, which may still
// roll, and -3 less 2 is -5, which is refused before any roll.
TEST_P(AiAllianceTotals, ATotalOfMinusFourStillRollsAndMinusFiveIsRefused)
{
    set_major_alliance_mod(kFrance, kAustria, GetParam().affinity);
    // The lowest draws make the roll at -4 miss the need of 8, so its last line is "Not
    // Requesting". That line differs from the refusal, which names the total.
    ardensk::script_dice({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ai_check_alliances(kFrance);
    const std::vector<std::string> lines = lines_naming("Austria");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiAllianceTotals,
                         ::testing::Values(TotalCase{-2, "France Is Not Requesting Alliance With Austria"},
                                           TotalCase{-3, "Cannot Ally With Austria (MOD = -5)"}));

struct ZoneCase {
    const char* zone;
    int requests;
};

// Runs the same willing France in two political zones, so that the number of requests depends on
// the zone.
class AiAllianceZones : public AiAlliances, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(AiAllianceZones, TheTopZoneAllowsFourRequestsAndALowerOneThree)
{
    zone_table(GetParam().zone);
    // With 20 toward each of the six others the need of 8 is no obstacle, and the requests stop at
    // the zone's limit: 4 in zone 3, 3 in zone 2.
    major_alliances_table(0, {"99", "20", "20", "20", "20", "20", "20"});
    seed_dice(5);
    ai_check_alliances(kFrance);
    EXPECT_EQ(requests_made(), GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiAllianceZones, ::testing::Values(ZoneCase{"3", 4}, ZoneCase{"2", 3}));

// A human major's war in the first three months of 1805 draws the majors
// that would fight it together: +3 for each such war, compared with the same
// game in April.
struct OpeningCase {
    const char* what;
    int human;
    // The nation the human fights; it may be a minor, such as 35.
    int target;
    // The major whose roll is read, and below it the one it rolls for.
    int asking;
    int asked;
    bool france_holds_target;
    // What March adds to the modifier over April.
    int extra;
};

class AiAllianceOpenings : public AiAlliances, public ::testing::WithParamInterface<OpeningCase> {
protected:
    // The "Mod" of the asking major's roll for the asked one in the month.
    int mod_in_month(int month)
    {
        const OpeningCase& c = GetParam();
        game_state.month = month;
        clear_debug_log();
        // An earlier run may have left a request between the two. Both months must start from the
        // same relation, or the difference would hold more than the month.
        relate(c.asking, c.asked, RELATION_NEUTRAL);
        // The same seed for both months gives both runs the same dice.
        seed_dice(9);
        ai_check_alliances(c.asking);
        // The closing space ends the asked nation's name, and the search accepts the text only at
        // the start of a line. The number is then read from just after "Mod:".
        const std::string roll =
            std::string(kMajorPowerNames[c.asking]) + " Alliance Roll For " + kMajorPowerNames[c.asked] + " ";
        for (const std::string& line : debug_log_lines())
            if (line.rfind(roll, 0) == 0) return std::stoi(line.substr(line.find("Mod:") + 4));
        // Reports the failure and returns 0, as a missing roll has no modifier to compare.
        ADD_FAILURE() << "no roll for the asked major";
        return 0;
    }
};

TEST_P(AiAllianceOpenings, AHumansWarBeforeAprilDrawsItsOpponentsTogether)
{
    const OpeningCase& c = GetParam();
    game_state.year = 1805;
    s.nation(35, "Etruria", NATION_KIND_MINOR);
    player_info[c.human].type = PLAYER_TYPE_HUMAN;
    relate(c.human, c.target, RELATION_WAR);
    if (c.france_holds_target) relate(kFrance, c.target, RELATION_FREE_STATE);
    major_alliances_table(0, {"99", "0", "0", "0", "0", "0", "0"});
    // Month 2 is March and month 3 April. Every modifier that is the same in both cancels out,
    // which leaves the bonus alone. C++ does not fix which call runs first, but each sets up its
    // own month, log, relation and seed.
    EXPECT_EQ(mod_in_month(2) - mod_in_month(3), c.extra) << c.what;
}

// With France fighting Prussia, Russia gains 3 toward Austria but 0 toward Prussia, the target
// itself. Etruria draws Prussia and Austria together against Great Britain, unless France holds it
// as a free state.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiAllianceOpenings,
    ::testing::Values(OpeningCase{"France fights Prussia", kFrance, kPrussia, kRussia, kAustria, false, 3},
                      OpeningCase{"but the pair is Prussia's", kFrance, kPrussia, kRussia, kPrussia, false, 0},
                      OpeningCase{"Britain fights Etruria", kBritain, 35, kPrussia, kAustria, false, 3},
                      OpeningCase{"France holds Etruria", kBritain, 35, kPrussia, kAustria, true, 0},
                      OpeningCase{"Russia fights Bavaria", kRussia, kBavaria, kAustria, kBritain, false, 3},
                      OpeningCase{"Austria fights Turkey", kAustria, kTurkey, kRussia, kPrussia, false, 3}));

TEST_F(AiAlliances, TheOptionKeepsFranceFromAskingGreatBritain)
{
    // At 20 Great Britain would be a sure request, so the option alone can keep France from
    // asking.
    major_alliances_table(0, {"99", "20", "0", "0", "0", "0", "0"});
    s.option(10, "No British French Alliance", true);
    seed_dice(5);
    ai_check_alliances(kFrance);
    // The whole list is compared: the refusal stands in place of the usual "Checking" line, and no
    // roll follows.
    EXPECT_EQ(lines_naming("Great Britain"), std::vector<std::string>{"Great Britain And France Cannot Ally"});
    EXPECT_EQ(relation_of(kFrance, kBritain), RELATION_NEUTRAL);
}

}  // namespace
}  // namespace ardensk
