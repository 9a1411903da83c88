// Kingdoms and free states created out of their listed provinces, their
// later provinces, their dissolution and the wars they join.
#include <gtest/gtest.h>

#include <string>

#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/relation_reads.h"
#include "model/units/unit_classes.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;
// The test map's places, not the classic scenario's.
using query_scenario::kBerlin;
using query_scenario::kMunich;
using query_scenario::kParis;

constexpr int kRhine = 70;          ///< a creatable state listing Bavaria and Saxony
constexpr int kBavarianCorps = 30;  ///< stands in Munich
constexpr int kMilitaryCorps = 31;  ///< a Prussian corps in Berlin

// Looks for the text anywhere in a line, so neither a date in front nor words behind it get in the
// way.
bool has_headline(const std::string& text)
{
    for (const std::string& h : headline_log().headlines)
        if (h.find(text) != std::string::npos) return true;
    return false;
}

// Sets up a state that does not exist yet but can be made from Bavaria and Saxony. Bavaria already
// follows France and Saxony does not, so a first creation by France yields Bavaria alone.
class Kingdoms : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        NATION& k = s.nation(kRhine, "Rhine", NATION_KIND_CREATABLE);
        k.capital_area = -1;
        // -1 means a province is not listed and has no previous owner. The whole table is filled,
        // because any other value could make a province part of the state.
        for (int p = 0; p < kProvinceCount; ++p) {
            k.kingdom_provinces[p] = -1;
            k.province_prev_owner[p] = -1;
        }
        k.kingdom_provinces[kProvinceBavaria] = 1;
        k.kingdom_provinces[kProvinceSaxony] = 1;
        // One province is enough to bring the state into being, so it can be created although
        // Saxony stays out of reach.
        k.kingdom_min_provinces = 1;
        // The pools are emptied first, so that the counts checked later come from the three
        // infantry added below.
        free_force_pools();
        place(s, kBavarianCorps, kBavaria, kCorpsClass, kMunich, 0, {{FACTOR_INFANTRY, 4}});
        (void)force_pool_add(kBavaria, 1, FACTOR_INFANTRY, 3);
    }
    ScenarioBuilder s;
};

// A taken province changes owner, controller, areas and cities together, and the minor's units and
// pool pass to the new state with it. The return value is the state's own number.
TEST_F(Kingdoms, CreatedOutOfTheProvincesTheMajorHolds)
{
    EXPECT_EQ(create_kingdom(kRhine, kFrance), kRhine);
    const NATION& k = nation_info[kRhine];
    EXPECT_EQ(k.status, NATION_STATUS_CREATED_KINGDOM);
    EXPECT_EQ(k.kingdom_creator, kFrance);
    // The previous owner is remembered for each province taken; dissolving the state or giving the
    // province back depends on it.
    EXPECT_EQ(k.province_prev_owner[kProvinceBavaria], kBavaria);
    EXPECT_EQ(province_info[kProvinceBavaria].owner, kRhine);
    EXPECT_EQ(province_info[kProvinceBavaria].controller, kRhine);
    EXPECT_EQ(province_info[kProvinceSaxony].owner, kSaxony);  // not France's to give
    EXPECT_EQ(ainfo[kMunich].nation, kRhine);
    EXPECT_EQ(ainfo[kMunich].controller, kRhine);
    EXPECT_EQ(ainfo[kMunich].city_controller, kRhine);
    EXPECT_EQ(unit_info[kBavarianCorps].nation, kRhine);
    // The unit changes nation but keeps Bavaria as its lender, which is how it is found again when
    // the province is returned.
    EXPECT_EQ(unit_info[kBavarianCorps].lender, kBavaria);
    EXPECT_EQ(force_pool_count(kRhine, -1, FACTOR_INFANTRY), 3);  // the minor's pool moved
    EXPECT_EQ(force_pool_count(kBavaria, -1, FACTOR_INFANTRY), 0);
    EXPECT_EQ(relation_of(kRhine, kFrance), RELATION_FREE_STATE);
    EXPECT_EQ(relation_of(kBavaria, kFrance), RELATION_NEUTRAL);  // cleared with the previous owner
    EXPECT_TRUE(at_war(kRhine, kBritain));                        // joins France's war
    EXPECT_TRUE(at_war(kBritain, kRhine));
    EXPECT_TRUE(has_headline("France Added Province Bavaria To Kingdom Rhine"));
}

