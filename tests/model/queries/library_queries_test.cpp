// The rules library's small nation queries on the query map.
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/queries/library_queries.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Lays out the query map through build before each test, so a test adds just the units, ties and
// controllers it needs.
class LibraryQueries : public ContextTest {
protected:
    void SetUp() override { build(s); }
    ScenarioBuilder s;
};

TEST_F(LibraryQueries, AccessIsHeldBetweenControllingPowers)
{
    // The first nation receives access and the second grants it: the entry sits in the granter's
    // record, indexed by the receiver. Access runs one way, so the reverse query gives 0.
    set_access(kPrussia, kBritain, ACCESS_VOLUNTARY);
    EXPECT_EQ(nation_info[kBritain].access[kPrussia], ACCESS_VOLUNTARY);
    EXPECT_EQ(has_access(kPrussia, kBritain), 1);
    EXPECT_EQ(has_access(kBritain, kPrussia), 0);
    set_access(kBritain, kFrance, ACCESS_FORCED);
    EXPECT_EQ(has_access(kBritain, kBavaria), 1);  // Bavaria's controlling power grants it
    EXPECT_EQ(has_access(kSaxony, kFrance), 0);    // a minor without a controlling power
    EXPECT_EQ(has_access(-1, kFrance), 0);
    set_access(-1, kFrance, ACCESS_VOLUNTARY);     // ignored
}

