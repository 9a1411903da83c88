// The land planner's goals against invaders and for its ports: an enemy
// garrison alone in an own area, a short preparation at the own capital,
// a free-state minor's attack, a port's need against a troop fleet near at
// sea (and none against one no route leads to), the fixed preparation need
// beside a port, and a minor's port city strong enough to be left alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ai/knowledge/land_plan.h"
#include "ai/land/invader_goal_steps.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/carrier_queries.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"
#include "support/log_line_search.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// France: Paris (capital) - Champagne, Paris - Normandy - Brest (port),
// Brest =port link= Biscay - Atlantic - Ocean, and an Open Sea no route
// leads to. Bavaria, France's free state, far to the south: Munich
// (capital) - Passau (port). London stands far to the east.
constexpr int kParis = 10;
constexpr int kChampagne = 11;
constexpr int kNormandy = 12;
constexpr int kBrest = 13;
constexpr int kLondon = 29;
constexpr int kBiscay = 43;
constexpr int kAtlantic = 44;
constexpr int kOcean = 45;
constexpr int kOpenSea = 58;
constexpr int kMunich = 201;
constexpr int kPassau = 202;

class AiInvaderGoals : public ContextTest {
protected:
    void SetUp() override
    {
        add_france_and_prussia(s);
        s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        empty_pool(MAJOR_FRANCE);
        city_area(kParis, "Paris", MAJOR_FRANCE, 1, 2);
        city_area(kChampagne, "Champagne", MAJOR_FRANCE, 1, 2);
        city_area(kNormandy, "Normandy", MAJOR_FRANCE, 1, 2);
        city_area(kBrest, "Brest", MAJOR_FRANCE, 1, 2);
        city_area(kLondon, "London", MAJOR_GREAT_BRITAIN, 2, 5);
        city_area(kMunich, "Munich", kBavaria, 3, 5);
        city_area(kPassau, "Passau", kBavaria, 3, 5);
        for (int port : {kBrest, kPassau}) ainfo[port].port = PORT_MEDIUM;
        for (auto [sea, name] : {std::pair{kBiscay, "Biscay"}, {kAtlantic, "Atlantic"}, {kOcean, "Ocean"},
                                 {kOpenSea, "Open Sea"}})
            s.sea_area(sea, name).weather_zone = WEATHER_ZONE_3;
        s.connect(kParis, kChampagne, BORDER_PLAIN).connect(kParis, kNormandy, BORDER_PLAIN);
        s.connect(kNormandy, kBrest, BORDER_PLAIN).connect(kMunich, kPassau, BORDER_PLAIN);
        s.connect(kBrest, kBiscay, BORDER_PORT_LINK).connect(kBiscay, kAtlantic, 0).connect(kAtlantic, kOcean, 0);
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        nation_info[MAJOR_PRUSSIA].capital_area = -1;
        nation_info[MAJOR_GREAT_BRITAIN].capital_area = kLondon;
        nation_info[kBavaria].capital_area = kMunich;
        nation_info[MAJOR_FRANCE].relation[kBavaria] = RELATION_FREE_STATE;
        nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        set_at_war(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN);
        set_at_war(kBavaria, MAJOR_PRUSSIA);
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_MED_AI;
        game_state.year = 1806;
        game_state.month = 5;
        plan.nation = MAJOR_FRANCE;
        plan.level_multiplier = 1.1f;
        plan.strategic_ratio = 1;
        plan.operational_ratio = 1;
        clear_debug_log();
    }

    void city_area(int area, const char* name, int owner, int province, int forage)
    {
        s.land_area(area, name, owner, province);
        give_city(area, 3).forage = static_cast<std::int8_t>(forage);
    }

    // Names lose their first three letters on display: "FR I" shows as "I
    // Corps".
    void corps(int unit, int nation, int area, int infantry)
    {
        std::snprintf(mobile_corps(s, unit, nation, area, infantry).name, sizeof(COUNTER::name), "FR I");
    }

    COUNTER& garrison(int unit, int nation, int area, int infantry)
    {
        COUNTER& u = s.unit(unit, "Garrison", nation, kGarrisonClass, area, AREALOC_CITY_FIRST);
        set_factor(u, FACTOR_INFANTRY, infantry, infantry);
        return u;
    }