// A British corps in Munich blocks Bavaria and Saxony is not France's, so no province is left to
// take. The call returns -1 although status and creator are set; the land and the relation with
// France are unchanged.
TEST_F(Kingdoms, NothingTakenWhenAnEnemyStandsInEveryListedProvince)
{
    place(s, 32, kBritain, kCorpsClass, kMunich, 2, {{FACTOR_INFANTRY, 2}});
    EXPECT_EQ(create_kingdom(kRhine, kFrance), -1);
    EXPECT_EQ(nation_info[kRhine].status, NATION_STATUS_CREATED_KINGDOM);
    EXPECT_EQ(nation_info[kRhine].kingdom_creator, kFrance);
    EXPECT_EQ(province_info[kProvinceBavaria].owner, kBavaria);
    EXPECT_EQ(relation_of(kRhine, kFrance), RELATION_NEUTRAL);
}

// Prussia is a major, so only its land passes to the state. Its corps in Berlin stays Prussian
// with no lender, and its alliance with France survives, unlike the relation of a minor that loses
// its province.
TEST_F(Kingdoms, AMajorsProvinceKeepsItsUnitsAndRelations)
{
    nation_info[kRhine].kingdom_provinces[kProvincePrussia] = 1;
    // Bavaria is struck off the list, which leaves Prussia's province as the one France can give.
    nation_info[kRhine].kingdom_provinces[kProvinceBavaria] = -1;
    province_info[kProvincePrussia].controller = kFrance;
    relate(kFrance, kPrussia, RELATION_ALLIED);
    place(s, kMilitaryCorps, kPrussia, kCorpsClass, kBerlin, 0, {{FACTOR_INFANTRY, 2}});
    EXPECT_EQ(create_kingdom(kRhine, kFrance), kRhine);
    EXPECT_EQ(province_info[kProvincePrussia].owner, kRhine);
    EXPECT_EQ(ainfo[kBerlin].nation, kRhine);
    EXPECT_EQ(unit_info[kMilitaryCorps].nation, kPrussia);
    EXPECT_EQ(unit_info[kMilitaryCorps].lender, -1);
    EXPECT_EQ(relation_of(kFrance, kPrussia), RELATION_ALLIED);
}

// Bavaria is listed and within France's reach, yet create_poland leaves it and takes province 77.
// Being on the list is therefore not enough for this state.
TEST_F(Kingdoms, PolandTakesOnlyItsThreeProvinces)
{
    NATION& poland = s.nation(71, "Poland", NATION_KIND_CREATABLE);
    poland.capital_area = -1;
    for (int p = 0; p < kProvinceCount; ++p) poland.kingdom_provinces[p] = -1;
    poland.kingdom_provinces[kProvinceBavaria] = 1;
    poland.kingdom_provinces[77] = 1;
    s.province(77, "Warsaw", kSaxony).controller = kFrance;
    s.land_area(19, "Warsaw", kSaxony, 77).controller = kFrance;
    // Emptied just before the call, so an empty log afterwards shows that this way of creating a
    // state writes no headline.
    headline_log().headlines.clear();
    EXPECT_EQ(create_poland(71, kFrance), 71);
    EXPECT_EQ(province_info[77].owner, 71);
    EXPECT_EQ(ainfo[19].nation, 71);
    EXPECT_EQ(province_info[kProvinceBavaria].owner, kBavaria);
    EXPECT_TRUE(headline_log().headlines.empty());
}

