// The area queries that ask the rules: allied factors free to fight, ports
// open next door, the enemy's factors unless the port is ours to close, and
// the insurrection an enemy's entry calls out.
#include <gtest/gtest.h>

#include "model/areas/area_enemy_sums.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_rule_queries.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Runs rule-dependent area queries against a small map, each test starting from a fresh build(s).
// Relations, units and city holders are then written into the shared tables nation_info, unit_info
// and ainfo, and the queries read them from there. Within a test the state piles up: a later
// expectation counts the units and wars set before it, so moving a placement or a relate call
// changes the sums below it.
class AreaRuleQueries : public ContextTest {
protected:
    void SetUp() override { build(s); }
    ScenarioBuilder s;
};

TEST_F(AreaRuleQueries, AlliedFieldFactorsCountWhileTheAllysCapitalIsSafe)
{
    relate(kFrance, kPrussia, RELATION_ALLIED);
    place(s, 60, kPrussia, kCorpsClass, kBerlin, 0, {{FACTOR_INFANTRY, 5}});
    place(s, 61, kPrussia, kCorpsClass, kMunich, 0, {{FACTOR_INFANTRY, 3}});
    // These 4 factors must stay out of the Munich sum, which is 3 and not 7.
    place(s, 62, kBavaria, kCorpsClass, kMunich, 0, {{FACTOR_INFANTRY, 4}});  // France's own free state
    EXPECT_EQ(sum_allied_field_factors_free(kFrance, kBerlin), 5);
    EXPECT_EQ(sum_allied_field_factors_free(kFrance, kMunich), 3);
    // British corps at war with Prussia in Dresden, within reach of Berlin
    // on the mainland, outweigh its capital's garrison.
    relate(kBritain, kPrussia, RELATION_WAR);
    // 9 British factors in Dresden stand against the 5 Prussian ones in Berlin. That takes
    // Prussia's 3 factors in Munich out of the sum.
    place(s, 63, kBritain, kCorpsClass, kDresden, 0, {{FACTOR_INFANTRY, 9}});
    EXPECT_EQ(sum_allied_field_factors_free(kFrance, kMunich), 0);
    EXPECT_EQ(sum_allied_field_factors_free(kFrance, kBerlin), 5) << "at its own capital an ally always counts";
    EXPECT_EQ(sum_allied_field_factors_free(-1, kBerlin), 0);
}

TEST_F(AreaRuleQueries, APortNextDoorOpensToItsHolder)
{
    ainfo[kBrest].city_controller = kFrance;
    ainfo[kKent].city_controller = kBritain;
    EXPECT_EQ(neighbour_port_access(kFrance, kParis), 1);
    EXPECT_EQ(neighbour_port_access(kFrance, kLorraine), 0) << "no port next door";
    EXPECT_EQ(neighbour_port_access(kFrance, kLondon), 0) << "an enemy's port is not asked";
}

TEST_F(AreaRuleQueries, EnemyFactorsUnlessTheBlockaderIsOutweighed)
{
    // The ships matter for the blockade comparison and not for the infantry sum, which starts as 3
    // + 2 = 5.
    place(s, 70, kBritain, kFleetClass, kBrest, 5, {{FACTOR_HEAVY_SHIPS, 1}});
    place(s, 71, kFrance, kFleetClass, kBrest, 4, {{FACTOR_HEAVY_SHIPS, 5}});
    place(s, 72, kBritain, kCorpsClass, kBrest, 0, {{FACTOR_INFANTRY, 3}});
    COUNTER& lent = place(s, 73, kBritain, kCorpsClass, kBrest, 0, {{FACTOR_INFANTRY, 2}});
    // The lender adds nothing while France and Prussia are not at war. Once they are, the lent 2
    // count twice: 3 + 2 + 2 = 7.
    lent.lender = kPrussia;
    EXPECT_EQ(sum_enemy_factor_type_unless_blockaded(kFrance, kBrest, FACTOR_INFANTRY), 5);
    relate(kFrance, kPrussia, RELATION_WAR);
    EXPECT_EQ(sum_enemy_factor_type_unless_blockaded(kFrance, kBrest, FACTOR_INFANTRY), 7)
        << "a lent unit of an enemy lender counts twice";
    relate(kSaxony, kFrance, RELATION_WAR);
    relate(kSaxony, kBritain, RELATION_WAR);
    // The Saxon corps is at war with both sides. With 5 French heavy ships against 1 British, the
    // whole sum drops to 0 instead of growing.
    place(s, 74, kSaxony, kCorpsClass, kBrest, 2, {{FACTOR_INFANTRY, 1}});
    EXPECT_EQ(sum_enemy_factor_type_unless_blockaded(kFrance, kBrest, FACTOR_INFANTRY), 0)
        << "a common enemy of the port's blockader met while France's ships outweigh it";
    EXPECT_EQ(sum_enemy_factor_type_unless_blockaded(kFrance, kBrest, 8), 0);
}

