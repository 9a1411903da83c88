// The computer's special units on the road from Paris to Berlin: guard,
// artillery and lone cavalry corps join the plain corps near them and take
// their companions along; irregular corps go after lone enemy depots and
// the areas that cut their supply.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ai/land/special_units.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/layout/record_layout.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/road_fixture.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace road_fixture;
using namespace unit_fixtures;

// Runs ai_assign_special_units for France on a road of land areas and checks which corps get
// marching orders, where they lead and what the debug log says. The fixture lays out the road with
// one Prussian corps at Fulda, and the tests add French corps before making the call. Results are
// read back from unit_info: intercept_mode carries the destination area, order_target a nation and
// order_kind 15 the march, while -1 means no order. Corps are told apart by id alone, so an id
// must not be used twice within a test. The last test calls ai_neighbour_beside_depot directly.
constexpr int kReims = 301;
constexpr int kMetz = kBorder;  // 302
constexpr int kSaarbruck = 303;
constexpr int kMainz = 304;
constexpr int kFulda = 305;  // a Prussian corps here threatens Metz (360 away), not Paris
constexpr int kPrussianDepot = 8;
constexpr int kGuard = 1;
constexpr int kFirstPlain = 10;

class AiSpecialUnits : public ContextTest {
protected:
    AiSpecialUnits()
    {
        build_road(s, PLAYER_TYPE_MED_AI);
        const char* names[] = {"Paris", "Reims", "Metz", "Saarbruck", "Mainz", "Fulda", "Erfurt"};
        // The list is indexed from kParis, so it needs one name for each area up to 306; raising
        // the bound means adding names.
        for (int a = kParis; a <= 306; ++a) set_text(ainfo[a].name, names[a - kParis]);
        s.unit_class(kPrussianDepot, "Depot", UNIT_KIND_DEPOT, MAJOR_PRUSSIA);
        // This is the enemy that makes a special corps at Metz act. It occupies id 40 in every
        // test of the fixture.
        corps(40, "Blucher", MAJOR_PRUSSIA, kFulda, {{FACTOR_INFANTRY, 8}});
    }

    COUNTER& corps(int id, const char* name, int nation, int area, std::initializer_list<std::pair<int, int>> factors,
                   int box = AREALOC_FIELD_FIRST)
    {
        COUNTER& u = road_corps(s, id, nation, area, factors, box);
        // Any nation but France gets the "PR " prefix, so a corps of a third nation has to be
        // placed and named without this helper.
        const std::string counter = std::string(nation == MAJOR_FRANCE ? "FR " : "PR ") + name;
        set_text(u.name, counter.c_str());
        return u;
    }

    // Plain French line corps, numbered on from the last one placed.
    void plain_corps(int area, int count)
    {
        // Ids run upward from 10 and carry over between calls. Depots use 30 and Blucher 40, so a
        // test that also places a depot has room for 20 plain corps before the ids collide.
        for (int i = 0; i < count; ++i) corps(next_plain++, "Line", MAJOR_FRANCE, area, {{FACTOR_INFANTRY, 6}});
    }

    // A guerrilla corps, or with `code` another irregular type.
    COUNTER& irregular(int id, const char* name, int area, const char* code = "1300000000000000")
    {
        COUNTER& u = corps(id, name, MAJOR_FRANCE, area, {{FACTOR_INFANTRY, 2}});
        // Set after the corps is placed, so that the code given here is the one that stands. The
        // factors are ordinary infantry; the type code is what marks the corps as irregular.
        set_text(u.type_code, code);
        return u;
    }

    ScenarioBuilder s;
    int next_plain = kFirstPlain;
};

