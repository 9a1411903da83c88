// The computer's supply fleets: a fleet with a depot aboard stays beside
// the French corps in Prussia, sails to a coast beside them or unloads its
// depot, and a free fleet brings a depot from the pool; in a Channel and a
// Baltic beside Pomerania (Prussia's capital), Danzig and Munich.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ai/naval/supply_fleets.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "rules/areas/area_placement.h"
#include "support/case_print.h"
#include "support/golden_text.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kPomerania = 12;  ///< Prussia's capital
constexpr int kDanzig = 13;
constexpr int kMunich = 14;     ///< Bavaria's capital, a port
constexpr int kChannel = 20;
constexpr int kBaltic = 16;     ///< three grid cells (360 pixels) from Danzig
constexpr int kFarBaltic = 19;  ///< six cells (720 pixels) from Danzig
constexpr int kPool = -5;

class AiSupplyFleets : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        s.land_area(kPomerania, "Pomerania", MAJOR_PRUSSIA, 4);
        s.land_area(kDanzig, "Danzig", MAJOR_PRUSSIA, 4);
        s.land_area(kMunich, "Munich", kBavaria, 5).port = PORT_SMALL;
        s.sea_area(kBaltic, "Baltic");
        s.sea_area(kFarBaltic, "Far Baltic");
        nation_info[MAJOR_PRUSSIA].capital_area = kPomerania;
        nation_info[kBavaria].capital_area = kMunich;
        game_state.year = 1806;
        game_state.month = 4;
        clear_debug_log();
    }
    COUNTER& corps(int id, int area)
    {
        COUNTER& u = s.unit(id, "Fr Corps", MAJOR_FRANCE, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(u, FACTOR_INFANTRY, 4, 4);
        u.movement = u.movement_points = 3;
        return u;
    }
    COUNTER& fleet(int id, const char* name, int area, int type, int ships)
    {
        COUNTER& u = s.unit(id, name, MAJOR_FRANCE, kFleetClass, area, AREALOC_PORT);
        set_factor(u, type, ships, ships);
        u.naval_flag = 1;
        u.movement = u.movement_points = 6;
        return u;
    }
    void depot_aboard(int depot, int carrier)
    {
        s.unit_off_map(depot, "Fr Depot", MAJOR_FRANCE, kDepotClass, kPool);
        ASSERT_EQ(add_to_area(depot, -2, carrier), -1);
    }
    static void play(bool stronger)
    {
        AiNavalPlan plan;
        plan.nation = MAJOR_FRANCE;
        plan.enemy_strength = stronger ? 0 : 1;
        ai_play_supply_fleets(plan);
    }
    ScenarioBuilder s;
};

// A supply fleet beside the corps across the coast stays with the warships
// in its sea; the light squadron is free to go.
TEST_F(AiSupplyFleets, ASupplyFleetBesideAnUnsuppliedCorpsStaysWithTheWarshipsThere)
{
    s.connect(kChannel, kPomerania, BORDER_COASTAL);
    corps(1, kPomerania);
    fleet(5, "FR Supply", kChannel, FACTOR_HEAVY_SHIPS, 2);
    depot_aboard(6, 5);
    fleet(7, "FR Ships", kChannel, FACTOR_HEAVY_SHIPS, 1);
    fleet(8, "FR Frigates", kChannel, FACTOR_LIGHT_SHIPS, 2);
    play(true);
    for (int unit : {5, 7}) {
        EXPECT_EQ(unit_info[unit].movement_points, 0) << unit;
        EXPECT_EQ(unit_info[unit].intercept_mode, kChannel) << unit;
    }
    EXPECT_EQ(unit_info[8].movement_points, 6);
    EXPECT_EQ(unit_info[8].intercept_mode, -1);
    EXPECT_EQ(unit_info[6].carrier, 5) << "nothing is unloaded while a corps is served";
    EXPECT_TRUE(debug_log_lines().empty());
}

struct SailCase {
    const char* what;
    bool stronger;
    int from;
    const char* golden;  ///< nullptr: the fleet stays where it is
};

void PrintTo(const SailCase& c, std::ostream* os) { *os << c.what; }

class AiSupplyFleetSailing : public AiSupplyFleets, public ::testing::WithParamInterface<SailCase> {};

