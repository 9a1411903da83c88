// The computer player's economic bonus on the small diplomatic world: the
// level's base fraction, the additions for a trailing zone, a human rival
// in the nation's sphere and an enforced peace, and the level's dice.
#include <gtest/gtest.h>

#include "model/queries/dice.h"
#include "model/store/store.h"
#include "rules/economy/ai_economic_bonus.h"
#include "rules/nations/nation_codes.h"
#include "support/diplomacy_fixture.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// Sets up one French province whose values make the bonus easy to read: 40 money and 20 manpower,
// so each tenth is worth 4 money and 2 manpower. The tests choose the zone and the player type and
// then read the four amounts.
class EconomicBonus : public DiplomacyTest {
public:
    EconomicBonus()
    {
        s.paying_province(60, "Ile de France", kFrance, 60, 40, 20);
        nation_info[kFrance].vp_needed = 200;
    }

    // Puts a one-cell status table in place, so the lookup can give no zone other than the one
    // passed in.
    static void zone_is(const char* zone)
    {
        RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, zone);
    }

    struct Bonus {
        int vp = 0, money = 0, manpower = 0, pp = 0;
    };

    // Gathers the four output parameters into one value. They start at 0, so an amount that is not
    // granted reads as 0.
    static Bonus bonus_of(int nation)
    {
        Bonus b;
        ai_economic_bonus(nation, b.vp, b.money, b.manpower, b.pp);
        return b;
    }
};

TEST_F(EconomicBonus, AHardFranceInZone1GetsThirtyFivePercent)
{
    zone_is("1");
    player_info[kFrance].type = PLAYER_TYPE_HARD_AI;
    const Bonus b = bonus_of(kFrance);
    // 35 percent of 40 is 14, and of 20 it is 7.
    EXPECT_EQ(b.money, 14);
    EXPECT_EQ(b.manpower, 7);
    EXPECT_GE(b.vp, 0);
    // Victory and political points are drawn at random, so only their range can be checked.
    EXPECT_LT(b.vp, 10);
    EXPECT_LT(b.pp, 3);
}

TEST_F(EconomicBonus, AnEasyComputerAlwaysDrawsNoPoliticalPoints)
{
    zone_is("3");
    player_info[kFrance].type = PLAYER_TYPE_EASY_AI;
    // Repeated because the points depend on a draw; one zero could be luck, and the money must not
    // vary at all.
    for (int draw = 0; draw < 20; ++draw) {
        const Bonus b = bonus_of(kFrance);
        EXPECT_EQ(b.pp, 0);
        EXPECT_EQ(b.money, 4);
        EXPECT_LT(b.vp, 2);
    }
}

TEST_F(EconomicBonus, AHumanRivalHoldingTheSphereAndEachEnforcedPeaceAddATenth)
{
    zone_is("3");
    computer_plays(kFrance);
    // The base here is a fifth of 40, which is 8. The rival in the sphere adds a tenth, 12; allied
    // to France, Britain no longer counts and it is 8 again; two enforced peaces add two tenths,
    // 16.
    EXPECT_EQ(bonus_of(kFrance).money, 8);
    s.nation(8, "Holland", NATION_KIND_MINOR);
    relate(kBritain, 8, RELATION_FREE_STATE);
    EXPECT_EQ(bonus_of(kFrance).money, 12);
    relate(kFrance, kBritain, RELATION_ALLIED);
    EXPECT_EQ(bonus_of(kFrance).money, 8);
    nation_info[kFrance].enforced_peace[kAustria] = 4;
    nation_info[kFrance].enforced_peace[kPrussia] = 2;
    EXPECT_EQ(bonus_of(kFrance).money, 16);
}

// The seat type is left as the fixture has it, a person's, and that alone keeps all four amounts
// at 0 whatever the zone.
TEST_F(EconomicBonus, APersonsSeatGetsNothing)
{
    zone_is("0");
    const Bonus b = bonus_of(kFrance);
    EXPECT_EQ(b.money, 0);
    EXPECT_EQ(b.manpower, 0);
    EXPECT_EQ(b.vp, 0);
    EXPECT_EQ(b.pp, 0);
}

}  // namespace
}  // namespace ardensk