// Two plain corps beside it are enough: the guard stays although Saarbruck, within reach, has
// three. Compare the "three beat two" case below, where only one stands with it and it leaves.
TEST_F(AiSpecialUnits, AGuardCorpsBesideTwoPlainCorpsIsOkAndStays)
{
    corps(kGuard, "Guard", MAJOR_FRANCE, kMetz, {{FACTOR_GUARD, 6}});
    plain_corps(kMetz, 2);
    plain_corps(kSaarbruck, 3);
    ai_assign_special_units(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[kGuard].order_kind, -1);
    EXPECT_EQ(debug_log_lines(),
              (std::vector<std::string>{"Scanning Special Units...", "15. Special. Guard Corps Is OK On Metz"}));
}

TEST_F(AiSpecialUnits, ASpecialCorpsWithNoEnemyWithinReachIsLeftAloneUnlogged)
{
    corps(kGuard, "Guard", MAJOR_FRANCE, kParis, {{FACTOR_GUARD, 6}});  // Fulda is 600 from Paris
    // Three plain corps next door would be worth joining, so only the missing enemy explains why
    // the guard gets no order.
    plain_corps(kReims, 3);
    ai_assign_special_units(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[kGuard].order_kind, -1);
    EXPECT_EQ(debug_log_lines(), (std::vector<std::string>{"Scanning Special Units..."}));
}

struct JoiningCase {
    const char* name;
    int with_it;                                    ///< plain corps standing with the special corps at Metz
    std::vector<std::pair<int, int>> plain_corps;  ///< {area, count} elsewhere, in area order
    int destination;                                ///< -1: it stays without an order
};

void PrintTo(const JoiningCase& c, std::ostream* os) { *os << c.name; }

class JoiningArea : public AiSpecialUnits, public ::testing::WithParamInterface<JoiningCase> {};

TEST_P(JoiningArea, ASpecialCorpsJoinsTheReachableAreaWithTheMostPlainCorps)
{
    const JoiningCase& c = GetParam();
    // Only artillery factors here, in spite of the name and the id constant, so these cases cover
    // an artillery corps where the tests above use guard.
    corps(kGuard, "Guard", MAJOR_FRANCE, kMetz, {{FACTOR_ARTILLERY, 4}});
    plain_corps(kMetz, c.with_it);
    for (const auto& [area, count] : c.plain_corps) plain_corps(area, count);
    ai_assign_special_units(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[kGuard].intercept_mode, c.destination);
    // The check also keeps ainfo from being indexed with -1 in the cases where the corps stays.
    if (c.destination != -1) {
        EXPECT_EQ(unit_info[kGuard].order_kind, 15);
        EXPECT_EQ(unit_info[kGuard].order_target, ainfo[c.destination].nation);
    }
}

// Areas are listed in rising order because the first find matters. With one corps beside it,
// Paris's 2 is better, and Saarbruck's 3 beats that, while Mainz's 2 does not. With none beside
// it, Paris's 1 is already a find; Saarbruck's 2 does not displace it, but Mainz's 3 does. Equal
// threes leave the earlier area, Reims, in place. One at Paris against one already at Metz is no
// gain, so no order is given.
INSTANTIATE_TEST_SUITE_P(
    AiSpecialUnits, JoiningArea,
    ::testing::Values(JoiningCase{"three beat two", 1, {{kParis, 2}, {kSaarbruck, 3}, {kMainz, 2}}, kSaarbruck},
                      JoiningCase{"after a first find two no longer count", 0, {{kParis, 1}, {kSaarbruck, 2}}, kParis},
                      JoiningCase{"after a first find three still count", 0, {{kParis, 1}, {kMainz, 3}}, kMainz},
                      JoiningCase{"the lowest area wins a tie", 0, {{kReims, 3}, {kSaarbruck, 3}}, kReims},
                      JoiningCase{"no more than stand with it", 1, {{kParis, 1}}, -1},
                      JoiningCase{"none within reach", 0, {}, -1}));

