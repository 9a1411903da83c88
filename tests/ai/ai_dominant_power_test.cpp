// Which majors hold the dominant power status on the small diplomatic
// world: a rising major gains it by holding its sphere and its own soil,
// France loses it when its sphere falls away, and the status is renewed at
// every call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/economy/dominant_power.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/diplomacy_fixture.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

class DominantPower : public DiplomacyTest {
public:
    DominantPower()
    {
        RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, "2");
        s.province(50, "Brandenburg", kPrussia);
        s.province(51, "Ile de France", kFrance);
    }

    // Minors 9, 33 and 63 as Prussia's free states and province 23 under
    // its control: four points.
    void prussian_sphere()
    {
        for (int minor : {9, 33, 63}) {
            s.nation(minor, "Minor", NATION_KIND_MINOR);
            relate(kPrussia, minor, RELATION_FREE_STATE);
        }
        s.province(23, "Hanover", kPrussia);
    }
};

TEST_F(DominantPower, PrussiaHoldingItsSphereAndItsSoilAtPeaceGainsTheStatus)
{
    prussian_sphere();
    ai_update_dominant_power(kPrussia);
    EXPECT_EQ(nation_info[kPrussia].dominance, 2);
    EXPECT_EQ(headlines_written(), (std::vector<std::string>{"Prussia Gains Dominant Power Status"}));
}

TEST_F(DominantPower, AProvinceOfItsOwnInOtherHandsOrAWarWithAMajorKeepsItFromTheStatus)
{
    prussian_sphere();
    province_info[50].controller = kFrance;
    ai_update_dominant_power(kPrussia);
    EXPECT_EQ(nation_info[kPrussia].dominance, 0);

    province_info[50].controller = kPrussia;
    relate(kPrussia, kAustria, RELATION_WAR);
    ai_update_dominant_power(kPrussia);
    EXPECT_EQ(nation_info[kPrussia].dominance, 0);
    EXPECT_TRUE(headlines_written().empty());
}

TEST_F(DominantPower, TheStatusFallsBackSilentlyOnceTheSphereIsShort)
{
    prussian_sphere();
    ai_update_dominant_power(kPrussia);
    headline_log_clear();
    province_info[23].controller = kFrance;
    ai_update_dominant_power(kPrussia);
    EXPECT_EQ(nation_info[kPrussia].dominance, 0);
    EXPECT_TRUE(headlines_written().empty());
}

TEST_F(DominantPower, FranceWithItsSphereLostAtPeaceLosesTheStatusAndAtWarKeepsItsZoneLevel)
{
    ai_update_dominant_power(kFrance);
    EXPECT_EQ(nation_info[kFrance].dominance, 2);
    EXPECT_EQ(headlines_written(), (std::vector<std::string>{"France Loses Dominant Power Status"}));

    relate(kFrance, kBritain, RELATION_WAR);
    ai_update_dominant_power(kFrance);
    EXPECT_EQ(nation_info[kFrance].dominance, 1);
}

TEST_F(DominantPower, FranceHoldingEnoughOfItsSphereKeepsItsZoneLevel)
{
    for (int minor : {8, 9}) {
        s.nation(minor, "Minor", NATION_KIND_MINOR);
        relate(kFrance, minor, RELATION_FREE_STATE);
    }
    ai_update_dominant_power(kFrance);
    EXPECT_EQ(nation_info[kFrance].dominance, 1);
    EXPECT_TRUE(headlines_written().empty());
}

}  // namespace
}  // namespace ardensk
