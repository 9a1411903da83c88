// The land factors of a nation's corps that can still come to an area this
// turn: corps with all their movement whose land route it pays for, not
// those facing an enemy, nor those already there.
#include <gtest/gtest.h>

#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/areas/ai_corps_reach.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

struct ReachCase {
    const char* name;
    int movement;         ///< the corps' allowance; the step from Lorraine to Paris costs 1
    int movement_points;  ///< what it has left
    bool enemy_faces_it;  ///< a British corps stands in the opposing field box
    int counted;          ///< the factors counted toward Paris
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class CorpsReach : public ContextTest, public ::testing::WithParamInterface<ReachCase> {
protected:
    void SetUp() override { build_held_in_summer(s); }
    ScenarioBuilder s;
};

TEST_P(CorpsReach, ACorpsCountsWhenItsFullMovementPaysForTheRoute)
{
    const ReachCase& c = GetParam();
    COUNTER& u =
        place(s, 1, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}, {FACTOR_CAVALRY, 2}});
    u.movement = static_cast<std::int8_t>(c.movement);
    u.movement_points = static_cast<std::int8_t>(c.movement_points);
    if (c.enemy_faces_it) place(s, 2, kBritain, kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 1}});

    EXPECT_EQ(ai_send_corps_to_area(kFrance, kParis, -1, 1), c.counted);
    EXPECT_EQ(u.area, kLorraine) << "counting moves nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, CorpsReach,
                         ::testing::Values(ReachCase{"ExactlyItsPoints", 1, 1, false, 5},
                                           ReachCase{"OnePointShort", 0, 0, false, 0},
                                           ReachCase{"AlreadyMovedThisTurn", 2, 1, false, 0},
                                           ReachCase{"FacingAnEnemy", 1, 1, true, 0}));

class CorpsReachOfTheNation : public ContextTest {
protected:
    void SetUp() override { build_held_in_summer(s); }
    ScenarioBuilder s;
};

TEST_F(CorpsReachOfTheNation, CorpsOfItsFreeStatesCountButNotThoseAlreadyThereNorOthers)
{
    place(s, 1, kBavaria, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    place(s, 2, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 7}});
    place(s, 3, kPrussia, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 4}});
    place(s, 4, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 4}});

    EXPECT_EQ(ai_send_corps_to_area(kFrance, kParis, -1, 1), 2);
    EXPECT_EQ(ai_send_corps_to_area(kFrance, -1, -1, 1), 0);
    EXPECT_EQ(ai_send_corps_to_area(-1, kParis, -1, 1), 0);
}

}  // namespace
}  // namespace ardensk
