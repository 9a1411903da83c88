// Turkey's feudal corps under the computer on a small Turkey: one province
// whose capital it holds, with a feudal corps raised in the field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ai/land/feudal_check.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Each test runs Turkey's feudal check once on a board where the corps is either raised in the
// field or waiting in the pool, then looks at where it ended up. The fixture starts with the corps
// raised at full strength and no enemy about. Tests for raising it must first bring up the
// Russians and then move the corps into the pool by hand. Log, headline and status line are
// compared as well, because the check reports what it does there.
constexpr int kProvince = 7;
constexpr int kCapital = 30;
constexpr int kPlain = 31;

class AiFeudalCheck : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        NATION& turkey = s.nation(MAJOR_TURKEY, "Turkey", NATION_KIND_MAJOR);
        // Each position is a rule switch read by index. Position 5 is the feudal rule, which the
        // last test turns off.
        std::strcpy(turkey.special_rules, "111111");
        s.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
        s.province(kProvince, "Rumelia", MAJOR_TURKEY).capital_area = kCapital;
        s.land_area(kCapital, "Adrianople", MAJOR_TURKEY, kProvince).city_controller = MAJOR_TURKEY;
        s.land_area(kPlain, "Thrace", MAJOR_TURKEY, kProvince);
        COUNTER& u = s.unit(5, "Feudal Corps", MAJOR_TURKEY, kCorpsClass, kPlain, AREALOC_FIELD_FIRST);
        std::strcpy(u.type_code, "14");
        // This ties the corps to the province, and the raising test expects it back in one of that
        // province's two areas.
        u.home_provinces[0] = kProvince;
        set_factor(u, FACTOR_INFANTRY, 6, 6);
        clear_debug_log();
    }

    // Russia at war with Turkey, with a corps across the border of the
    // province, two areas from its capital.
    void russians_two_areas_from_the_capital()
    {
        constexpr int kBorder = 32;
        set_at_war(MAJOR_TURKEY, MAJOR_RUSSIA);
        s.land_area(kBorder, "Bessarabia", MAJOR_RUSSIA, 8);
        // The chain runs capital, plain, border, which puts the Russians two steps from the
        // capital.
        s.connect(kCapital, kPlain, 0).connect(kPlain, kBorder, 0);
        COUNTER& russians = s.unit(6, "Russian Corps", MAJOR_RUSSIA, kCorpsClass, kBorder, AREALOC_FIELD_FIRST);
        set_factor(russians, FACTOR_INFANTRY, 8, 8);
        russians.movement = russians.movement_points = 4;
    }

    // Takes the unit out of its box into the force pool.
    static void stand_in_pool(int unit)
    {
        // The area and slot are still needed to find the box, so they are overwritten only after
        // the box has been cleaned.
        COUNTER& u = unit_info[unit];
        AINFO& a = ainfo[u.area];
        for (int& entry : a.loc_units[u.slot])
            if (entry == unit) entry = -1;
        // Marking the whole box empty is right only because the corps stands there alone. With
        // another unit in the box, that unit would be lost from it.
        a.loc_top[u.slot] = -1;
        u.area = LOCATION_FORCE_POOL;
        u.slot = LOCATION_FORCE_POOL;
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

// No Russian corps is placed, so the state of war alone must keep the corps raised.
TEST_F(AiFeudalCheck, AFeudalCorpsStaysRaisedWhileTurkeyIsAtWarWithRussia)
{
    set_at_war(MAJOR_TURKEY, MAJOR_RUSSIA);
    ai_feudal_check(MAJOR_TURKEY);
    EXPECT_EQ(unit_info[5].area, kPlain);
}

TEST_F(AiFeudalCheck, AFeudalCorpsInThePoolIsRaisedAtHomeWhenAnEnemyCorpsMarchesOnTheCapital)
{
    russians_two_areas_from_the_capital();
    stand_in_pool(5);
    ai_feudal_check(MAJOR_TURKEY);
    const COUNTER& u = unit_info[5];
    // Either home area will do. This has to stop the test on failure, because the area is used as
    // an index into ainfo on the next line.
    ASSERT_TRUE(u.area == kCapital || u.area == kPlain) << u.area;
    const std::string line = std::string("Feudal Corps Has Been Placed In ") + ainfo[u.area].name + "!";
    EXPECT_EQ(debug_log_lines().back(), line);
    ASSERT_FALSE(headline_log().headlines.empty());
    const std::string& headline = headline_log().headlines.front();
    EXPECT_EQ(headline.substr(headline.size() - line.size()), line) << headline;
    EXPECT_EQ(status_line().text, line);
}

TEST_F(AiFeudalCheck, AFeudalCorpsBelowAFifthOfItsStrengthIsNotRaised)
{
    russians_two_areas_from_the_capital();
    stand_in_pool(5);
    set_factor(unit_info[5], FACTOR_INFANTRY, 6, 1);
    // The empty cavalry raises the maximum without adding strength, so the 1 infantry is measured
    // against 10 factors and not 6.
    set_factor(unit_info[5], FACTOR_CAVALRY, 4, 0);
    ai_feudal_check(MAJOR_TURKEY);
    EXPECT_EQ(unit_info[5].area, LOCATION_FORCE_POOL) << "1 is less than (6 + 4) / 5";
}

// The first test stands the same corps down on the same board, so its staying in place shows that
// the check did not run. Even the opening log line must be missing.
TEST_F(AiFeudalCheck, ANationWithoutTheFeudalRuleHasNoCheck)
{
    nation_info[MAJOR_TURKEY].special_rules[5] = '0';
    ai_feudal_check(MAJOR_TURKEY);
    EXPECT_EQ(unit_info[5].area, kPlain);
    EXPECT_TRUE(debug_log_lines().empty());
}

}  // namespace
}  // namespace ardensk
