// Turkey's feudal corps under the computer on a small Turkey: one province
// whose capital it holds, with a feudal corps raised in the field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ai/ai_feudal_check.h"
#include "model/headlines/debug_log.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kProvince = 7;
constexpr int kCapital = 30;
constexpr int kPlain = 31;

class AiFeudalCheck : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        NATION& turkey = s.nation(MAJOR_TURKEY, "Turkey", NATION_KIND_MAJOR);
        std::strcpy(turkey.special_rules, "111111");
        s.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
        s.province(kProvince, "Rumelia", MAJOR_TURKEY).capital_area = kCapital;
        s.land_area(kCapital, "Adrianople", MAJOR_TURKEY, kProvince).city_controller = MAJOR_TURKEY;
        s.land_area(kPlain, "Thrace", MAJOR_TURKEY, kProvince);
        COUNTER& u = s.unit(5, "Feudal Corps", MAJOR_TURKEY, kCorpsClass, kPlain, AREALOC_FIELD_FIRST);
        std::strcpy(u.type_code, "14");
        u.home_provinces[0] = kProvince;
        set_factor(u, FACTOR_INFANTRY, 6, 6);
        clear_debug_log();
    }
};

TEST_F(AiFeudalCheck, AFeudalCorpsStandsDownWhenNoDangerIsNear)
{
    ai_feudal_check(MAJOR_TURKEY);
    EXPECT_EQ(unit_info[5].area, LOCATION_FORCE_POOL);
    const std::vector<std::string> expected = {"Turkey Playing Land Move Feudal Check...",
                                               "Feudal Corps Has Been Stood Down In Thrace!"};
    EXPECT_EQ(debug_log_lines(), expected);
}

TEST_F(AiFeudalCheck, AFeudalCorpsStaysRaisedWhileTurkeyIsAtWarWithRussia)
{
    set_at_war(MAJOR_TURKEY, MAJOR_RUSSIA);
    ai_feudal_check(MAJOR_TURKEY);
    EXPECT_EQ(unit_info[5].area, kPlain);
}

TEST_F(AiFeudalCheck, ANationWithoutTheFeudalRuleHasNoCheck)
{
    nation_info[MAJOR_TURKEY].special_rules[5] = '0';
    ai_feudal_check(MAJOR_TURKEY);
    EXPECT_EQ(unit_info[5].area, kPlain);
    EXPECT_TRUE(debug_log_lines().empty());
}

}  // namespace
}  // namespace ardensk
