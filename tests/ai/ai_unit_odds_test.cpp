// The odds a French corps faces in Paris (10) with 43 Prussian factors two
// areas away (12, within reach), by France's seat level and the year; and
// the units that have no odds at all.
#include <gtest/gtest.h>

#include "ai/knowledge/unit_odds.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kParis = 10;
constexpr int kRhine = 12;

// One French corps of 20 factors faces one Prussian corps of 43. The numbers are close to a whole
// ratio of 2, so a small bonus for the seat level is enough to change the odds.
class AiUnitOdds : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        s.land_area(kRhine, "Rhine", MAJOR_PRUSSIA, 4);
        set_factor(s.unit(1, "Fr I Corps", MAJOR_FRANCE, kCorpsClass, kParis, AREALOC_FIELD_FIRST), FACTOR_INFANTRY,
                   20, 20);
        set_factor(s.unit(2, "Pr I Corps", MAJOR_PRUSSIA, kCorpsClass, kRhine, AREALOC_FIELD_FIRST), FACTOR_INFANTRY,
                   43, 43);
        game_state.year = 1812;
    }
};

struct LevelCase {
    int seat_type;
    int year;
    int odds;
    const char* what;
};

class AiUnitOddsByLevel : public AiUnitOdds, public ::testing::WithParamInterface<LevelCase> {};

// Both the seat type and the year are set here, replacing the 1812 from SetUp, because the level
// counts only before 1813.
TEST_P(AiUnitOddsByLevel, FrancesStrengthGrowsWithItsSeatLevelBefore1813)
{
    player_info[MAJOR_FRANCE].type = static_cast<std::int8_t>(GetParam().seat_type);
    game_state.year = GetParam().year;
    EXPECT_EQ(ai_unit_odds(MAJOR_FRANCE, 1), GetParam().odds) << GetParam().what;
}

// The odds are a whole-number quotient. At a French strength of 21, 43 / 21 gives 2, but at 22
// twice the strength is 44, more than 43, and the result drops to 1. Easy and human seats stay
// below that step, medium and hard pass it.
INSTANTIATE_TEST_SUITE_P(Levels, AiUnitOddsByLevel,
                         ::testing::Values(LevelCase{3, 1812, 1, "hard: 20 x 1.15 gives 22, 43 / 22"},
                                           LevelCase{2, 1812, 1, "medium: 20 x 1.1 gives 22"},
                                           LevelCase{1, 1812, 2, "easy: 20 x 1.05 gives 21, 43 / 21"},
                                           LevelCase{0, 1812, 2, "a human seat as easy"},
                                           LevelCase{3, 1813, 2, "from 1813 no level: 43 / 20"}));

TEST_F(AiUnitOdds, OnlyCorpsAndDepotsOnTheMapHaveOdds)
{
    s.unit(3, "Fr Depot", MAJOR_FRANCE, kDepotClass, kParis, AREALOC_FIELD_FIRST);
    s.unit(4, "Fr Fleet", MAJOR_FRANCE, kFleetClass, 20, AREALOC_PORT);
    s.unit(5, "Fr Garrison", MAJOR_FRANCE, kGarrisonClass, kParis, AREALOC_CITY_FIRST);
    s.unit(6, "Fr Leader", MAJOR_FRANCE, kLeaderClass, kParis, AREALOC_FIELD_FIRST);
    s.unit_off_map(7, "Fr II Corps", MAJOR_FRANCE, kCorpsClass, LOCATION_FORCE_POOL);
    player_info[MAJOR_FRANCE].type = 1;
    // The depot is given no factors here, yet it gets the odds of the corps beside it: 20 raised
    // to 21 at the easy level, and 43 / 21 = 2.
    EXPECT_EQ(ai_unit_odds(MAJOR_FRANCE, 3), 2);
    // In order these are a fleet, a garrison, a leader and a corps in the force pool. The value -1
    // means no odds, so a caller must test for it before comparing.
    for (int unit : {4, 5, 6, 7}) EXPECT_EQ(ai_unit_odds(MAJOR_FRANCE, unit), -1) << unit;
    EXPECT_EQ(ai_unit_odds(MAJOR_PRUSSIA, 1), -1) << "another nation's corps";
}

}  // namespace
}  // namespace ardensk
