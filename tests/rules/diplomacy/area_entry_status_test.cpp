// What entering an area means for a nation, rule by rule.
#include <gtest/gtest.h>

#include "model/store/store.h"
#include "rules/diplomacy/area_entry_status.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class AreaEntryStatus : public ContextTest {
protected:
    // SetUp fills the scenario before each test body; s stays a member so that a test can add
    // nations and areas to it afterwards.
    void SetUp() override { build(s); }
    ScenarioBuilder s;
};

TEST_F(AreaEntryStatus, RulesInOrder)
{
    constexpr int kHesse = 42;
    constexpr int kHesseArea = 18;
    // Saxony is an uncontrolled minor already; Hesse is a second one, needed for the rule that
    // such minors treat each other's soil as friendly.
    s.nation(kHesse, "Hesse", NATION_KIND_MINOR);
    s.land_area(kHesseArea, "Kassel", kHesse, 6);
    struct Case {
        const char* what;
        int nation;
        int area;
        int expected;
    };
    // A nation of -1 and an area of 900 are answered with closed. The free state rule is checked
    // in both directions, France into Munich and Bavaria into Paris. Saxony finds another
    // uncontrolled minor's soil friendly but a major's closed.
    const Case cases[] = {
        {"no nation", -1, kParis, ENTRY_CLOSED},
        {"own soil", kFrance, kParis, ENTRY_FRIENDLY},
        {"enemy soil", kFrance, kLondon, ENTRY_ENEMY},
        {"soil of a free state", kFrance, kMunich, ENTRY_FRIENDLY},
        {"a free state on its controller's soil", kBavaria, kParis, ENTRY_FRIENDLY},
        {"a neutral minor", kFrance, kDresden, ENTRY_NEUTRAL_MINOR},
        {"a major without access", kFrance, kBerlin, ENTRY_CLOSED},
        {"a sea area", kFrance, kChannel, ENTRY_CLOSED},
        {"uncontrolled minors are friends", kSaxony, kHesseArea, ENTRY_FRIENDLY},
        {"an uncontrolled minor on a major's soil", kSaxony, kBerlin, ENTRY_CLOSED},
        {"an area outside the map", kFrance, 900, ENTRY_CLOSED},
    };
    for (const Case& c : cases) EXPECT_EQ(get_area_entry_status(c.nation, c.area), c.expected) << c.what;
}

TEST_F(AreaEntryStatus, AccessOpensAMajorsSoilAndAControlledMinors)
{
    // Access is stored with the host and indexed by the guest. Prussia names only France here, and
    // Bavaria follows because France controls it.
    nation_info[kPrussia].access[kFrance] = ACCESS_VOLUNTARY;
    EXPECT_EQ(get_area_entry_status(kFrance, kBerlin), ENTRY_FRIENDLY);
    EXPECT_EQ(get_area_entry_status(kBavaria, kBerlin), ENTRY_FRIENDLY);  // through its controlling power
    // Saxony becomes Prussia's free state: its soil opens with Prussia's access.
    nation_info[kSaxony].relation[kPrussia] = RELATION_FREE_STATE;
    nation_info[kPrussia].relation[kSaxony] = RELATION_FREE_STATE;
    EXPECT_EQ(get_area_entry_status(kFrance, kDresden), ENTRY_FRIENDLY);
    nation_info[kPrussia].access[kFrance] = ACCESS_NONE;
    EXPECT_EQ(get_area_entry_status(kFrance, kDresden), ENTRY_CLOSED);
}

TEST_F(AreaEntryStatus, WarWithTheOwnerButNotTheProvinceControllerGoesOn)
{
    // Kent is held by Prussia, and so is its province: France at war with
    // Britain only does not see enemy territory.
    ainfo[kKent].controller = kPrussia;
    province_info[kProvinceBritain].controller = kPrussia;
    EXPECT_EQ(get_area_entry_status(kFrance, kKent), ENTRY_CLOSED);
    // Returning only the province to Britain makes Kent enemy ground again, although Prussia still
    // controls the area itself. The war counts here only when owner and province controller are
    // both the enemy.
    province_info[kProvinceBritain].controller = kBritain;
    EXPECT_EQ(get_area_entry_status(kFrance, kKent), ENTRY_ENEMY);
}

TEST_F(AreaEntryStatus, AMissingControllerRepairsTheProvince)
{
    ainfo[kDresden].controller = -1;
    province_info[kProvinceSaxony].controller = kPrussia;
    // This query also writes: with no controller on the area, it puts the province back from
    // Prussia to Saxony and marks both the area and the province as changed.
    EXPECT_EQ(get_area_entry_status(kFrance, kDresden), ENTRY_NEUTRAL_MINOR);
    EXPECT_EQ(province_info[kProvinceSaxony].controller, kSaxony);
    EXPECT_EQ(change_marks.changed_areas[kDresden], 1);
    EXPECT_EQ(change_marks.changed_provinces[kProvinceSaxony], 1);
}

}  // namespace
}  // namespace ardensk
