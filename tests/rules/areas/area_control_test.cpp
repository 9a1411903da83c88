// Who holds an area and its city after the units there have moved: the sea,
// a neutral minor, a free state occupied by its protector, an occupied
// capital whose fall was under way and a besieged city.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/areas/box_queries.h"
#include "model/store/store.h"
#include "rules/areas/area_control.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class AreaControl : public ContextTest {
protected:
    void SetUp() override { build(s); }
    ScenarioBuilder s;
};

TEST_F(AreaControl, HolderOfEachKindOfArea)
{
    struct Case {
        const char* what;
        int area;
        int result;
        int city_holder;
        int controller;
    };
    // France is Bavaria's protector, so its corps in Munich must not make the area French. The
    // British corps in Paris is there for the last case.
    place(s, 30, kFrance, kCorpsClass, kMunich, 0, {{FACTOR_INFANTRY, 4}});
    place(s, 31, kBritain, kCorpsClass, kParis, 2, {{FACTOR_INFANTRY, 4}});
    // Put on the way to falling, so the check after the loop can show that the Paris case sets it
    // back to normal.
    nation_info[kFrance].status = NATION_STATUS_CAPITAL_FALLING_1;
    const Case cases[] = {
        {"a sea area has no holder", kChannel, -1, -1, -1},
        {"a neutral minor keeps its controller", kDresden, kSaxony, -1, kSaxony},
        {"a free state occupied by its protector stays the free state's", kMunich, kBavaria, kBavaria, kBavaria},
        {"an enemy alone in a capital takes the city", kParis, kBritain, kBritain, kFrance},
    };
    // The cases run one after another on the same map, without a rebuild. The snapshot is taken
    // anew before each call, so a change that lacks its mark is charged to the right case.
    for (const Case& c : cases) {
        const ContextSnapshot snapshot;
        // The returned nation need not be the controller: for Paris the call returns Britain and
        // gives it the city, while controller stays France.
        EXPECT_EQ(resolve_area_control(c.area), c.result) << c.what;
        EXPECT_EQ(ainfo[c.area].city_controller, c.city_holder) << c.what;
        EXPECT_EQ(ainfo[c.area].controller, c.controller) << c.what;
        EXPECT_STREQ(message_buffer, "") << c.what;
        EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{}) << c.what;
    }
    EXPECT_EQ(nation_info[kFrance].status, NATION_STATUS_NORMAL) << "the falling capital's count starts again";
}

TEST_F(AreaControl, BesiegedCityStaysWithItsDefenders)
{
    relate(kFrance, kPrussia, RELATION_WAR);
    place(s, 30, kPrussia, kGarrisonClass, kBerlin, 1, {{FACTOR_INFANTRY, 3}});
    place(s, 31, kFrance, kCorpsClass, kBerlin, 3, {{FACTOR_INFANTRY, 6}});
    // With units of both sides present nobody holds Berlin uncontested, and the 6 French factors
    // against 3 Prussian ones do not change the holder during the siege.
    ainfo[kBerlin].siege = 1;
    EXPECT_EQ(uncontested_occupier(kBerlin), -1);
    EXPECT_EQ(resolve_area_control(kBerlin), kPrussia);
    EXPECT_EQ(ainfo[kBerlin].city_controller, kPrussia);
}

TEST_F(AreaControl, OccupierAndBoxMajority)
{
    // Britain has three units in box 2 to France's one, but a leader and a depot add nothing, so
    // the tally is even and goes to France, the lower nation number. The Prussian corps in box 0
    // is not part of that tally.
    place(s, 30, kPrussia, kCorpsClass, kBerlin, 0, {{FACTOR_INFANTRY, 3}});
    place(s, 31, kFrance, kCorpsClass, kBerlin, 2, {{FACTOR_INFANTRY, 3}});
    place(s, 32, kBritain, kCorpsClass, kBerlin, 2, {{FACTOR_INFANTRY, 3}});
    place(s, 33, kBritain, kLeaderClass, kBerlin, 2);
    place(s, 34, kBritain, kDepotClass, kBerlin, 2);
    struct Case {
        const char* what;
        int result;
        int expected;
    };
    const Case cases[] = {
        {"equal tallies: the lower nation; leaders and depots not counted", box_majority_nation(kBerlin, 2),
         kFrance},
        {"an empty box", box_majority_nation(kBerlin, 1), -1},
        {"a box outside the area", box_majority_nation(kBerlin, AREALOC_BOX_COUNT), -1},
        {"the home nation alone holds its area", uncontested_occupier(kBerlin), kPrussia},
        {"an area outside the map", uncontested_occupier(-1), -1},
        {"an empty area", uncontested_occupier(kLorraine), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

}  // namespace
}  // namespace ardensk
