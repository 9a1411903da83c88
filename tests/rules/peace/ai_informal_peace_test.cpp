// The computer's will to make peace and its fear of the human majors: the
// informal peace it offers an enemy (the score, the die against the months
// of war, the wars that forbid an offer) and the common-enemies modifier of
// its alliances and peace answers. Great Britain's row of "Majoralliances"
// names Spain its traditional enemy and Prussia its ally.
#include <gtest/gtest.h>

#include "games/player_record.h"
#include "model/areas/geography.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "rules/peace/ai_informal_peace.h"
#include "support/diplomacy_fixture.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

constexpr int kMadrid = 1;
constexpr int kBerlin = 2;
constexpr int kVienna = 3;

class InformalPeace : public DiplomacyTest {
protected:
    InformalPeace()
    {
        major_alliances_table(0, {});
        set_major_alliance_mod(kBritain, kSpain, -9);
        set_major_alliance_mod(kBritain, kPrussia, 4);
        RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, "3");
        for (int major = 0; major < kMajorPowerCount; ++major) computer_plays(major);
        s.land_area(kMadrid, "Madrid", kSpain, 0);
        s.land_area(kBerlin, "Berlin", kPrussia, 1);
        s.land_area(kVienna, "Vienna", kAustria, 2);
        nation_info[kPrussia].capital_area = kBerlin;
        nation_info[kAustria].capital_area = kVienna;
        relate(kBritain, kSpain, RELATION_WAR);
        // A British corps in Spain: the two meet on the enemy's soil.
        unit(1, "British I Corps", kBritain, kCorpsClass, kMadrid, 0, 4);
    }

    // A major ally of Great Britain at war with Spain too.
    void ally_fights_spain(int ally)
    {
        relate(kBritain, ally, RELATION_ALLIED);
        relate(ally, kSpain, RELATION_WAR);
    }
};

TEST_F(InformalPeace, TheTraditionalEnemyMetOnItsSoilScoresExactlySeventyFive)
{
    EXPECT_EQ(ai_informal_peace_score(kBritain, kSpain), 75);
    unit_info[1].area = -5;  // back in the pool: no forces on either side's soil
    EXPECT_EQ(ai_informal_peace_score(kBritain, kSpain), 50);
    EXPECT_EQ(ai_informal_peace_score(kBritain, kPrussia), -75 - 25) << "the traditional ally, never met";
    ally_fights_spain(kAustria);
    EXPECT_EQ(ai_informal_peace_score(kBritain, kSpain), 75) << "an ally at war with the enemy adds 25";
}

struct FranceBorderCase {
    int nation;
    int enemy;
};

class InformalPeaceFranceBorder : public InformalPeace, public ::testing::WithParamInterface<FranceBorderCase> {};

// French forces in a French province on Austria's border count for France
// weighing peace with Austria, and for Austria weighing peace with France.
TEST_P(InformalPeaceFranceBorder, FrenchFieldForcesOnTheOthersBorderAddFifty)
{
    relate(kFrance, kAustria, RELATION_WAR);
    s.land_area(5, "Strasbourg", kFrance, 4);
    s.connect(5, kVienna, BORDER_PLAIN);
    // A French corps far from the border, so that France is not spent either way.
    s.land_area(6, "Paris", kFrance, 5);
    unit(4, "French I Corps", kFrance, kCorpsClass, 6, 0, 5);
    const int without = ai_informal_peace_score(GetParam().nation, GetParam().enemy);
    unit(3, "French II Corps", kFrance, kCorpsClass, 5, 0, 5);
    EXPECT_EQ(ai_informal_peace_score(GetParam().nation, GetParam().enemy) - without, 50);
}

INSTANTIATE_TEST_SUITE_P(Cases, InformalPeaceFranceBorder,
                         ::testing::Values(FranceBorderCase{kFrance, kAustria}, FranceBorderCase{kAustria, kFrance}));

struct MonthsCase {
    int war_months;
    int offers;
};

class InformalPeaceMonths : public InformalPeace, public ::testing::WithParamInterface<MonthsCase> {};

