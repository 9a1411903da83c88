// Forces leaving a nation's territory when relations or access changed.
#include <gtest/gtest.h>

#include <string>

#include "model/areas/area_scan.h"
#include "model/headlines/headline_log.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/territory_forces.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Puts one Prussian corps on a chosen area of the shared summer scenario, runs a rule that makes
// forces leave, and reads back the corps' area and box and the headline log. The first test
// rebuilds the scenario and empties the log for each row of its table, so the rows do not affect
// each other.
constexpr int kPrussianCorps = 60;

class TerritoryForces : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        free_force_pools();
    }
    ScenarioBuilder s;
};

TEST_F(TerritoryForces, ForcesWithoutAccessLeaveTheNationsLand)
{
    struct Case {
        const char* what;
        int area;
        int access;
        bool leaves;
    };
    const Case cases[] = {
        {"French land, no access", kLorraine, ACCESS_NONE, true},
        {"French land, access", kLorraine, ACCESS_VOLUNTARY, false},
        {"France's free state, no access", kMunich, ACCESS_NONE, true},
        {"Saxon land", kDresden, ACCESS_NONE, false},
    };
    for (const Case& c : cases) {
        // gtest runs SetUp once per test and not once per row, so the loop renews the builder and
        // the scenario itself before it places the corps again.
        s = ScenarioBuilder();
        SetUp();
        place(s, kPrussianCorps, kPrussia, kCorpsClass, c.area, 0, {{FACTOR_INFANTRY, 3}});
        nation_info[kFrance].access[kPrussia] = c.access;
        headline_log().headlines.clear();
        remove_forces_from_territory(kFrance, kPrussia);
        // Leaving means only that the corps is no longer on its starting area; where it goes is
        // not checked.
        EXPECT_EQ(unit_info[kPrussianCorps].area != c.area, c.leaves) << c.what;
        const std::string told = std::string("Prussia Forces In ") + ainfo[c.area].name;
        // The empty test has to come first, because front() needs at least one headline.
        const bool headline = !headline_log().headlines.empty() &&
                              headline_log().headlines.front().find(told) != std::string::npos;
        EXPECT_EQ(headline, c.leaves) << c.what;
    }
}

TEST_F(TerritoryForces, CitiesOfTheGrantingNationAreLeftWhenAccessEnds)
{
    province_info[kProvinceFrance].capital_area = kParis;
    place(s, kPrussianCorps, kPrussia, kCorpsClass, kParis, 1, {{FACTOR_INFANTRY, 3}});
    leave_cities_after_access(kBritain, kPrussia);  // Paris is not Britain's
    EXPECT_EQ(unit_info[kPrussianCorps].slot, 1);
    leave_cities_after_access(kFrance, kPrussia);
    // The area stays Paris and only the box changes, from slot 1 to a field box, so the area alone
    // would not show that the corps left the city.
    EXPECT_EQ(unit_info[kPrussianCorps].area, kParis);
    EXPECT_TRUE(area_scan::in_field_box(unit_info[kPrussianCorps]));
}

}  // namespace
}  // namespace ardensk