TEST_F(AreaRuleQueries, ASeaLinksAStraitWhileEnemiesPressEitherEnd)
{
    EXPECT_EQ(find_sea_link_to_enemy_neighbour(kFrance, kBrest), -1) << "no enemy corps at either end";
    EXPECT_EQ(find_sea_link_to_enemy_neighbour(kFrance, kKent), -1) << "not France's area";
    place(s, 75, kBritain, kCorpsClass, kKent, 0, {{FACTOR_INFANTRY, 2}});
    EXPECT_EQ(find_sea_link_to_enemy_neighbour(kFrance, kBrest), kChannel);
    // With the corps moved off Kent, Britain has no enemy at either end of the strait, nor one in
    // range.
    unit_info[75].area = kLondon;
    EXPECT_EQ(find_sea_link_to_enemy_neighbour(kBritain, kKent), -1);
    // Lorraine is not an end of the strait, so this corps can matter to Britain only through the
    // range rule.
    place(s, 76, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}});
    EXPECT_EQ(find_sea_link_to_enemy_neighbour(kBritain, kKent), kChannel)
        << "Britain's areas also count enemies in range";
    EXPECT_EQ(find_sea_link_to_enemy_neighbour(kFrance, kBrest), -1) << "other nations count corps at the ends only";
}

TEST_F(AreaRuleQueries, AnEnemyEnteringAnInsurrectionAreaCallsOutTheReserves)
{
    set_text(nation_info[kPrussia].special_rules, "1000001000000000");  // rule 6 on
    // The empty entry ahead of Berlin shows that the search goes on past a -1 instead of ending
    // there.
    nation_info[kPrussia].insurrection_areas[0] = -1;
    nation_info[kPrussia].insurrection_areas[1] = kBerlin;
    nation_info[kPrussia].insurrection_areas[2] = -1;
    COUNTER& reserve = s.unit_off_map(80, "Landwehr", kPrussia, kCorpsClass, LOCATION_FORCE_POOL);
    set_text(reserve.type_code, "1500000000000000");
    reserve.factors[FACTOR_MILITIA][COUNTER::factor_current] = 4;
    // The two refusals are asked first because a successful call uses up the area's entry.
    EXPECT_EQ(release_reserves_on_entry(kPrussia, 0, kBerlin), 0) << "its own units call nothing out";
    EXPECT_EQ(release_reserves_on_entry(kFrance, 0, kDresden), 0) << "not an insurrection area";
    EXPECT_EQ(release_reserves_on_entry(kFrance, 0, kBerlin), 1);
    EXPECT_EQ(unit_info[80].area, LOCATION_UNPLACED);
    // Clearing the entry is what makes the repeated call return 0.
    EXPECT_EQ(nation_info[kPrussia].insurrection_areas[1], -1);
    EXPECT_EQ(release_reserves_on_entry(kFrance, 0, kBerlin), 0) << "the areas trigger once";
}

}  // namespace
}  // namespace ardensk
