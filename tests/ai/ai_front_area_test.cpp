// The computer's front area on a small France facing Prussia: the French
// area nearest Paris beside an area whose field box an enemy at war both
// ways holds, Paris itself as soon as it borders one.
#include <gtest/gtest.h>

#include "ai/economy/placement_areas.h"
#include "model/areas/geography.h"
#include "model/store/store.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Along one row of the test map: Paris 10, Champagne 11, Saxony 12
// (Prussian), Lorraine 14 and Silesia 15 (Prussian) further east.
constexpr int kSaxony = 12;
constexpr int kLorraine = 14;
constexpr int kSilesia = 15;

class AiFrontArea : public FrenchCitiesScenario {
protected:
    void SetUp() override
    {
        FrenchCitiesScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.land_area(kSaxony, "Saxony", MAJOR_PRUSSIA, 5);
        s.land_area(kLorraine, "Lorraine", MAJOR_FRANCE, 3);
        s.land_area(kSilesia, "Silesia", MAJOR_PRUSSIA, 5);
        s.connect(kParis, kChampagne, BORDER_PLAIN);
        s.connect(kLorraine, kSilesia, BORDER_PLAIN);
        mobile_corps(s, 1, MAJOR_PRUSSIA, kSilesia, 6);
    }
};

TEST_F(AiFrontArea, NoFrontWithoutAnEnemyAtWarBothWays)
{
    EXPECT_EQ(ai_front_area(MAJOR_FRANCE), -1);
    nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_WAR;
    EXPECT_EQ(ai_front_area(MAJOR_FRANCE), -1) << "Prussia is not at war with France";
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    EXPECT_EQ(ai_front_area(MAJOR_FRANCE), kLorraine);
    EXPECT_EQ(ai_front_area(-1), -1);
}

TEST_F(AiFrontArea, TheFrontNearestTheCapitalIsChosen)
{
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    s.connect(kChampagne, kSaxony, BORDER_PLAIN);
    mobile_corps(s, 2, MAJOR_PRUSSIA, kSaxony, 6);
    ASSERT_LT(area_distance(kChampagne, kParis), area_distance(kLorraine, kParis));
    EXPECT_EQ(ai_front_area(MAJOR_FRANCE), kChampagne);
}

TEST_F(AiFrontArea, ACapitalBorderingTheEnemyIsTheFront)
{
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    s.connect(kParis, kSaxony, BORDER_PLAIN);
    mobile_corps(s, 2, MAJOR_PRUSSIA, kSaxony, 6);
    EXPECT_EQ(ai_front_area(MAJOR_FRANCE), kParis);
}

TEST_F(AiFrontArea, AnAreaWhoseFieldBoxTheNationHoldsIsNoFront)
{
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    mobile_corps(s, 2, MAJOR_FRANCE, kSilesia, 6);
    mobile_corps(s, 3, MAJOR_FRANCE, kSilesia, 6);
    EXPECT_EQ(ai_front_area(MAJOR_FRANCE), -1) << "two French corps outnumber the Prussian one";
}

}  // namespace
}  // namespace ardensk