    // A British fleet carrying a corps, in the sea area.
    void troop_fleet(int sea)
    {
        COUNTER& fleet = s.unit(60, "Fleet", MAJOR_GREAT_BRITAIN, kFleetClass, sea, AREALOC_PORT);
        set_factor(fleet, FACTOR_TRANSPORTS, 4, 4);
        corps(61, MAJOR_GREAT_BRITAIN, kLondon, 3);
        ASSERT_GE(load_unit(60, 61), 0);
    }

    // Brest blockaded with a French fleet in port and a French garrison.
    void blockaded_brest(int held)
    {
        ainfo[kBrest].portblockade = 1;
        mobile_fleet(s, 70, MAJOR_FRANCE, kBrest, 2);
        if (held > 0) garrison(71, MAJOR_FRANCE, kBrest, held);
    }

    // Passau blockaded with a Bavarian fleet in port and a Bavarian garrison.
    void blockaded_passau(int city)
    {
        ainfo[kPassau].portblockade = 1;
        mobile_fleet(s, 70, kBavaria, kPassau, 2);
        garrison(71, kBavaria, kPassau, city);
    }

    ScenarioBuilder s;
    AiLandPlan plan;
};

// An enemy garrison of 4 holds out in Champagne's city: 4 is the base, and
// trunc(4 x 1.1f) = 4 are needed; the French corps of 8 in Paris goes.
TEST_F(AiInvaderGoals, AnOwnAreaWithOnlyAnEnemyCityIsAttackedWithTheCityAsBase)
{
    garrison(1, MAJOR_PRUSSIA, kChampagne, 4);
    corps(2, MAJOR_FRANCE, kParis, 8);
    ai_attack_invaders(plan);
    expect_golden("ai/golden/invader_goal_enemy_city.txt", debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kChampagne], 1);
    EXPECT_EQ(ainfo[kChampagne].battle_pending, 1);
}

TEST_F(AiInvaderGoals, NoAttackOnInvadersRunsWhileTheOperationalRatioIsZero)
{
    garrison(1, MAJOR_PRUSSIA, kChampagne, 4);
    plan.operational_ratio = 0;
    ai_attack_invaders(plan);
    EXPECT_TRUE(debug_log_lines().empty());
}

// A Prussian corps of 6 in Normandy and no French corps anywhere: Paris,
// the capital beside it, is prepared, and stays so though nothing came.
TEST_F(AiInvaderGoals, AShortPreparationAtTheOwnCapitalStaysInForce)
{
    corps(1, MAJOR_PRUSSIA, kNormandy, 6);
    ai_attack_invaders(plan);
    expect_golden("ai/golden/invader_goal_capital_prep.txt", debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kNormandy], 0);
    EXPECT_EQ(plan.committed_areas[kParis], 1);
}

// A Prussian corps of 5 in Bavarian Passau: Bavaria, France's free state,
// attacks with its own corps and has none; no preparation area is tried.
TEST_F(AiInvaderGoals, AControlledMinorAttacksItsInvadersWithItsOwnCorps)
{
    corps(1, MAJOR_PRUSSIA, kPassau, 5);
    ai_attack_minor_invaders(plan);
    expect_golden("ai/golden/invader_goal_minor.txt", debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kPassau], 0);
}

TEST_F(AiInvaderGoals, ANavalRouteOfFourNearsTheTroopFleetAndNoRouteDoesNot)
{
    EXPECT_TRUE(ai_troop_fleet_near(MAJOR_FRANCE, kBrest, kOcean));
    EXPECT_FALSE(ai_troop_fleet_near(MAJOR_FRANCE, kBrest, kOpenSea)) << "the search's -1 is no route";
    EXPECT_FALSE(ai_troop_fleet_near(MAJOR_FRANCE, kBrest, -1));
}

struct TroopFleetCase {
    const char* name;
    int held;      ///< French factors in Brest
    int sea;       ///< where the British troop fleet lies
    int needed;    ///< what Brest asks for; 0 nothing
};

class AiPortTroopFleet : public AiInvaderGoals, public ::testing::WithParamInterface<TroopFleetCase> {};

