// The computer's fleet bases and its redeployments to them: France's two
// northern ports, Britain's London and Portsmouth, a minor's fixed base,
// a base lost to enemy troops, and the transports London is short of.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "ai/naval/fleet_bases.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "support/case_print.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// These tests cover how a nation's fleet base is chosen, how many transports London asks for, and
// when a transport is held at its base. The fixture builds six small ports with cities and puts
// France, Britain and Bavaria at war with Prussia, whose corps then serve as the enemy. Each case
// changes only the ports, pools or units it needs and makes one kind of call. The first two calls
// are judged by their return value, the redeployment by the orders left on the fleet.
constexpr int kBrest = 117;
constexpr int kBoulogne = 93;
constexpr int kLondon = 122;
constexpr int kPortsmouth = 120;
constexpr int kMunich = 513;    ///< the fixed base of nation 40
constexpr int kLisbon = 77;     ///< the fixed base of nation 7
constexpr int kPortugal = 7;

class AiFleetBases : public ContextTest {
protected:
    void SetUp() override
    {
        for (int major = 0; major < kMajorPowerCount; ++major)
            s.nation(major, kMajorPowerNames[major], NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        s.nation(kPortugal, "Portugal", NATION_KIND_MINOR);
        s.nation(8, "Minor", NATION_KIND_MINOR);
        add_french_classes(s);
        port(kBrest, "Brest", MAJOR_FRANCE);
        port(kBoulogne, "Boulogne", MAJOR_FRANCE);
        port(kLondon, "London", MAJOR_GREAT_BRITAIN);
        port(kPortsmouth, "Portsmouth", MAJOR_GREAT_BRITAIN);
        port(kMunich, "Munich", kBavaria);
        port(kLisbon, "Lisbon", kPortugal);
        game_state.turn = 2;
        game_state.year = 1806;
        game_state.month = 4;
        // Without these wars the Prussian corps placed by the base cases would not count as enemy
        // troops.
        for (int nation : {int{MAJOR_FRANCE}, int{MAJOR_GREAT_BRITAIN}, kBavaria}) set_at_war(nation, MAJOR_PRUSSIA);
        clear_debug_log();
    }
    // The province number is the area number's remainder by 100, so Brest, 117, lies in province
    // 17 and Munich, 513, in province 13. The six ports get six different provinces, which a new
    // port should respect.
    void port(int area, const char* name, int owner)
    {
        s.land_area(area, name, owner, area % 100).port = PORT_SMALL;
        give_city(area, 2);
    }
    // Two heavy ships go into the first pool entry, replacing whatever it held. Their turn, 1,
    // lies before the game turn of 2 set up by the fixture.
    static void ships_in(int area)
    {
        AINFO& a = ainfo[area];
        a.pool_type[0] = FACTOR_HEAVY_SHIPS;
        a.pool_qty[0] = 2;
        a.pool_turn[0] = 1;
    }
    // The box is left to the caller, so the same kind of corps can stand in the field or inside
    // the city.
    COUNTER& prussian_corps(int id, int area, int box)
    {
        COUNTER& u = s.unit(id, "PR Corps", MAJOR_PRUSSIA, kCorpsClass, area, box);
        set_factor(u, FACTOR_INFANTRY, 3, 3);
        return u;
    }
    COUNTER& corps(int id, int nation, int area, int infantry) { return mobile_corps(s, id, nation, area, infantry); }
    COUNTER& fleet(int id, int nation, int area, int heavy) { return mobile_fleet(s, id, nation, area, heavy); }
    ScenarioBuilder s;
};

struct BaseCase {
    const char* what;
    int nation;
    std::vector<int> ships;      ///< ports with ships in their pools
    std::vector<int> blockaded;  ///< ports blockaded
    // This and the two fields below hold an area number, with -1 for no such port, so a case can
    // leave the condition out.
    int foreign = -1;            ///< a port another nation controls
    int enemy_field = -1;        ///< a port with enemy corps in the field
    int enemy_city = -1;         ///< a port with enemy troops in the city
    int base;
};

void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.what; }

