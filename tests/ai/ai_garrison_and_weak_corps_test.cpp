// A corps handing one factor to the garrison of a port it defends, and the
// worn-out corps the computer orders back toward its capital.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/economy/reinforce_garrison.h"
#include "ai/land/ineffective_corps.h"
#include "model/areas/area_record.h"
#include "model/areas/box_queries.h"
#include "model/units/unit_names.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Checks two helpers of the computer player through the state they leave behind: one moves a
// single factor from a corps into a city garrison, the other orders a depleted corps home. Each
// test places units on a small France at war with Prussia, calls one helper and reads back
// factors, order fields and the debug log. The parameterised suite reuses the same fixture and
// adds a strong Prussian corps elsewhere on the map.
constexpr int kParis = 10;
constexpr int kChampagne = 11;
constexpr int kLorraine = 12;

class AiGarrisonAndWeakCorps : public FrenchCitiesScenario {
protected:
    void SetUp() override
    {
        FrenchCitiesScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        // Joins the area the worn corps stands in to the capital, which its retreat order is
        // expected to name.
        s.connect(kParis, kChampagne, 0);
    }

    // Sets no factors itself; callers add them through the returned reference, and one test leaves
    // them out on purpose to get an empty corps.
    COUNTER& corps(int id, int nation, int area)
    {
        COUNTER& c = s.unit(id, "I Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST);
        c.land_flag = 1;
        return c;
    }
};

TEST_F(AiGarrisonAndWeakCorps, ACorpsGivesOneInfantryFactorToTheGarrisonOfItsCity)
{
    COUNTER& g = s.unit(1, "Garrison", MAJOR_FRANCE, kGarrisonClass, kParis, AREALOC_CITY_FIRST);
    set_factor(g, FACTOR_INFANTRY, 4, 4);  // full: the maximum is not asked
    set_factor(corps(2, MAJOR_FRANCE, kParis), FACTOR_INFANTRY, 6, 6);
    EXPECT_EQ(ai_reinforce_garrison(MAJOR_FRANCE, kParis, 2), 1);
    EXPECT_EQ(current(1, FACTOR_INFANTRY), 5);
    EXPECT_EQ(current(2, FACTOR_INFANTRY), 5);
    EXPECT_EQ(debug_log_lines(),
              (std::vector<std::string>{"4C. " + std::string(get_unit_display_name(2)) + " Reinforced Garrison In Paris"}));
}

TEST_F(AiGarrisonAndWeakCorps, WithoutAGarrisonOneIsRaisedAndACorpsOfMilitiaGivesMilitia)
{
    COUNTER& c = corps(2, MAJOR_FRANCE, kChampagne);
    set_factor(c, FACTOR_MILITIA, 3, 3);
    EXPECT_EQ(ai_reinforce_garrison(MAJOR_FRANCE, kChampagne, 2), 1);
    // The helper picks the new garrison's unit number, so it is looked up by area. It must be
    // checked against -1 before it serves as an index.
    const int garrison = find_nation_garrison_in_area(MAJOR_FRANCE, kChampagne);
    ASSERT_NE(garrison, -1);
    EXPECT_EQ(maximum(garrison, FACTOR_INFANTRY), 15) << "five times the city size";
    EXPECT_EQ(current(garrison, FACTOR_MILITIA), 1);
    EXPECT_EQ(current(2, FACTOR_MILITIA), 2);
    EXPECT_EQ(debug_log_lines(), (std::vector<std::string>{"4C. " + std::string(get_unit_display_name(2)) +
                                                           " Created Garrison In Champagne"}));
}

TEST_F(AiGarrisonAndWeakCorps, NoGarrisonIsReinforcedInACityNotHeldOrFromAnEmptyCorps)
{
    corps(2, MAJOR_FRANCE, kChampagne);
    EXPECT_EQ(ai_reinforce_garrison(MAJOR_FRANCE, kChampagne, 2), -1) << "neither infantry nor militia";
    // Gives the corps infantry so that the next refusal can come only from the changed city
    // controller.
    set_factor(unit_info[2], FACTOR_INFANTRY, 3, 3);
    ainfo[kChampagne].city_controller = MAJOR_PRUSSIA;
    EXPECT_EQ(ai_reinforce_garrison(MAJOR_FRANCE, kChampagne, 2), -1);
    // A refused call must not leave a newly raised garrison behind.
    EXPECT_EQ(find_nation_garrison_in_area(MAJOR_FRANCE, kChampagne), -1);
    EXPECT_TRUE(debug_log_lines().empty());
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The last field is both the expected return value and the switch between the two sets of expected
// orders.
struct WornCorps {
    const char* name;
    int current_infantry;
    int ordered;
};

class AiIneffectiveCorps : public AiGarrisonAndWeakCorps, public ::testing::WithParamInterface<WornCorps> {};

TEST_P(AiIneffectiveCorps, ACorpsDownToAFifthOfItsStrengthIsOrderedBackToItsCapital)
{
    const WornCorps& c = GetParam();
    s.land_area(kLorraine, "Lorraine", MAJOR_PRUSSIA, 4);
    set_factor(corps(5, MAJOR_PRUSSIA, kLorraine), FACTOR_INFANTRY, 20, 20);
    COUNTER& worn = corps(2, MAJOR_FRANCE, kChampagne);
    set_factor(worn, FACTOR_INFANTRY, 15, c.current_infantry);  // maxima 15 + 3 + 2: a fifth is 4
    // Cavalry and artillery count only by their maxima here. Without them the full strength would
    // be 15 and a fifth of it 3, so a corps of 4 would no longer sit on the limit.
    set_factor(worn, FACTOR_CAVALRY, 3, 0);
    set_factor(worn, FACTOR_ARTILLERY, 2, 0);
    EXPECT_EQ(ai_retreat_ineffective_corps(MAJOR_FRANCE), c.ordered);
    const std::vector<std::string> none;
    const std::vector<std::string> line = {"France Retreat From Champagne Toward Paris: Paris",
                                           "<COMBAT INEFFECTIVE UNIT> " + std::string(get_unit_display_name(2)) +
                                           " Is Retreating To Paris"};
    EXPECT_EQ(debug_log_lines(), c.ordered == 1 ? line : none);
    EXPECT_EQ(unit_info[2].intercept_mode, c.ordered == 1 ? kParis : -1);
    EXPECT_EQ(unit_info[2].order_target, c.ordered == 1 ? MAJOR_FRANCE : -1);
    EXPECT_EQ(unit_info[2].order_kind, c.ordered == 1 ? kAiGoalRetreat : -1);
}

// The rows lie on either side of the limit of 20 / 5 = 4: a corps at 4 is ordered back, one at 5
// stays.
INSTANTIATE_TEST_SUITE_P(Cases, AiIneffectiveCorps,
                         ::testing::Values(WornCorps{"FourOfTwenty", 4, 1}, WornCorps{"FiveOfTwenty", 5, 0}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
