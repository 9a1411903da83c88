// The computer's embarkation: which corps a French transport in port takes
// aboard (worn corps, cavalry without infantry, free states and allies,
// locked units, garrisons, a full fleet), the leader left in the pool, and
// the places a meeting of corps at a port refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ai/naval/embarkation.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// These tests put a French transport fleet and one or two corps in a port, run the loading or
// meeting call, and read the results back from the unit records and the debug log. The fixture
// first builds a shared board in global state, and each test then adds its own units before the
// call. A loaded corps changes in two places, its carrier and its area, and the call returns the
// factors taken aboard. The meeting tests use the same board but look only at the returned code
// and at a log that must stay empty.
constexpr int kFleet = 1;
constexpr int kPool = -5;

class AiEmbarkation : public ContextTest {
protected:
    // The ready-made scenario comes first because the lines after it override parts of it. The log
    // is cleared last, since later tests compare its whole contents and would fail on lines left
    // by the setup.
    AiEmbarkation()
    {
        build_held_in_summer(s);
        game_state.year = 1805;
        game_state.phase = 0;
        // This must be the entry that game_state.phase points at, here 0, for the naval move to be
        // the current phase.
        phase_defs[0].type = PHASE_NAVAL_MOVE;
        game_state.current_nation = kFrance;
        // Munich and Dresden need a port here because fleet_at places the fleet in the port box,
        // and the cavalry and free state cases load there.
        for (int area : {kMunich, kDresden}) ainfo[area].port = PORT_SMALL;
        clear_debug_log();
    }

    // The fleet takes slot kFleet on each call, so a test can have only one, and tests pass kFleet
    // to the loader without keeping the reference.
    COUNTER& fleet_at(int area, int transports)
    {
        COUNTER& f = place(s, kFleet, kFrance, kFleetClass, area, AREALOC_PORT, {{FACTOR_TRANSPORTS, transports}});
        f.naval_flag = 1;
        return f;
    }

    COUNTER& corps_at(int id, int nation, int area, std::initializer_list<std::pair<int, int>> factors)
    {
        COUNTER& u = place(s, id, nation, kCorpsClass, area, AREALOC_FIELD_FIRST, factors);
        u.land_flag = 1;
        u.movement = u.movement_points = 4;
        return u;
    }

    ScenarioBuilder s;
};

struct LoadCase {
    const char* what;
    int nation;       ///< the corps's nation
    int area;         ///< where the fleet and the corps stand
    int class_index;  ///< the corps's class
    int infantry_max;
    int infantry;
    int cavalry;
    bool locked;  ///< the corps may never be picked for a landing
    bool embarks;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.what; }

class AiLoadTransport : public AiEmbarkation, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AiLoadTransport, TakesAboardOnlyTheLandUnitsThatMaySailWithTheFleet)
{
    const LoadCase& c = GetParam();
    // The alliance makes the Prussian case meaningful: its corps is refused although it is a
    // friend of France, while Bavaria's is taken as a free state.
    relate(kFrance, kPrussia, RELATION_ALLIED);
    fleet_at(c.area, 10);
    COUNTER& u = place(s, 5, c.nation, c.class_index, c.area, AREALOC_FIELD_FIRST,
                       {{FACTOR_INFANTRY, c.infantry_max}, {FACTOR_CAVALRY, c.cavalry}});
    // The placement list gives one number per factor, so the current infantry is lowered
    // separately. With a maximum of 10 and 2 present, the corps stands at exactly a fifth of its
    // strength.
    u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = static_cast<std::int8_t>(c.infantry);
    u.land_flag = 1;
    u.no_embark = c.locked ? 1 : 0;

    const int embarked = ai_load_transport(kFleet);

    // The return value counts factors, not corps: the cavalry case that sails gives 0 + 3 = 3, and
    // a refused corps gives 0.
    EXPECT_EQ(embarked, c.embarks ? c.infantry + c.cavalry : 0);
    EXPECT_EQ(u.carrier, c.embarks ? kFleet : -1);
    EXPECT_EQ(u.area, c.embarks ? LOCATION_ABOARD : c.area);
}

// Neighbouring cases differ in as little as possible, to show which value decides. Of a maximum of
// 10 infantry, 1 stays and 2 sail, yet 1 of 4 sails. The same 3 cavalry sail from Munich but not
// from Brest or Dresden.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiLoadTransport,
    ::testing::Values(
        LoadCase{"a corps with a tenth of its infantry stays", kFrance, kBrest, kCorpsClass, 10, 1, 0, false, false},
        LoadCase{"a corps with a fifth of its infantry sails", kFrance, kBrest, kCorpsClass, 10, 2, 0, false, true},
        LoadCase{"a small corps sails with any infantry", kFrance, kBrest, kCorpsClass, 4, 1, 0, false, true},
        LoadCase{"cavalry sails from a minor open to France", kFrance, kMunich, kCorpsClass, 0, 0, 3, false, true},
        LoadCase{"cavalry stays in France itself", kFrance, kBrest, kCorpsClass, 0, 0, 3, false, false},
        LoadCase{"cavalry stays in Saxony in 1805", kFrance, kDresden, kCorpsClass, 0, 0, 3, false, false},
        LoadCase{"a corps of France's free state sails", kBavaria, kMunich, kCorpsClass, 4, 4, 0, false, true},
        LoadCase{"an ally's corps stays", kPrussia, kBrest, kCorpsClass, 4, 4, 0, false, false},
        LoadCase{"a locked corps stays", kFrance, kBrest, kCorpsClass, 4, 4, 0, true, false},
        LoadCase{"a garrison stays", kFrance, kBrest, kGarrisonClass, 4, 4, 0, false, false}));