class AiFleetBaseTable : public AiFleetBases, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(AiFleetBaseTable, TheBaseIsTheTablesPortUnlessTheEnemyStandsThere)
{
    const BaseCase& c = GetParam();
    for (int area : c.ships) ships_in(area);
    for (int area : c.blockaded) ainfo[area].portblockade = 1;
    // Only the controller changes. The ships stay in the port's pool, so the case shows that
    // losing control is enough to rule the port out.
    if (c.foreign != -1) ainfo[c.foreign].controller = MAJOR_SPAIN;
    if (c.enemy_field != -1) prussian_corps(30, c.enemy_field, AREALOC_FIELD_FIRST);
    if (c.enemy_city != -1) prussian_corps(31, c.enemy_city, AREALOC_CITY_FIRST);
    EXPECT_EQ(ai_fleet_base(c.nation), c.base);
}

// For France, Boulogne comes first even when only Brest has ships, and Brest is used when Boulogne
// is blockaded or in foreign hands. Enemy troops at the chosen port give -1 with no second choice.
// Bavaria's base needs no ships and survives both a blockade and foreign control, but not enemies
// in its city.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiFleetBaseTable,
    ::testing::Values(
        BaseCase{"France takes Boulogne while Brest is usable", MAJOR_FRANCE, {kBrest}, {}, -1, -1, -1, kBoulogne},
        BaseCase{"France takes Boulogne for its own ships", MAJOR_FRANCE, {kBoulogne}, {}, -1, -1, -1, kBoulogne},
        BaseCase{"France keeps Brest while Boulogne is blockaded", MAJOR_FRANCE, {kBrest, kBoulogne}, {kBoulogne},
                 -1, -1, -1, kBrest},
        BaseCase{"France keeps Brest when Spain holds Boulogne", MAJOR_FRANCE, {kBrest, kBoulogne}, {}, kBoulogne,
                 -1, -1, kBrest},
        BaseCase{"France has none without ships", MAJOR_FRANCE, {}, {}, -1, -1, -1, -1},
        BaseCase{"France has none while Prussians stand at Boulogne", MAJOR_FRANCE, {kBrest}, {}, -1, kBoulogne,
                 -1, -1},
        BaseCase{"Britain takes London", MAJOR_GREAT_BRITAIN, {kLondon, kPortsmouth}, {}, -1, -1, -1, kLondon},
        BaseCase{"Britain takes Portsmouth while London is blockaded", MAJOR_GREAT_BRITAIN, {kLondon, kPortsmouth},
                 {kLondon}, -1, -1, -1, kPortsmouth},
        BaseCase{"Prussia has none", MAJOR_PRUSSIA, {}, {}, -1, -1, -1, -1},
        BaseCase{"a minor off the table has none", 8, {}, {}, -1, -1, -1, -1},
        BaseCase{"a minor's base is fixed", kBavaria, {}, {kMunich}, kMunich, -1, -1, kMunich},
        BaseCase{"a minor's base with enemies in its city is none", kBavaria, {}, {}, -1, -1, kMunich, -1}));

struct LondonCase {
    const char* what;
    int strategy;
    int year;
    int heavy;  ///< of the transport fleet at London
    // The transports asked for, or 0 when Britain needs none.
    int need;
};

void PrintTo(const LondonCase& c, std::ostream* os) { *os << c.what; }

class AiLondonTransports : public AiFleetBases, public ::testing::WithParamInterface<LondonCase> {};