TEST_P(InformalPeaceMonths, OnTheLowestDieAScoreOfSeventyFiveNeedsMoreThanFortySixMonthsOfWar)
{
    ai_nation[kSpain].war_months[kBritain] = GetParam().war_months;
    ardensk::script_dice({0});  // 1 on the d100
    EXPECT_EQ(ai_informal_peace(kBritain, kSpain), GetParam().offers);
    EXPECT_EQ(nation_info[kBritain].peace_request[kSpain], GetParam().offers == 1 ? 2 : 0);
    if (GetParam().offers == 1) {
        EXPECT_EQ(headlines_written(), std::vector<std::string>{"Great Britain Attempting Informal Peace With Spain!"});
    } else {
        EXPECT_TRUE(headlines_written().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InformalPeaceMonths,
                         ::testing::Values(MonthsCase{46, 0}, MonthsCase{47, 1}, MonthsCase{0, 0}));

TEST_F(InformalPeace, NoOfferWhileTwoAlliesFightTheEnemyOrAnAllysCapitalIsThreatened)
{
    ai_nation[kSpain].war_months[kBritain] = 200;
    ally_fights_spain(kPrussia);
    ally_fights_spain(kAustria);
    ardensk::script_dice({0});
    EXPECT_EQ(ai_informal_peace(kBritain, kSpain), 0) << "two allies fight Spain";
    relate(kBritain, kAustria, RELATION_NEUTRAL);
    s.land_area(4, "Oder", kPrussia, 1);
    s.connect(kBerlin, 4, BORDER_PLAIN);
    unit(2, "Spanish Corps", kSpain, kCorpsClass, 4, 0, 3);
    ardensk::script_dice({0});
    EXPECT_EQ(ai_informal_peace(kBritain, kSpain), 0) << "Spanish forces near Berlin";
    relate(kPrussia, kSpain, RELATION_NEUTRAL);
    ardensk::script_dice({0});
    EXPECT_EQ(ai_informal_peace(kBritain, kSpain), 1) << "Prussia made its peace";
}

TEST_F(InformalPeace, FranceAndBritainMakeNoInformalPeaceWhileTheOptionForbidsIt)
{
    relate(kBritain, kFrance, RELATION_WAR);
    ai_nation[kFrance].war_months[kBritain] = 500;
    s.option(10, "No British French Alliance", true);
    EXPECT_EQ(ai_informal_peace(kBritain, kFrance), 0);
    option_table[10].on = 0;
    ardensk::script_dice({0});
    EXPECT_EQ(ai_informal_peace(kBritain, kFrance), 1);
}

struct CommonEnemiesCase {
    int toward_b;  ///< Great Britain's value toward Prussia
    int b;
    bool spain_leads;
    int mod;
};

class CommonEnemies : public InformalPeace, public ::testing::WithParamInterface<CommonEnemiesCase> {};

TEST_P(CommonEnemies, AHumanMajorInTheTopZoneThatTheNationDislikesMovesItsAttitude)
{
    const CommonEnemiesCase& c = GetParam();
    player_info[kSpain].type = PLAYER_TYPE_HUMAN;  // disliked (-9) and in zone 3
    set_major_alliance_mod(kBritain, kPrussia, c.toward_b);
    nation_info[kSpain].vp = c.spain_leads ? 99 : 0;
    EXPECT_EQ(ai_common_enemies_mod(kBritain, c.b), c.mod);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommonEnemies,
                         ::testing::Values(CommonEnemiesCase{3, kPrussia, false, 2},
                                           CommonEnemiesCase{0, kPrussia, false, 1},
                                           CommonEnemiesCase{-1, kPrussia, false, 0},
                                           CommonEnemiesCase{0, kSpain, false, -2},
                                           CommonEnemiesCase{0, kSpain, true, -3},
                                           CommonEnemiesCase{0, kBavaria, false, 0}));

TEST_F(InformalPeace, AComputerMajorFearsNoComputerPlayedMajor)
{
    EXPECT_EQ(ai_common_enemies_mod(kBritain, kPrussia), 0);
    EXPECT_EQ(ai_common_enemies_mod(kBritain, kSpain), 0);
}

}  // namespace
}  // namespace ardensk