// Three things must agree: the capital's city is held by the asking major, it is not besieged, and
// the major's creation right is not -1. The rows spoil the last two one at a time.
TEST_F(Kingdoms, CreatableStateFoundOnlyWithItsCapitalHeldUnbesieged)
{
    nation_info[kRhine].capital_area = kMunich;
    province_info[kProvinceBavaria].controller = kFrance;
    ainfo[kMunich].city_controller = kFrance;
    struct Case {
        int siege;
        int rights;
        int expected;
    };
    const Case cases[] = {
        {0, 0, kRhine},
        {1, 0, -1},   // besieged: the scan goes on and finds nothing
        {0, -1, -1},  // France may not create it
    };
    for (const Case& c : cases) {
        ainfo[kMunich].siege = static_cast<std::uint8_t>(c.siege);
        nation_info[kRhine].creation_rights[kFrance] = c.rights;
        EXPECT_EQ(find_creatable_state(kProvinceBavaria, kFrance), c.expected) << c.siege << " " << c.rights;
    }
    EXPECT_EQ(find_creatable_state(kProvinceFrance, kFrance), -1);  // listed by no state
    EXPECT_EQ(find_creatable_state(-1, kFrance), -1);
}

// A state that already exists is returned as its negative number, here -70, which tells adding a
// province apart from creating the state. Prussia, which did not create it, gets -1 for the same
// province.
TEST_F(Kingdoms, AnExistingStateIsOfferedForItsFurtherProvinces)
{
    ASSERT_EQ(create_kingdom(kRhine, kFrance), kRhine);
    EXPECT_EQ(find_creatable_state(kProvinceSaxony, kFrance), -kRhine);
    EXPECT_EQ(find_creatable_state(kProvinceSaxony, kPrussia), -1);
}

// Saxony is added although it was not France's to give when the state was created. The province
// must still be on the list: Prussia's is refused with -1, as is 900, which names no province.
TEST_F(Kingdoms, FreeStateAddsAListedProvince)
{
    ASSERT_EQ(create_kingdom(kRhine, kFrance), kRhine);
    place(s, 33, kSaxony, kCorpsClass, kDresden, 0, {{FACTOR_INFANTRY, 1}});
    EXPECT_EQ(create_free_state(kRhine, kProvinceSaxony), kRhine);
    EXPECT_EQ(province_info[kProvinceSaxony].owner, kRhine);
    EXPECT_EQ(ainfo[kDresden].nation, kRhine);
    EXPECT_EQ(unit_info[33].nation, kRhine);
    EXPECT_EQ(unit_info[33].lender, kSaxony);
    EXPECT_EQ(create_free_state(kRhine, kProvincePrussia), -1);
    EXPECT_EQ(province_info[kProvincePrussia].owner, kPrussia);
    EXPECT_EQ(create_free_state(kRhine, 900), -1);
}

// The first call has no effect because the state still controls Bavaria. Once Britain controls it
// the state goes, and the land returns to the remembered owner, Bavaria, not to the occupier.
TEST_F(Kingdoms, DissolvedOnlyWhenItControlsNoProvince)
{
    ASSERT_EQ(create_kingdom(kRhine, kFrance), kRhine);
    dissolve_kingdom(kRhine);
    EXPECT_EQ(province_info[kProvinceBavaria].owner, kRhine);  // still controls Bavaria
    province_info[kProvinceBavaria].controller = kBritain;
    dissolve_kingdom(kRhine);
    EXPECT_EQ(province_info[kProvinceBavaria].owner, kBavaria);
    EXPECT_EQ(province_info[kProvinceBavaria].controller, kBavaria);
    EXPECT_EQ(ainfo[kMunich].nation, kBavaria);
    EXPECT_EQ(ainfo[kMunich].controller, kBavaria);
    EXPECT_EQ(ainfo[kMunich].city_controller, kBavaria);
    EXPECT_EQ(relation_of(kRhine, kFrance), RELATION_NEUTRAL);
    EXPECT_TRUE(has_headline("Kingdom Of Rhine Is Dissolved"));
}