// The fleet sails with its escort to the Channel beside the corps at
// Danzig; the stronger navy's supply fleets keep closer to their corps.
TEST_P(AiSupplyFleetSailing, ASupplyFleetSailsToTheFreeSeaBesideAnUnsuppliedCorps)
{
    const SailCase& c = GetParam();
    s.connect(kDanzig, kChannel, BORDER_COASTAL).connect(c.from, kChannel, BORDER_PLAIN);
    corps(1, kDanzig);
    fleet(5, "FR Supply", c.from, FACTOR_HEAVY_SHIPS, 2);
    depot_aboard(6, 5);
    fleet(7, "FR Ships", c.from, FACTOR_HEAVY_SHIPS, 1);
    play(c.stronger);
    const int area = c.golden != nullptr ? kChannel : c.from;
    for (int unit : {5, 7}) {
        EXPECT_EQ(unit_info[unit].area, area) << unit;
        EXPECT_EQ(unit_info[unit].intercept_mode, c.golden != nullptr ? kChannel : -1) << unit;
    }
    if (c.golden == nullptr) return;
    EXPECT_EQ(unit_info[6].carrier, 5);
    expect_golden(c.golden, debug_log_lines());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, AiSupplyFleetSailing,
    ::testing::Values(SailCase{"weaker", false, kBaltic, "ai/golden/supply_fleet_sails_weaker.txt"},
                      SailCase{"stronger", true, kBaltic, "ai/golden/supply_fleet_sails_stronger.txt"},
                      SailCase{"weaker, 720 pixels away", false, kFarBaltic, "ai/golden/supply_fleet_sails_far.txt"},
                      SailCase{"stronger, 720 pixels away", true, kFarBaltic, nullptr}));

struct UnloadCase {
    const char* what;
    bool stronger;
    int fleet_area;
    const char* golden;
};

void PrintTo(const UnloadCase& c, std::ostream* os) { *os << c.what; }

class AiSupplyFleetUnloading : public AiSupplyFleets, public ::testing::WithParamInterface<UnloadCase> {};

// France holds Bavaria conquered and its corps stands at Munich, the first
// neighbour of the Channel: nobody needs the depot.
TEST_P(AiSupplyFleetUnloading, ASupplyFleetThatServesNobodyUnloadsItsDepotIntoThePool)
{
    const UnloadCase& c = GetParam();
    nation_info[MAJOR_FRANCE].relation[kBavaria] = RELATION_CONQUERED;
    s.connect(kChannel, kMunich, BORDER_PORT_LINK);
    corps(1, kMunich);
    fleet(5, "FR Supply", kChannel, FACTOR_HEAVY_SHIPS, 2);
    depot_aboard(6, 5);
    play(c.stronger);
    EXPECT_EQ(unit_info[6].area, kPool);
    EXPECT_EQ(unit_info[5].area, c.fleet_area);
    expect_golden(c.golden, debug_log_lines());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, AiSupplyFleetUnloading,
    ::testing::Values(UnloadCase{"weaker: into the conquered capital's port", false, kMunich,
                                 "ai/golden/supply_fleet_unloads_weaker.txt"},
                      UnloadCase{"stronger: where it lies", true, kChannel,
                                 "ai/golden/supply_fleet_unloads_stronger.txt"}));

struct PoolCase {
    const char* what;
    bool depot_in_pool;
    bool stronger;
};

void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.what; }

class AiSupplyFromThePool : public AiSupplyFleets, public ::testing::WithParamInterface<PoolCase> {};

// A free warship fleet in the Baltic can reach the Channel beside the
// French corps in Pomerania, Prussia's capital.
TEST_P(AiSupplyFromThePool, AFreeFleetBringsAPoolDepotToACorpsInEnemyLandOnlyWhileThePoolHasOne)
{
    const PoolCase& c = GetParam();
    s.connect(kPomerania, kChannel, BORDER_COASTAL).connect(kBaltic, kChannel, BORDER_PLAIN);
    corps(1, kPomerania);
    fleet(5, "FR Ships", kBaltic, FACTOR_HEAVY_SHIPS, 2);
    if (c.depot_in_pool) s.unit_off_map(6, "Fr Depot", MAJOR_FRANCE, kDepotClass, kPool);
    play(c.stronger);
    EXPECT_EQ(unit_info[5].area, c.depot_in_pool ? kChannel : kBaltic);
    EXPECT_EQ(unit_info[5].intercept_mode, c.depot_in_pool ? kChannel : -1);
    if (c.depot_in_pool) {
        EXPECT_EQ(unit_info[6].carrier, 5);
    }
    const std::vector<std::string> sailed{"Moving Supply Fleet Ships Flt To Channel"};
    EXPECT_EQ(debug_log_lines(), c.depot_in_pool ? sailed : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, AiSupplyFromThePool,
                         ::testing::Values(PoolCase{"weaker, a depot in the pool", true, false},
                                           PoolCase{"weaker, none", false, false},
                                           PoolCase{"stronger, a depot in the pool", true, true},
                                           PoolCase{"stronger, none", false, true}));

}  // namespace
}  // namespace ardensk
