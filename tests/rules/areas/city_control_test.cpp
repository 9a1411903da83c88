// A besieged capital falling to its besieger, the recheck of every city, a
// minor's holders at a new game and the first warring pair of an area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/store/store.h"
#include "rules/areas/area_control.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/city_control.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class CityControl : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        relate(kFrance, kPrussia, RELATION_WAR);
    }
    ScenarioBuilder s;
};

TEST_F(CityControl, ABesiegedCapitalFallsToItsBesieger)
{
    place(s, 30, kPrussia, kGarrisonClass, kBerlin, 1, {{FACTOR_INFANTRY, 3}});
    place(s, 31, kFrance, kCorpsClass, kBerlin, 3, {{FACTOR_INFANTRY, 6}});
    ainfo[kBerlin].siege = 1;
    ainfo[kBerlin].battle_pending = 1;
    const ContextSnapshot snapshot;
    EXPECT_EQ(resolve_city_fall(kBerlin), kFrance);
    EXPECT_EQ(ainfo[kBerlin].city_controller, kFrance);
    EXPECT_EQ(unit_info[31].area, kBerlin);
    EXPECT_TRUE(unit_info[31].slot == AREALOC_FIELD_FIRST || unit_info[31].slot == AREALOC_FIELD_OPPOSING)
        << "the besiegers step out into the field, where the placement rules put them";
    EXPECT_EQ(ainfo[kBerlin].siege, 0);
    EXPECT_EQ(ainfo[kBerlin].battle_pending, 0);
    EXPECT_STREQ(message_buffer, "City Of Berlin Has Fallen To France");
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

// After the fall the besieger holds the city while the area stays with the
// province's controller, and the capital's falling count starts again.
TEST_F(CityControl, ControlAfterTheFallOfACapital)
{
    place(s, 30, kPrussia, kGarrisonClass, kBerlin, 1, {{FACTOR_INFANTRY, 3}});
    place(s, 31, kFrance, kCorpsClass, kBerlin, 3, {{FACTOR_INFANTRY, 6}});
    ainfo[kBerlin].siege = 1;
    nation_info[kPrussia].status = NATION_STATUS_CAPITAL_FALLING_1;
    ASSERT_EQ(resolve_city_fall(kBerlin), kFrance);
    EXPECT_EQ(nation_info[kPrussia].status, NATION_STATUS_NORMAL);

    ASSERT_EQ(remove_from_area(kBerlin, AREALOC_CITY_FIRST, 30), 0) << "the garrison is taken";
    unit_info[30].area = LOCATION_FORCE_POOL;
    EXPECT_EQ(resolve_area_control(kBerlin), kFrance);
    EXPECT_EQ(ainfo[kBerlin].city_controller, kFrance);
    EXPECT_EQ(ainfo[kBerlin].controller, kPrussia);
    EXPECT_STREQ(message_buffer, "") << "the city had already changed hands";
}

// With no garrison left there is no besieging pair, and a besieger of
// "nobody" counts as faced: the recheck keeps the siege and the holder,
// and the city's fall decides it.
TEST_F(CityControl, ABesiegedCityWithoutItsGarrisonIsRechecked)
{
    place(s, 31, kFrance, kCorpsClass, kBerlin, 3, {{FACTOR_INFANTRY, 6}});
    ainfo[kBerlin].siege = 1;
    const int holder = ainfo[kBerlin].city_controller;
    const ContextSnapshot snapshot;
    refresh_city_controller(kBerlin);
    EXPECT_EQ(ainfo[kBerlin].siege, 1);
    EXPECT_EQ(ainfo[kBerlin].city_controller, holder);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

TEST_F(CityControl, AFallWithoutABesiegerOnlyClearsTheFlags)
{
    ainfo[kBerlin].siege = 1;
    ainfo[kBerlin].battle_pending = 1;
    EXPECT_EQ(resolve_city_fall(kBerlin), -1);
    EXPECT_EQ(ainfo[kBerlin].siege, 0);
    EXPECT_EQ(ainfo[kBerlin].battle_pending, 0);
    EXPECT_EQ(ainfo[kBerlin].city_controller, kPrussia);
}

TEST_F(CityControl, AnOverfullCityIsFound)
{
    struct Case {
        const char* what;
        int factors;
        int expected;
    };
    const Case cases[] = {
        {"11 land factors in a city of size 2", 11, kMunich},
        {"10 land factors fit", 10, -1},
    };
    for (const Case& c : cases) {
        place(s, 30, kBavaria, kCorpsClass, kMunich, 1, {{FACTOR_INFANTRY, c.factors}});
        EXPECT_EQ(recheck_cities_find_overfull(), c.expected) << c.what;
    }
}

TEST_F(CityControl, WarringNationsAndMinorHolders)
{
    place(s, 30, kPrussia, kGarrisonClass, kBerlin, 1, {{FACTOR_INFANTRY, 3}});
    EXPECT_EQ(find_warring_nation_in_area(kBerlin), -1) << "a single garrison";
    place(s, 31, kFrance, kGarrisonClass, kBerlin, 3, {{FACTOR_INFANTRY, 3}});
    EXPECT_EQ(find_warring_nation_in_area(kBerlin), kFrance) << "the lower of the warring pair";
    set_minor_area_control(kMunich);
    EXPECT_EQ(ainfo[kMunich].controller, kFrance) << "a free state's land is held by its protector";
    EXPECT_EQ(ainfo[kMunich].city_controller, kFrance);
    ainfo[kDresden].city_controller = kPrussia;
    set_minor_area_control(kDresden);
    EXPECT_EQ(ainfo[kDresden].city_controller, kSaxony) << "a neutral minor holds its own";
    set_minor_area_control(kBerlin);
    EXPECT_EQ(ainfo[kBerlin].city_controller, kPrussia) << "a major's area is left alone";
}

// A garrisoned minor city settled at the start keeps the holders the city
// recheck after a phase gives it; an ungarrisoned one keeps its protector.
TEST_F(CityControl, AGarrisonedMinorCitySettledAtTheStartIsLeftAsItIsByTheRecheck)
{
    set_minor_area_control(kMunich);
    settle_garrisoned_minor_city(kMunich);
    EXPECT_EQ(ainfo[kMunich].city_controller, kFrance) << "no garrison, nothing settled";
    place(s, 30, kBavaria, kGarrisonClass, kMunich, 1, {{FACTOR_INFANTRY, 3}});
    settle_garrisoned_minor_city(kMunich);
    const int controller = ainfo[kMunich].controller;
    const int city_controller = ainfo[kMunich].city_controller;
    EXPECT_EQ(city_controller, kBavaria) << "the free state holds its own city, as the resolution gives it";
    EXPECT_STREQ(message_buffer, "");
    (void)recheck_cities_find_overfull();
    EXPECT_EQ(ainfo[kMunich].controller, controller);
    EXPECT_EQ(ainfo[kMunich].city_controller, city_controller);
}

}  // namespace
}  // namespace ardensk
