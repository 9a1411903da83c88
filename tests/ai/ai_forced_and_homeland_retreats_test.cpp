// The computer's retreats that no odds decide: corps forced out of a land
// whose access they hold on forced terms, corps besieging across the
// border coming home to an invaded homeland; and the Russian odds of 1812.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ai/land/ineffective_corps.h"
#include "ai/land/planned_retreats.h"
#include "ai/retreat_fixture.h"
#include "model/queries/dice.h"
#include "support/golden_text.h"

namespace ardensk {
namespace {

using namespace retreat_fixture;

constexpr int kSaar = 303;
constexpr int kMainz = 304;
constexpr int kLorraine = kBorder;

class AiForcedRetreats : public RetreatRoad {
protected:
    void SetUp() override
    {
        RetreatRoad::SetUp();
        // At peace with Prussia, a French corps stands in its land.
        nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL;
        nation_info[MAJOR_PRUSSIA].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
        corps(1, MAJOR_FRANCE, kSaar, 10, "FR Davout");
        clear_debug_log();
    }
};

struct Access {
    const char* name;
    int access;
    int destination;  ///< -1: stays
};

class AiForcedRetreatByAccess : public AiForcedRetreats, public ::testing::WithParamInterface<Access> {};

// Forced access sends the corps three steps back, out of Prussia's land;
// without access it is no business of the forced retreats. The odds pass
// passes over the corps ordered, and counts none of them.
TEST_P(AiForcedRetreatByAccess, ACorpsHoldingForcedAccessLeavesTheLand)
{
    const Access& a = GetParam();
    nation_info[MAJOR_FRANCE].access[MAJOR_PRUSSIA] = a.access;
    EXPECT_EQ(ai_plan_retreats(MAJOR_FRANCE, 1, 1, 1), 0);
    EXPECT_EQ(unit_info[1].intercept_mode, a.destination);
    EXPECT_EQ(unit_info[1].order_kind, a.destination == -1 ? -1 : kAiGoalRetreat);
    if (a.destination == -1) return;
    EXPECT_EQ(unit_info[1].order_target, MAJOR_FRANCE);
    expect_golden("ai/golden/planned_retreat_forced.txt", debug_log_lines());
}

INSTANTIATE_TEST_SUITE_P(Cases, AiForcedRetreatByAccess,
                         ::testing::Values(Access{"Forced", 2, kParis}, Access{"None", 0, -1}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

struct Ground {
    const char* name;
    int terrain;
    int destination;
};

// Prussia besieges the French town of Lorraine across its border.
class AiHomelandRetreats : public RetreatRoad {
protected:
    void SetUp() override
    {
        RetreatRoad::SetUp();
        give_city(kLorraine, 2);
        s.unit(2, "Lorraine", MAJOR_FRANCE, kGarrisonClass, kLorraine, AREALOC_CITY_FIRST);
        corps(1, MAJOR_PRUSSIA, kLorraine, 10, "PR Blucher", AREALOC_CITY_OPPOSING);
        ainfo[kLorraine].siege = 1;
        clear_debug_log();
    }

    // A French corps deep in Prussia.
    void invade() { corps(3, MAJOR_FRANCE, 306, 10, "FR Davout"); }
};

class AiHomelandRetreatOverGround : public AiHomelandRetreats, public ::testing::WithParamInterface<Ground> {};

// Two steps home while the route cost stays at 3 or below, one when the
// hills make it 4; the besieger steps out of the city box into the field
// first (the box there the placement rules choose).
TEST_P(AiHomelandRetreatOverGround, ABesiegerAcrossTheBorderComesHomeToTheInvadedLand)
{
    const Ground& g = GetParam();
    invade();
    ainfo[kSaar].terrain = static_cast<std::int8_t>(g.terrain);
    ainfo[kMainz].terrain = static_cast<std::int8_t>(g.terrain);
    EXPECT_EQ(ai_plan_retreats(MAJOR_PRUSSIA, 3, 1, 1), 0) << "no odds pass at a strategic ratio of 3";
    EXPECT_EQ(unit_info[1].intercept_mode, g.destination);
    EXPECT_EQ(unit_info[1].order_target, MAJOR_PRUSSIA);
    EXPECT_EQ(unit_info[1].order_kind, kAiGoalRetreat);
    EXPECT_TRUE(unit_info[1].slot == AREALOC_FIELD_FIRST || unit_info[1].slot == AREALOC_FIELD_OPPOSING)
        << "in the field, box " << unit_info[1].slot;
    EXPECT_EQ(debug_log_lines().back(), retreat_line("<SPECIAL RETREAT>", 1, ainfo[g.destination].name));
}

INSTANTIATE_TEST_SUITE_P(Cases, AiHomelandRetreatOverGround,
                         ::testing::Values(Ground{"Plain", TERRAIN_CLEAR, kMainz},
                                           Ground{"Mountains", TERRAIN_MOUNTAINS, kSaar}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AiHomelandRetreats, NoBesiegerComesHomeWhileNoEnemyStandsInTheHomeland)
{
    EXPECT_EQ(ai_plan_retreats(MAJOR_PRUSSIA, 3, 1, 1), 0);
    EXPECT_EQ(unit_info[1].intercept_mode, -1);
    EXPECT_EQ(unit_info[1].slot, AREALOC_CITY_OPPOSING);
}

constexpr int kRussianRow = 226;  // 226 .. 231, Moscow at the eastern end
constexpr int kMoscow = 231;
constexpr int kBattlefield = 229;
constexpr int kRussianCorps = 12;
constexpr int kRussianDepot = 13;

class AiRussianOddsRetreat : public RetreatRoad {
protected:
    void SetUp() override
    {
        RetreatRoad::SetUp();
        s.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
        s.unit_class(kRussianCorps, "Corps", UNIT_KIND_CORPS, MAJOR_RUSSIA);
        s.unit_class(kRussianDepot, "Depot", UNIT_KIND_DEPOT, MAJOR_RUSSIA);
        const char* names[] = {"Vilna", "Vitebsk", "Smolensk", "Borodino", "Mozhaisk", "Moscow"};
        for (int a = kRussianRow; a <= kMoscow; ++a) {
            s.land_area(a, names[a - kRussianRow], MAJOR_RUSSIA, 9).forage = 5;
            if (a > kRussianRow) s.connect(a - 1, a, BORDER_PLAIN);
        }
        give_city(kMoscow, 5);
        nation_info[MAJOR_RUSSIA].capital_area = kMoscow;
        unit_fixtures::set_at_war(MAJOR_FRANCE, MAJOR_RUSSIA);
        // A French vanguard of 1 against a Russian corps of 10: odds 0.
        corps(20, MAJOR_FRANCE, 227, 1, "FR Murat");
        COUNTER& russian = s.unit(1, "RU Bagration", MAJOR_RUSSIA, kRussianCorps, kBattlefield, AREALOC_FIELD_FIRST);
        set_factor(russian, FACTOR_INFANTRY, 10, 10);
        give_city(kBattlefield, 1);
        s.unit(2, "RU Field", MAJOR_RUSSIA, kRussianDepot, kBattlefield, AREALOC_FIELD_FIRST);
        clear_debug_log();
    }
};

// In 1812 Borodino weighs 3 more on a Russian corps facing the French
// invasion; a year earlier its odds of 0 keep it there.
TEST_F(AiRussianOddsRetreat, ARussianCorpsAtBorodinoIn1812WeighsItsOddsThreeHigher)
{
    for (const int year : {1811, 1812}) {
        SetUp();
        game_state.year = year;
        EXPECT_EQ(ai_plan_retreats(MAJOR_RUSSIA, 1, 1, 1), year == 1812 ? 1 : 0) << year;
        EXPECT_EQ(unit_info[1].intercept_mode, year == 1812 ? kMoscow : -1) << year;
    }
    expect_golden("ai/golden/planned_retreat_borodino.txt", debug_log_lines());
}

}  // namespace
}  // namespace ardensk
