// Prisoners going home at peace: captured leaders and prisoner factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/diplomacy/prisoner_release.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Released factors are filed in the force pool under the current turn, so SetUp writes this value
// into game_state.turn and the pool counts below ask for the same turn.
constexpr int kTurn = 4;
// One index serves both the unit record and its entry in change_marks.changed_units, so the test
// can tell whether the release marked this very unit.
constexpr int kLeader = 40;

// Matches part of a line, so a test need not know what else the line holds. A text written twice
// passes just like one written once.
bool has_headline(const std::string& text)
{
    for (const std::string& line : headline_log().headlines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Tests put prisoners straight into nation_info or capture a leader with captured_leader, set the
// relation, run a release and then read the unit, the force pools and the headlines. All of that
// is global state, so s serves to fill the world rather than to hold it.
class PrisonerRelease : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        game_state.turn = kTurn;
        set_program_text_lines(TEXT_TROOP_TYPES, {"Guard", "Infantry", "Militia", "Cavalry", "Artillery", "Hvyship",
                                                  "Ltship", "Transport"});
        // The three majors whose pools are counted start with -1 in each entry, so no entry left
        // over can match kTurn or a factor type and add to a count.
        for (int n : {kFrance, kBritain, kPrussia}) {
            std::fill(std::begin(nation_info[n].pool_type), std::end(nation_info[n].pool_type), -1);
            std::fill(std::begin(nation_info[n].pool_turn), std::end(nation_info[n].pool_turn), -1);
        }
    }

    // A leader of `owner` held by `captor` (-1: by no one known).
    COUNTER& captured_leader(int owner, int captor)
    {
        // A captured unit is off the map: area says that it is captured and slot says by whom.
        // That is why slot is overwritten after the builder has made the unit.
        COUNTER& u = s.unit_off_map(kLeader, "Blucher", owner, kLeaderClass, LOCATION_CAPTURED);
        u.slot = captor;
        return u;
    }
    ScenarioBuilder s;
};

TEST_F(PrisonerRelease, ALeaderGoesHomeOnlyAtWarOrUnderAnEnforcedPeace)
{
    struct Case {
        const char* what;
        int captor;
        bool at_war;
        int enforced_peace;
        bool released;
    };
    const Case cases[] = {
        {"held by France at war", kFrance, true, 0, true},
        {"held by no one known, at war", -1, true, 0, true},
        {"held by France at peace", kFrance, false, 0, false},
        {"held by France under an enforced peace", kFrance, false, 6, true},
        {"held by Britain", kBritain, true, 0, false},
    };
    for (const Case& c : cases) {
        // The world is built again for each row, so a relation, an enforced peace or a change mark
        // from the row before cannot decide this one. The leader still goes in through the
        // fixture's s, which works because both builders fill the same global store.
        ScenarioBuilder fresh;
        build(fresh);
        COUNTER& leader = captured_leader(kPrussia, c.captor);
        relate(kFrance, kPrussia, c.at_war ? RELATION_WAR : RELATION_NEUTRAL);
        // The term stands in the record of the leader's owner, indexed by the captor. With 6 here
        // the leader goes home although the two are neutral.
        nation_info[kPrussia].enforced_peace[kFrance] = c.enforced_peace;

        // The pair is the same in all rows. In the last one France and Prussia are at war, but
        // Britain holds the leader and is not in the pair, so he stays captured.
        release_prisoners(kFrance, kPrussia);

        EXPECT_EQ(leader.area, c.released ? LOCATION_FORCE_POOL : LOCATION_CAPTURED) << c.what;
        EXPECT_EQ(change_marks.changed_units[kLeader], c.released ? 1 : 0) << c.what;
    }
}

TEST_F(PrisonerRelease, AReleasedLeaderIsAnnounced)
{
    COUNTER& leader = captured_leader(kPrussia, kFrance);
    relate(kFrance, kPrussia, RELATION_WAR);
    release_prisoners(kPrussia, kFrance);  // either order
    // The slot is overwritten as well, so the captor's number does not survive the release.
    EXPECT_EQ(leader.slot, LOCATION_FORCE_POOL);
    EXPECT_TRUE(has_headline("Released Back To Prussia"));
}