TEST_F(AiSpecialUnits, ASpecialCorpsTakesThePlainCorpsOfItsAreaAlongButNotIrregularOrOrderedOnes)
{
    // A lone cavalry corps, placed in the city box so that the change of slot to the field can be
    // seen.
    corps(kGuard, "Guard", MAJOR_FRANCE, kMetz, {{FACTOR_CAVALRY, 4}}, AREALOC_CITY_FIRST);
    corps(2, "II", MAJOR_FRANCE, kMetz, {{FACTOR_INFANTRY, 6}});
    COUNTER& ordered = corps(3, "Old Guard", MAJOR_FRANCE, kMetz, {{FACTOR_GUARD, 6}});
    // An order already standing, with a destination and kind unlike those the call hands out, so
    // that any overwriting would show in the Berlin check below.
    ordered.order_target = MAJOR_PRUSSIA;
    ordered.intercept_mode = kBerlin;
    ordered.order_kind = 7;
    irregular(4, "Lutzow", kMetz, "1200000000000000");  // Freikorps
    // Only corps 2 counts as plain at Metz, so Saarbruck's three outweigh it and set the march
    // off.
    plain_corps(kSaarbruck, 3);
    set_text(ainfo[kMetz].city_name, "Metz");

    ai_assign_special_units(MAJOR_FRANCE);

    EXPECT_EQ(unit_info[kGuard].intercept_mode, kSaarbruck);
    EXPECT_EQ(unit_info[kGuard].slot, AREALOC_FIELD_FIRST) << "out of the city to march";
    EXPECT_EQ(unit_info[2].intercept_mode, kSaarbruck);
    EXPECT_EQ(unit_info[2].order_kind, 15);
    EXPECT_EQ(unit_info[3].intercept_mode, kBerlin);
    EXPECT_EQ(unit_info[4].order_kind, -1);
    EXPECT_EQ(unit_info[4].standing_orders, 10) << "an irregular corps is set to fall back";
    expect_golden("ai/golden/special_corps_companions.txt", debug_log_lines());
}

TEST_F(AiSpecialUnits, EachLoneDepotDrawsOneIrregularCorpsAndTheNextGoesToCutItsSupply)
{
    s.unit(30, "Magdeburg", MAJOR_PRUSSIA, kPrussianDepot, kMainz, AREALOC_FIELD_FIRST);
    // All three start in the same area and differ only by id, so the different destinations come
    // from the order in which they are handled: the lowest id gets the depot itself.
    irregular(4, "Mina", kMetz);
    irregular(5, "Merino", kMetz);
    irregular(6, "Empecinado", kMetz);

    ai_assign_special_units(MAJOR_FRANCE);

    EXPECT_EQ(unit_info[4].intercept_mode, kMainz);
    EXPECT_EQ(unit_info[4].order_target, MAJOR_PRUSSIA);
    EXPECT_EQ(unit_info[5].intercept_mode, kSaarbruck) << "Mainz's first neighbour cuts it off";
    EXPECT_EQ(unit_info[6].intercept_mode, kSaarbruck) << "a supply-cutting area takes more than one";
    for (int unit : {4, 5, 6}) EXPECT_EQ(unit_info[unit].order_kind, 15);
    expect_golden("ai/golden/special_irregular_depots.txt", debug_log_lines());
}

struct LoneDepotCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases cannot capture anything; they reach
    // the world through the builder and the global records.
    void (*change)(ScenarioBuilder& s);
    int destination;
};

void PrintTo(const LoneDepotCase& c, std::ostream* os) { *os << c.name; }

class LoneDepot : public AiSpecialUnits, public ::testing::WithParamInterface<LoneDepotCase> {};

TEST_P(LoneDepot, OnlyAnUnguardedDepotOfAMajorAtWarIsLone)
{
    s.unit(30, "Magdeburg", MAJOR_PRUSSIA, kPrussianDepot, kMainz, AREALOC_FIELD_FIRST);
    irregular(4, "Mina", kMetz);
    // Must run after the depot and the irregular corps are placed, since a case may alter unit 30,
    // and before the call that judges the depot. In the -1 cases the corps is not sent to a
    // supply-cutting area either.
    GetParam().change(s);
    ai_assign_special_units(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[4].intercept_mode, GetParam().destination);
}