// Nine infantry and militia factors at London ask for four (nine halved).
TEST_P(AiLondonTransports, BritainAsksForHalfItsTroopsAtLondonWhileItsTransportIsSmaller)
{
    const LondonCase& c = GetParam();
    game_state.year = c.year;
    ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy = c.strategy;
    corps(10, MAJOR_GREAT_BRITAIN, kLondon, 5);
    // This corps starts without infantry so that its 4 militia are its whole strength. Together
    // with the 5 infantry of the other corps they make 9, which shows that both kinds are counted.
    COUNTER& militia = corps(11, MAJOR_GREAT_BRITAIN, kLondon, 0);
    set_factor(militia, FACTOR_MILITIA, 4, 4);
    // The heavy ships are compared with the 4 wanted. With 3 the answer is the full 4, not the 1
    // that is lacking, and with 4 it is 0.
    fleet(12, MAJOR_GREAT_BRITAIN, kLondon, c.heavy);
    EXPECT_EQ(ai_london_transport_need(MAJOR_GREAT_BRITAIN), c.need);
    // France gets 0 on the same board in each case, so the request belongs to Britain alone.
    EXPECT_EQ(ai_london_transport_need(MAJOR_FRANCE), 0);
}

// Strategy 4 asks for transports in 1806. Strategy 2 does not in 1812 but does in 1813, so from
// that year the plan no longer matters.
INSTANTIATE_TEST_SUITE_P(Cases, AiLondonTransports,
                         ::testing::Values(LondonCase{"a landing planned, 3 heavy ships", 4, 1806, 3, 4},
                                           LondonCase{"a landing planned, 4 heavy ships", 4, 1806, 4, 0},
                                           LondonCase{"no landing in 1812", 2, 1812, 3, 0},
                                           LondonCase{"every plan after 1812", 2, 1813, 3, 4}));

struct KeepCase {
    const char* what;
    bool stronger;
    int heavy;
    // Whether the fleet is kept at the port with orders for the corps instead of staying free to
    // move.
    bool held;
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.what; }

class AiFleetBaseKeep : public AiFleetBases, public ::testing::WithParamInterface<KeepCase> {};

// Britain holds Portugal conquered; four factors of its corps wait at
// Lisbon beside a transport fleet.
TEST_P(AiFleetBaseKeep, ATransportAtTheBaseWaitsForTheCorpsWhenItIsLargeEnough)
{
    const KeepCase& c = GetParam();
    // The relation is what links Britain to Lisbon, the fixed base of nation 7.
    nation_info[MAJOR_GREAT_BRITAIN].relation[kPortugal] = RELATION_CONQUERED;
    corps(10, MAJOR_GREAT_BRITAIN, kLisbon, 4);
    fleet(12, MAJOR_GREAT_BRITAIN, kLisbon, c.heavy);
    AiNavalPlan plan;
    plan.nation = MAJOR_GREAT_BRITAIN;
    // Only the enemy's strength is set, and the other fields of the plan keep their defaults. 0
    // makes Britain the stronger side and 1 makes it the weaker.
    plan.enemy_strength = c.stronger ? 0 : 1;
    ai_redeploy_to_fleet_bases(plan);
    const COUNTER& f = unit_info[12];
    // A held fleet carries three marks together: the port's area, the nation the port belongs to,
    // and no movement left, so it cannot sail off later in the phase. A fleet that is not held
    // keeps -1 in both orders and its 6 movement points.
    EXPECT_EQ(f.intercept_mode, c.held ? kLisbon : -1);
    EXPECT_EQ(f.order_target, c.held ? kPortugal : -1);
    EXPECT_EQ(f.movement_points, c.held ? 0 : 6);
    EXPECT_TRUE(debug_log_lines().empty()) << "the gathering moved nothing, so nothing is logged";
}

// Against 4 waiting factors, the stronger side holds a fleet of 4 heavy ships but not one of 3.
// The weaker side needs more ships than factors, so 4 fail and 5 are held. The two cases with 4
// ships differ only in who is stronger.
INSTANTIATE_TEST_SUITE_P(Cases, AiFleetBaseKeep,
                         ::testing::Values(KeepCase{"stronger: as many heavy ships as factors", true, 4, true},
                                           KeepCase{"stronger: fewer heavy ships", true, 3, false},
                                           KeepCase{"weaker: as many heavy ships is not enough", false, 4, false},
                                           KeepCase{"weaker: more heavy ships than factors", false, 5, true}));

}  // namespace
}  // namespace ardensk
