// The missions of the computer's fleets on a small sea: French and Prussian
// squadrons at war in the Channel, a British one standing apart, each ship
// counted (light ships 1, heavy ships 2) in the strength at sea.
#include <gtest/gtest.h>

#include <string>

#include "ai/diplomacy/diplomacy_steps.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kChannel = 20;
constexpr int kStay = 0;
constexpr int kSortie = 3;

// France and Prussia are at war, while Britain is given no war with either. A British squadron
// therefore weighs on France's decision without being counted as its enemy.
class AiFleetMissions : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    }

    // Light ships count 1 each, so the number passed is also the strength. The squadron can move,
    // and its standing order starts at 9, neither stay nor sortie, so that a mission written by
    // the call can be told from one left alone.
    COUNTER& fleet(int id, int nation, int light, int transports = 0)
    {
        COUNTER& f = s.unit(id, "Squadron", nation, kFleetClass, kChannel, AREALOC_PORT);
        set_factor(f, FACTOR_LIGHT_SHIPS, 30, light);
        set_factor(f, FACTOR_TRANSPORTS, 9, transports);
        f.movement_points = 3;
        f.standing_orders = 9;
        return f;
    }
};

struct MissionCase {
    const char* name;
    int french;   // light ships of France's squadron
    int prussian;
    int british;  // 0: no British squadron
    int mission;
};

class AiFleetMissionCases : public AiFleetMissions, public ::testing::WithParamInterface<MissionCase> {};

// Against 8 Prussian ships the bar is 8 x 1.25 = 10, and it must be passed: 10 stays, 11 sorties.
TEST_P(AiFleetMissionCases, ASortieNeedsMoreThanAQuarterAboveTheEnemy)
{
    const MissionCase& c = GetParam();
    fleet(1, MAJOR_FRANCE, c.french);
    if (c.prussian > 0) fleet(2, MAJOR_PRUSSIA, c.prussian);
    if (c.british > 0) fleet(3, MAJOR_GREAT_BRITAIN, c.british);
    ai_set_fleet_missions(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].standing_orders, c.mission);
}

// With no enemy at sea 11 ships still stay, as there is nothing to sail against. Britain's 12 hold
// back a squadron that would otherwise go, its 10 do not.
INSTANTIATE_TEST_SUITE_P(Cases, AiFleetMissionCases,
                         ::testing::Values(MissionCase{"TenAgainstEightStays", 10, 8, 0, kStay},
                                           MissionCase{"ElevenAgainstEightSorties", 11, 8, 0, kSortie},
                                           MissionCase{"NoEnemyAtSeaStays", 11, 0, 0, kStay},
                                           MissionCase{"BritainStrongerAtSeaKeepsFranceHome", 11, 8, 12, kStay},
                                           MissionCase{"BritainWeakerLetsFranceSortie", 11, 8, 10, kSortie}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Eleven ships against 2 are far above the bar, so only the transports keep the first fleet in and
// only the spent movement leaves the other untouched.
TEST_F(AiFleetMissions, AFleetWithTransportsOrWithoutMovementIsNotSentOut)
{
    fleet(1, MAJOR_FRANCE, 11, 2);
    fleet(2, MAJOR_PRUSSIA, 2);
    fleet(4, MAJOR_FRANCE, 11).movement_points = 0;
    ai_set_fleet_missions(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].standing_orders, kStay);
    EXPECT_EQ(unit_info[4].standing_orders, 9) << "no movement left: its mission stands";
}

}  // namespace
}  // namespace ardensk