INSTANTIATE_TEST_SUITE_P(
    AiSpecialUnits, LoneDepot,
    ::testing::Values(LoneDepotCase{"alone", [](ScenarioBuilder&) {}, kMainz},
                      LoneDepotCase{"its nation's corps beside it",
                                    [](ScenarioBuilder& s) {
                                        road_corps(s, 41, MAJOR_PRUSSIA, kMainz, {{FACTOR_INFANTRY, 2}});
                                    },
                                    -1},
                      LoneDepotCase{"militia in the depot",
                                    [](ScenarioBuilder&) { set_factor(unit_info[30], FACTOR_MILITIA, 2, 1); }, -1},
                      LoneDepotCase{"no war with its nation",
                                    [](ScenarioBuilder&) {
                                        // The relation is stored once for each side, so both
                                        // entries are changed to end the war.
                                        nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL;
                                        nation_info[MAJOR_PRUSSIA].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
                                    },
                                    -1}));

// Russian land east of Berlin: 311 (the interior France's corps face), 312
// and 313, where a Russian corps stands.
TEST_F(AiSpecialUnits, FranceOutweighingRussiaOnItsSoilKeepsItsSpecialCorpsThere)
{
    s.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
    set_at_war(MAJOR_FRANCE, MAJOR_RUSSIA);
    for (int a = 311; a <= 313; ++a) {
        s.land_area(a, "Russia", MAJOR_RUSSIA, 6);
        // The first pass ties 311 back to area 310, which joins the Russian land to the existing
        // road; without that link the new areas would stand apart.
        s.connect(a - 1, a, BORDER_PLAIN);
    }
    s.unit_class(14, "Corps", UNIT_KIND_CORPS, MAJOR_RUSSIA);
    // Placed through the builder because corps() would name it as Prussian; the land flag then has
    // to be set by hand below.
    COUNTER& russian = s.unit(41, "RU Corps", MAJOR_RUSSIA, 14, 313, AREALOC_FIELD_FIRST);
    set_factor(russian, FACTOR_INFANTRY, 4, 4);
    russian.land_flag = 1;
    corps(kGuard, "Guard", MAJOR_FRANCE, 312, {{FACTOR_GUARD, 6}});
    plain_corps(kBerlin, 3);
    plain_corps(311, 2);
    ai_assign_special_units(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[kGuard].intercept_mode, 311) << "Russian soil, though Berlin has more plain corps";

    // Takes back the first call's order. An ordered corps keeps its order, so the second call
    // would otherwise leave 311 standing.
    unit_info[kGuard].intercept_mode = unit_info[kGuard].order_target = unit_info[kGuard].order_kind = -1;
    // On Russian soil the French have 6 guard and 2 x 6 infantry factors, 18 in all. That is far
    // above half of 4, but below half of 40, so Berlin's three plain corps now win over the two at
    // 311.
    set_factor(russian, FACTOR_INFANTRY, 40, 40);  // now the French hold less than half the Russian defence
    ai_assign_special_units(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[kGuard].intercept_mode, kBerlin);
}

TEST_F(AiSpecialUnits, TheNeighbourBesideADepotIsTheFirstThatIsNotTheDepotsArea)
{
    EXPECT_EQ(ai_neighbour_beside_depot(MAJOR_FRANCE, MAJOR_PRUSSIA, kMainz), -1) << "no depot near";
    s.unit(30, "Magdeburg", MAJOR_PRUSSIA, kPrussianDepot, kSaarbruck, AREALOC_FIELD_FIRST);
    EXPECT_EQ(ai_neighbour_beside_depot(MAJOR_FRANCE, MAJOR_PRUSSIA, kMainz), kFulda) << "Saarbruck is skipped";
    // The area asked about may hold the depot itself: its first neighbour, Metz, is then returned
    // at once.
    EXPECT_EQ(ai_neighbour_beside_depot(MAJOR_FRANCE, MAJOR_PRUSSIA, kSaarbruck), kMetz);
}

}  // namespace
}  // namespace ardensk