// This state still controls Saxony when it is dissolved, the situation in which Rhine was kept, so
// the test of control does not apply to it.
TEST_F(Kingdoms, Nation63IsAlwaysDissolved)
{
    NATION& w = s.nation(kStateAlwaysDissolved, "Westphalia", NATION_KIND_CREATABLE);
    for (int p = 0; p < kProvinceCount; ++p) w.kingdom_provinces[p] = -1;
    w.kingdom_provinces[kProvinceSaxony] = 1;
    province_info[kProvinceSaxony].controller = kFrance;
    ASSERT_EQ(create_kingdom(kStateAlwaysDissolved, kFrance), kStateAlwaysDissolved);
    dissolve_kingdom(kStateAlwaysDissolved);
    EXPECT_EQ(province_info[kProvinceSaxony].owner, kSaxony);
    EXPECT_EQ(ainfo[kDresden].nation, kSaxony);
}

// Only units serving this state and lent by the province's owner go back. Corps 30 fits both
// conditions and loses its lender mark; corps 34 is also lent by Bavaria but serves France, so it
// stays.
TEST_F(Kingdoms, ProvinceGivenBackWithTheUnitsItsOwnerLent)
{
    ASSERT_EQ(create_kingdom(kRhine, kFrance), kRhine);
    place(s, 34, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 1}}).lender = kBavaria;  // a loan to France
    return_province_to_previous_owner(kProvinceBavaria, kRhine);
    EXPECT_EQ(province_info[kProvinceBavaria].owner, kBavaria);
    EXPECT_EQ(ainfo[kMunich].nation, kBavaria);
    EXPECT_EQ(unit_info[kBavarianCorps].nation, kBavaria);
    EXPECT_EQ(unit_info[kBavarianCorps].lender, -1);
    EXPECT_EQ(unit_info[34].nation, kFrance);  // a loan to someone else is not touched
    return_province_to_previous_owner(kProvinceFrance, kRhine);  // not listed: nothing
    EXPECT_EQ(province_info[kProvinceFrance].owner, kFrance);
}

TEST_F(Kingdoms, FreeStatesAndTheirWars)
{
    EXPECT_EQ(free_state_joins_wars(kSaxony, kFrance), 0);  // not France's free state
    EXPECT_FALSE(at_war(kSaxony, kBritain));
    // Bavaria is France's free state and enters the war with Britain. The stance cases below are
    // read after this call, so their first row finds that war in place.
    EXPECT_EQ(free_state_joins_wars(kBavaria, kFrance), 1);
    EXPECT_TRUE(at_war(kBavaria, kBritain));
    struct Case {
        const char* what;
        int a, b;
        int expected;
    };
    // The answers are codes: 3 for a pair at war, 1 for a free state asked about its protector
    // while they share an enemy, and -1 when the first nation is not a free state of the kind
    // asked for.
    const Case cases[] = {
        {"at war", kBavaria, kBritain, 3},
        {"not a free state", kSaxony, kFrance, -1},
        {"shares France's enemy", kBavaria, kFrance, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(free_state_war_stance(c.a, c.b), c.expected) << c.what;
}

// Bavaria's capital is now an area of Rhine, so the query names Rhine. France still holds its own
// capital and gets -1, the same answer as a number outside the table.
TEST_F(Kingdoms, WhoHoldsACapital)
{
    ASSERT_EQ(create_kingdom(kRhine, kFrance), kRhine);
    nation_info[kBavaria].capital_area = kMunich;
    EXPECT_EQ(free_state_of_capital(kBavaria), kRhine);
    EXPECT_EQ(free_state_of_capital(kFrance), -1);
    EXPECT_EQ(free_state_of_capital(-1), -1);
    EXPECT_EQ(capital_held_by_enemy(kFrance), -1);
    EXPECT_EQ(capital_held_by_enemy(-1), -1);
}

}  // namespace
}  // namespace ardensk