TEST_F(PrisonerRelease, FactorsGoBackWhateverTheRelation)
{
    // The record is the holder's and the first index is the owner's: these are three Prussian
    // infantry held by France, due back in Prussia's pool.
    nation_info[kFrance].prisoners[kPrussia][FACTOR_INFANTRY] = 3;
    nation_info[kFrance].prisoners[kPrussia][FACTOR_HEAVY_SHIPS] = 1;
    nation_info[kPrussia].prisoners[kFrance][FACTOR_CAVALRY] = 2;

    // Taken after the direct writes above, so the comparison sees what release_prisoners changes
    // and not the test's own preparation.
    const ContextSnapshot before;

    release_prisoners(kFrance, kPrussia);

    EXPECT_TRUE(before.unmarked_changes().empty());
    // One call empties both directions: Prussia gets back 3 infantry and 1 heavy ship, France 2
    // cavalry.
    EXPECT_EQ(force_pool_count_at_turn(kPrussia, kTurn, FACTOR_INFANTRY), 3);
    EXPECT_EQ(force_pool_count_at_turn(kPrussia, kTurn, FACTOR_HEAVY_SHIPS), 1);
    EXPECT_EQ(force_pool_count_at_turn(kFrance, kTurn, FACTOR_CAVALRY), 2);
    EXPECT_EQ(nation_info[kFrance].prisoners[kPrussia][FACTOR_INFANTRY], 0);
    EXPECT_EQ(nation_info[kPrussia].prisoners[kFrance][FACTOR_CAVALRY], 0);
    EXPECT_TRUE(has_headline("France Releases 3 Infantry To Prussia"));
    EXPECT_TRUE(has_headline("Prussia Releases 2 Cavalry To France"));
}

TEST_F(PrisonerRelease, AMinorsPrisonersAreItsControllingPowers)
{
    // Bavaria is France's free state: the pair is France and Britain.
    nation_info[kFrance].prisoners[kBritain][FACTOR_MILITIA] = 2;
    nation_info[kBavaria].prisoners[kBritain][FACTOR_MILITIA] = 5;  // not looked at
    // Bavaria is replaced by France before any prisoners are read. France's 2 militia go back to
    // Britain, while the 5 in Bavaria's own record stay, so the pool shows 2 and not 7.
    release_prisoners(kBavaria, kBritain);
    EXPECT_EQ(force_pool_count_at_turn(kBritain, kTurn, FACTOR_MILITIA), 2);
    EXPECT_EQ(nation_info[kBavaria].prisoners[kBritain][FACTOR_MILITIA], 5);

    // An independent minor has no side: its factors stay.
    nation_info[kFrance].prisoners[kSaxony][FACTOR_INFANTRY] = 1;
    release_prisoners(kFrance, kSaxony);
    EXPECT_EQ(nation_info[kFrance].prisoners[kSaxony][FACTOR_INFANTRY], 1);
}

TEST_F(PrisonerRelease, AtPeaceOnlyPairsThatAreNotAtWar)
{
    nation_info[kFrance].prisoners[kPrussia][FACTOR_INFANTRY] = 3;  // at peace
    nation_info[kFrance].prisoners[kBritain][FACTOR_INFANTRY] = 4;  // at war
    COUNTER& leader = captured_leader(kPrussia, kFrance);

    // Takes no pair and goes by the relations of the scenario: the 3 Prussian infantry leave
    // France, the 4 British stay because France and Britain are at war.
    release_prisoners_at_peace();

    EXPECT_EQ(nation_info[kFrance].prisoners[kPrussia][FACTOR_INFANTRY], 0);
    EXPECT_EQ(nation_info[kFrance].prisoners[kBritain][FACTOR_INFANTRY], 4);
    EXPECT_EQ(leader.area, LOCATION_CAPTURED) << "at peace a leader needs an enforced peace";
    nation_info[kPrussia].enforced_peace[kFrance] = 2;
    // The same call now frees the leader, since the enforced peace is the one thing that changed
    // in between.
    release_prisoners_at_peace();
    EXPECT_EQ(leader.area, LOCATION_FORCE_POOL);
}

}  // namespace
}  // namespace ardensk