// Corps 5 with 8 infantry exceeds the load of 6, and the search must go on past it to corps 6
// instead of stopping at the first refusal.
TEST_F(AiEmbarkation, AFleetTooSmallForOneCorpsStillTakesTheNextSmallerOne)
{
    fleet_at(kBrest, 3);  // carries a load of 6
    corps_at(5, kFrance, kBrest, {{FACTOR_INFANTRY, 8}});
    COUNTER& small = corps_at(6, kFrance, kBrest, {{FACTOR_INFANTRY, 2}, {FACTOR_CAVALRY, 2}});

    EXPECT_EQ(ai_load_transport(kFleet), 4);

    EXPECT_EQ(unit_info[5].area, kBrest);
    EXPECT_EQ(small.carrier, kFleet);
    // The whole log is compared, so the corps left behind must not leave a line of its own.
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"<AMPHIB LOAD UNIT>[6]Fr 6"});
}

TEST_F(AiEmbarkation, ACorpsSailsWithoutItsLeaderWhoGoesToTheForcePool)
{
    fleet_at(kBrest, 10);
    COUNTER& u = corps_at(5, kFrance, kBrest, {{FACTOR_INFANTRY, 6}});
    COUNTER& leader = place(s, 7, kFrance, kLeaderClass, kBrest, AREALOC_FIELD_FIRST);
    set_text(leader.name, "Fr Lannes");
    // The link has two ends: the corps holds the leader's id, and the leader holds a marker that
    // he commands. Both are set so that the loader meets a properly led corps.
    u.leader_link = leader.id;
    leader.leader_link = kLeaderLinkCommanding;

    EXPECT_EQ(ai_load_transport(kFleet), 6);

    EXPECT_EQ(u.leader_link, -1);
    EXPECT_EQ(leader.area, kPool);
    EXPECT_EQ(u.carrier, kFleet);
    expect_golden("ai/golden/embarkation_leader_unassigned.txt", debug_log_lines());
}

// Two ways of having no fleet are tried, an index of -1 and a slot in which this test placed
// nothing. The corps at Brest could otherwise sail, so the 0 comes from the missing fleet.
TEST_F(AiEmbarkation, NoFleetLoadsNothing)
{
    corps_at(5, kFrance, kBrest, {{FACTOR_INFANTRY, 6}});
    EXPECT_EQ(ai_load_transport(-1), 0);
    EXPECT_EQ(ai_load_transport(kFleet), 0) << "a free slot";
    EXPECT_EQ(unit_info[5].area, kBrest);
}

struct MeetingCase {
    const char* what;
    bool blockaded;   ///< a blockade closes Brest
    int enemy_box;    ///< a British corps in the field or garrison in the city of Brest; -1 none
    int result;
};

void PrintTo(const MeetingCase& c, std::ostream* os) { *os << c.what; }

class AiAmphibiousMeeting : public AiEmbarkation, public ::testing::WithParamInterface<MeetingCase> {};

TEST_P(AiAmphibiousMeeting, APortThatIsBlockadedOrHeldByTheEnemyCannotServe)
{
    const MeetingCase& c = GetParam();
    ainfo[kBrest].portblockade = c.blockaded ? 1 : 0;
    if (c.enemy_box != -1) {
        // The box also picks the class, so that an enemy in the city is a garrison and one in the
        // field is a corps.
        const int class_index = c.enemy_box == AREALOC_CITY_FIRST ? kGarrisonClass : kCorpsClass;
        place(s, 9, kBritain, class_index, kBrest, c.enemy_box, {{FACTOR_INFANTRY, 3}});
    }

    EXPECT_EQ(ai_amphibious_meeting(kFrance, kBrest, 10), c.result);
    EXPECT_TRUE(debug_log_lines().empty());
}

// The results keep two outcomes apart: -1 means the port itself is refused, while 0 means the port
// could serve but no corps was found to send.
INSTANTIATE_TEST_SUITE_P(Cases, AiAmphibiousMeeting,
                         ::testing::Values(MeetingCase{"blockaded, no enemy ashore", true, -1, -1},
                                           MeetingCase{"an enemy corps in the field", false, AREALOC_FIELD_FIRST, -1},
                                           MeetingCase{"an enemy in the city", false, AREALOC_CITY_FIRST, -1},
                                           MeetingCase{"open, and no corps to send", false, -1, 0}));

}  // namespace
}  // namespace ardensk