TEST_F(LibraryQueries, SimpleNationFacts)
{
    nation_info[kFrance].royal_marriage[kPrussia] = 1;
    nation_info[kPrussia].relation[kBritain] = RELATION_WAR;
    s.nation(63, "Westphalia", NATION_KIND_CREATABLE);
    struct Case {
        const char* what;
        int result;
        int expected;
    };
    // The calls run while the table is built, so the nation changes above have to come first. Note
    // that same_controller answers 1 or -1, not 0, and that two minors without a controller count
    // as equal.
    const Case cases[] = {
        {"royal marriage", has_royal_marriage(kFrance, kPrussia), 1},
        {"royal marriage is one-sided", has_royal_marriage(kPrussia, kFrance), 0},
        {"royal marriage with -1", has_royal_marriage(kFrance, -1), 0},
        {"dow on a major", dow_pp_cost(kBritain), 3},
        {"dow on a minor", dow_pp_cost(kSaxony), 1},
        {"dow on a creatable state", dow_pp_cost(63), 1},
        {"France's major enemies", count_major_enemies(kFrance), 1},
        {"common enemy of France and Prussia", count_common_enemies(kFrance, kPrussia), 1},
        {"no common enemy of France and Britain", count_common_enemies(kFrance, kBritain), 0},
        {"minors without controller", same_controller(kSaxony, 63), 1},
        {"free state and its controller", same_controller(kBavaria, kFrance), 1},
        {"different controllers", same_controller(kBavaria, kSaxony), -1},
        {"France owns land", nation_owns_any_area(kFrance), 1},
        {"Westphalia owns no land", nation_owns_any_area(63), 0},
        {"no nation owns no land", nation_owns_any_area(-1), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST_F(LibraryQueries, AlliesAtWarWithAnEnemy)
{
    relate(kFrance, kPrussia, RELATION_ALLIED);
    nation_info[kPrussia].relation[kBritain] = RELATION_WAR;
    // The scan of the majors stops at the first record that is not one:
    // without Spain (2) Prussia (3) is never reached.
    EXPECT_EQ(count_allies_at_war_with(kFrance, kBritain), 0);
    s.nation(2, "Spain", NATION_KIND_MAJOR);
    EXPECT_EQ(count_allies_at_war_with(kFrance, kBritain), 1);
    // Clearing Prussia's own entry is enough to drop the count, so the war is read from the ally's
    // record.
    nation_info[kPrussia].relation[kBritain] = RELATION_NEUTRAL;
    EXPECT_EQ(count_allies_at_war_with(kFrance, kBritain), 0);
}

TEST_F(LibraryQueries, UnitAndLeaderCounts)
{
    place(s, 20, kFrance, kCorpsClass, kParis, 0);
    place(s, 21, kFrance, kGarrisonClass, kParis, 1);
    place(s, 22, kFrance, kLeaderClass, kParis, 0);
    s.unit_off_map(23, "Fr Captured", kFrance, kLeaderClass, LOCATION_CAPTURED);
    s.unit_off_map(24, "Fr Exiled", kFrance, kLeaderClass, LOCATION_EXILE);
    s.unit_off_map(25, "Fr Pooled", kFrance, kLeaderClass, LOCATION_FORCE_POOL);
    // Area 0 is set up as a French area, so the leader there is left out because of the area
    // number and not for want of a record.
    s.land_area(0, "Nowhere", kFrance, kProvinceFrance);
    place(s, 26, kFrance, kLeaderClass, 0, 0);
    // Seven units less the garrison give 6, with those off the map included. The two leader counts
    // below cover 3 of the 5 leaders, so one cannot be worked out from the other.
    EXPECT_EQ(count_nation_units(kFrance), 6);  // all but the garrison
    EXPECT_EQ(count_leaders_off_duty(kFrance), 2);
    EXPECT_EQ(count_leaders_on_map(kFrance), 1);  // area 0 does not count
    EXPECT_EQ(count_nation_units(-1), 0);
}

TEST_F(LibraryQueries, EnemyCorpsOnTheHomeland)
{
    place(s, 20, kBritain, kCorpsClass, kParis, 2);                               // at war
    set_text(place(s, 21, kBritain, kCorpsClass, kParis, 2).type_code, kCossackCode);  // special
    place(s, 22, kPrussia, kCorpsClass, kParis, 2);                               // at peace
    place(s, 23, kBritain, kFleetClass, kParis, 4);                               // not a corps
    place(s, 24, kBritain, kCorpsClass, kMunich, 2);                              // a controlled minor's soil
    EXPECT_EQ(count_enemy_corps_in_homeland(kFrance), 1);
    EXPECT_EQ(count_enemy_corps_in_homeland(kBavaria), 1);  // through its controlling power
    // The corps stay where they are. Handing Paris to Britain is enough to bring the count to 0,
    // so control of the area matters as well as the position of the corps.
    ainfo[kParis].controller = kBritain;
    EXPECT_EQ(count_enemy_corps_in_homeland(kFrance), 0);
}

TEST_F(LibraryQueries, LineCorpsOnBritishSoil)
{
    UNIT_CLASS& line = unit_classes[kCorpsClass];
    line.max_factors[FACTOR_INFANTRY] = 10;
    unit_classes[kGuardClass].max_factors[FACTOR_GUARD] = 4;
    place(s, 20, kFrance, kCorpsClass, kKent, 2);
    place(s, 21, kFrance, kGuardClass, kKent, 2);
    place(s, 22, kFrance, kCorpsClass, kKent, 2).lender = kBavaria;
    place(s, 23, kFrance, kCorpsClass, kParis, 0);
    // Unit 20 is the one that counts: 21 belongs to the guard class, 22 has a lender and 23 stands
    // in Paris.
    EXPECT_EQ(count_corps_in_british_areas(kFrance), 1);
}

TEST_F(LibraryQueries, CapitalsHeldByAnEnemy)
{
    nation_info[kFrance].capital_loss_pp = 4;
    // The starting values of capital and pp differ from the -1 and 0 expected below, which shows
    // that the call writes its outputs even when no capital is held.
    int capital = 0, second = 0, pp = -1;
    EXPECT_EQ(enemy_held_capitals(kFrance, capital, second, pp), 0);
    EXPECT_EQ(capital, -1);
    EXPECT_EQ(pp, 0);
    ainfo[kParis].city_controller = kBritain;
    nation_info[kFrance].second_capital_area = kBrest;
    ainfo[kBrest].city_controller = kBritain;
    EXPECT_EQ(enemy_held_capitals(kFrance, capital, second, pp), 2);
    EXPECT_EQ(capital, kParis);
    EXPECT_EQ(second, kBrest);
    EXPECT_EQ(pp, 4);
    ainfo[kParis].siege = 1;  // an enemy-held capital under siege does not count
    EXPECT_EQ(enemy_held_capitals(kFrance, capital, second, pp), 1);
    // Britain still controls the city, so the siege alone resets capital to -1 and leaves the
    // second capital as the one counted.
    EXPECT_EQ(capital, -1);
}

TEST_F(LibraryQueries, WeatherTradeAndPorts)
{
    ainfo[kParis].weather_zone = WEATHER_ZONE_1;
    EXPECT_EQ(capital_in_low_weather_zone(kFrance), 1);
    EXPECT_EQ(capital_in_low_weather_zone(kPrussia), 0);
    // Three answers are told apart: -1 for no link, 2 for the nation's own us_trade flag, and 1
    // for a trade entry with Britain, which has that flag set by then.
    EXPECT_EQ(us_trade_link(kFrance), -1);
    nation_info[kBritain].us_trade = 1;
    EXPECT_EQ(us_trade_link(kBritain), 2);
    nation_info[kFrance].trade[kBritain] = 1;
    EXPECT_EQ(us_trade_link(kFrance), 1);
    EXPECT_EQ(find_home_port_area(kFrance), kBrest);
    EXPECT_EQ(find_home_port_area(kPrussia), kBerlin);  // a coastal border
    EXPECT_EQ(find_home_port_area(kSaxony), -1);
}

TEST_F(LibraryQueries, AreaControlKindFollowsPoliticalStatus)
{
    game_state.current_nation = kPrussia;
    EXPECT_EQ(area_control_kind(kBavaria), -1);  // a free state
    EXPECT_EQ(area_control_kind(kSaxony), 1);    // neutral to all
    nation_info[kSaxony].relation[kBritain] = RELATION_INFLUENCED;
    EXPECT_EQ(area_control_kind(kSaxony), 1);
    // Saxony's record does not change here. The answer turns from 1 to -2 because Prussia, the
    // current nation, is now allied to Britain, which influences Saxony; the result depends on who
    // is asking.
    nation_info[kPrussia].relation[kBritain] = RELATION_ALLIED;
    EXPECT_EQ(area_control_kind(kSaxony), -2);
}

TEST_F(LibraryQueries, OccupiersAndThirdParties)
{
    nation_info[kBavaria].relation[kPrussia] = RELATION_WAR;
    place(s, 20, kPrussia, kCorpsClass, kMunich, 2);
    EXPECT_EQ(occupier_of_minor(kFrance, kBavaria, -1), kPrussia);
    EXPECT_EQ(occupier_of_minor(kFrance, kBavaria, kLorraine), -1);
    EXPECT_EQ(occupier_of_minor(kBritain, kBavaria, -1), -1);  // not its controlling power
    EXPECT_EQ(occupier_of_minor(kFrance, kPrussia, -1), -1);   // a major
    // Bavaria and Prussia are still at war and the corps has not moved. The war between France and
    // the occupier alone turns the answer to -1.
    nation_info[kFrance].relation[kPrussia] = RELATION_WAR;
    EXPECT_EQ(occupier_of_minor(kFrance, kBavaria, -1), -1);   // the major is at war with it

    place(s, 21, kBritain, kCorpsClass, kDresden, 2);
    EXPECT_EQ(third_party_enemy_in_territory(kFrance, kPrussia, kSaxony), kBritain);
    // With Britain as one of the two powers asked about, its own corps is no third party, and the
    // Prussian corps is in Munich, outside Saxony.
    EXPECT_EQ(third_party_enemy_in_territory(kBritain, kPrussia, kSaxony), -1);
}

TEST_F(LibraryQueries, EnemiesInTwoBoxes)
{
    place(s, 20, kPrussia, kCorpsClass, kKent, 0);
    place(s, 21, kBavaria, kCorpsClass, kKent, 2);
    place(s, 22, kBritain, kCorpsClass, kKent, 0);
    int n1 = 0, n2 = 0;
    // Britain and Bavaria, through Bavaria's controlling power France.
    EXPECT_EQ(find_enemies_in_two_places(0, kKent, 0, 2, n1, n2), 1);
    EXPECT_EQ(n1, kBritain);
    EXPECT_EQ(n2, kBavaria);
    // Box 0 holds Prussia and Britain, which are not at war here, so no pair is found and both
    // outputs go back to -1.
    EXPECT_EQ(find_enemies_in_two_places(0, kKent, 0, 0, n1, n2), -1);
    EXPECT_EQ(n1, -1);
    EXPECT_EQ(n2, -1);
}

}  // namespace
}  // namespace ardensk