// trunc((10 - 4) x 1.1f) = 6 against a troop fleet three sea steps off.
TEST_P(AiPortTroopFleet, ABlockadedPortIsBroughtToTenAgainstATroopFleetNear)
{
    const TroopFleetCase& c = GetParam();
    blockaded_brest(c.held);
    troop_fleet(c.sea);
    ai_defend_own_ports(plan);
    const std::string line = "4C. Moving To Defend Port At: Brest (" + std::to_string(c.needed) + " Factors Needed";
    EXPECT_EQ(debug_logged_line_starting(line), c.needed > 0) << line;
    if (c.needed == 0) {
        EXPECT_TRUE(debug_log_lines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AiPortTroopFleet,
                         ::testing::Values(TroopFleetCase{"FourHeldThreeStepsOff", 4, kOcean, 6},
                                           TroopFleetCase{"TenHeldNeedNoMore", 10, kOcean, 0},
                                           TroopFleetCase{"NoRouteToTheFleet", 4, kOpenSea, 0}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

struct PortPrepCase {
    const char* name;
    int held;          ///< the French garrison in Brest
    int corps_area;    ///< where a French corps of 4 stands; -1 none
    const char* golden;
    int normandy;      ///< committed_areas of Normandy afterwards
};

class AiPortPreparation : public AiInvaderGoals, public ::testing::WithParamInterface<PortPrepCase> {};

// Brest, blockaded and 4 short of 10 against the troop fleet, needs 6; the
// area beside it is always asked for 4, and what stands there is logged
// under "4B.".
TEST_P(AiPortPreparation, APortThatFallsShortPreparesTheAreaBesideItWithFour)
{
    const PortPrepCase& c = GetParam();
    blockaded_brest(c.held);
    troop_fleet(kOcean);
    if (c.corps_area != -1) corps(1, MAJOR_FRANCE, c.corps_area, 4);
    ai_defend_own_ports(plan);
    expect_golden(c.golden, debug_log_lines());
    EXPECT_EQ(plan.committed_areas[kBrest], 1);
    EXPECT_EQ(plan.committed_areas[kNormandy], c.normandy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiPortPreparation,
    ::testing::Values(
        PortPrepCase{"NobodyComes", 4, -1, "ai/golden/port_goal_prep_short.txt", 0},
        // Not enough for Brest's 6, enough for Normandy's 4.
        PortPrepCase{"FourFromParis", 4, kParis, "ai/golden/port_goal_prep_four.txt", 1},
        // The corps in Brest puts a factor into a new garrison first.
        PortPrepCase{"FourInTheGarrisonlessPort", 0, kBrest, "ai/golden/port_goal_garrison.txt", 0}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

struct MinorPortCase {
    const char* name;
    int city;       ///< factors in Passau's city box
    bool defended;
};

class AiMinorPort : public AiInvaderGoals, public ::testing::WithParamInterface<MinorPortCase> {};

// Passau blockaded, a Bavarian fleet in port, 6 British factors in its
// field.
TEST_P(AiMinorPort, AMinorsPortCityStrongerThanTheThreatIsLeftAlone)
{
    const MinorPortCase& c = GetParam();
    blockaded_passau(c.city);
    corps(72, MAJOR_GREAT_BRITAIN, kPassau, 6);
    ai_defend_minor_ports(plan);
    EXPECT_EQ(debug_logged_line_starting("4D. Moving To Defend Minor Port At: Passau (6 Factors Needed"), c.defended);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiMinorPort,
                         ::testing::Values(MinorPortCase{"EightAgainstSix", 8, false},
                                           MinorPortCase{"SixAgainstSix", 6, true},
                                           MinorPortCase{"FiveAgainstSix", 5, true}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// A weak Passau (2 factors) asks for 1; nothing comes, and Munich beside it
// is prepared for Bavaria.
TEST_F(AiInvaderGoals, AWeakMinorPortPreparesTheAreaBesideItForItsOwner)
{
    blockaded_passau(2);
    ai_defend_minor_ports(plan);
    expect_golden("ai/golden/port_goal_minor_prep.txt", debug_log_lines());
}

}  // namespace
}  // namespace ardensk
