// The computer's two city judgements on a small France beside Bavaria and
// Prussia: its mobile units step out of the city boxes into the field box
// of their side unless the city is fought over, and the friendly nation
// already occupying an area held by the area's enemy is found.
#include <gtest/gtest.h>

#include "ai/knowledge/city_boxes.h"
#include "model/store/store.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kMunich = 12;

class AiCityBoxes : public FrenchCitiesScenario {
protected:
    void SetUp() override
    {
        FrenchCitiesScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.land_area(kMunich, "Munich", kBavaria, 4);
        give_city(kMunich, 2);
    }

    // Strength is set to 6 for each corps, since these tests turn on box, nation and movement, not
    // on numbers. Passing 0 for movement makes a corps that cannot move, and the returned
    // reference lets a test change one more field afterwards.
    COUNTER& corps_in(int id, int nation, int area, int box, int movement = 3)
    {
        COUNTER& c = s.unit(id, "Corps", nation, kCorpsClass, area, box);
        set_factor(c, FACTOR_INFANTRY, 6, 6);
        c.land_flag = 1;
        c.movement = c.movement_points = movement;
        return c;
    }

    // The relation is written in both nations' rows, so a lookup from either side finds the free
    // state.
    static void hold_as_free_state(int major, int minor)
    {
        nation_info[major].relation[minor] = RELATION_FREE_STATE;
        nation_info[minor].relation[major] = RELATION_FREE_STATE;
    }
};

// The -1 names no single area, so one call has to clear both Paris and Champagne. Each corps
// changes its box but stays in its area.
TEST_F(AiCityBoxes, MobileCorpsLeaveEitherCityBoxForTheFieldBoxOfTheirSide)
{
    corps_in(1, MAJOR_FRANCE, kParis, AREALOC_CITY_FIRST);
    corps_in(2, MAJOR_FRANCE, kChampagne, AREALOC_CITY_OPPOSING);
    ai_leave_city_boxes(MAJOR_FRANCE, -1);
    EXPECT_EQ(unit_info[1].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(unit_info[2].slot, 2);
    EXPECT_EQ(unit_info[1].area, kParis);
    EXPECT_EQ(unit_info[2].area, kChampagne);
}

// Each unit fails exactly one condition: the first has no movement, the second is Prussian, and
// the third has its land flag cleared after it is built.
TEST_F(AiCityBoxes, UnitsWithoutMovementOrOfAnotherNationStayInTheCity)
{
    corps_in(1, MAJOR_FRANCE, kParis, AREALOC_CITY_FIRST, 0);
    corps_in(2, MAJOR_PRUSSIA, kParis, AREALOC_CITY_FIRST);
    COUNTER& fleet = corps_in(3, MAJOR_FRANCE, kParis, AREALOC_CITY_FIRST);
    fleet.land_flag = 0;
    ai_leave_city_boxes(MAJOR_FRANCE, -1);
    for (int unit : {1, 2, 3}) EXPECT_EQ(unit_info[unit].slot, AREALOC_CITY_FIRST) << unit;
}

// The war is the same for both French corps, but only Paris has a Prussian inside. The corps in
// Champagne shows that the decision is made city by city, not for the whole nation.
TEST_F(AiCityBoxes, ACityHeldAgainstAnEnemyInsideItKeepsItsDefenders)
{
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    corps_in(1, MAJOR_FRANCE, kParis, AREALOC_CITY_FIRST);
    corps_in(2, MAJOR_PRUSSIA, kParis, AREALOC_CITY_OPPOSING);
    corps_in(3, MAJOR_FRANCE, kChampagne, AREALOC_CITY_FIRST);
    ai_leave_city_boxes(MAJOR_FRANCE, -1);
    EXPECT_EQ(unit_info[1].slot, AREALOC_CITY_FIRST);
    EXPECT_EQ(unit_info[2].slot, AREALOC_CITY_OPPOSING) << "the enemy is not the nation's to move";
    EXPECT_EQ(unit_info[3].slot, AREALOC_FIELD_FIRST) << "a city without an enemy is left";
}

// The call is made for Bavaria, yet the French corps in Munich moves too, because the free state
// relation makes France the controller. The French corps in Paris differs from it only by area.
TEST_F(AiCityBoxes, AnAreaGivenMovesOnlyItsUnitsAndThoseOfItsHomeNationsController)
{
    hold_as_free_state(MAJOR_FRANCE, kBavaria);
    corps_in(1, MAJOR_FRANCE, kParis, AREALOC_CITY_FIRST);
    corps_in(2, MAJOR_FRANCE, kMunich, AREALOC_CITY_FIRST);
    corps_in(3, kBavaria, kMunich, AREALOC_CITY_FIRST);
    ai_leave_city_boxes(kBavaria, kMunich);
    EXPECT_EQ(unit_info[1].slot, AREALOC_CITY_FIRST) << "Paris is not the area given";
    EXPECT_EQ(unit_info[2].slot, AREALOC_FIELD_FIRST) << "France controls Munich's nation";
    EXPECT_EQ(unit_info[3].slot, AREALOC_FIELD_FIRST);
}

// The French corps has the lower unit number, so a search that stopped at the first unit in Munich
// would give the wrong answer.
TEST_F(AiCityBoxes, TheFriendlyOccupierIsAtWarWithTheAreasNationButNotWithTheAsker)
{
    set_at_war(MAJOR_PRUSSIA, kBavaria);
    corps_in(1, MAJOR_FRANCE, kMunich, AREALOC_FIELD_FIRST);
    corps_in(2, MAJOR_PRUSSIA, kMunich, AREALOC_FIELD_FIRST);
    EXPECT_EQ(ai_friendly_occupier(MAJOR_FRANCE, kMunich), MAJOR_PRUSSIA) << "France's own corps does not count";
    EXPECT_EQ(ai_friendly_occupier(MAJOR_FRANCE, kParis), -1) << "no unit of an enemy of France's own land";
    EXPECT_EQ(ai_friendly_occupier(MAJOR_FRANCE, -1), -1);

    // Nothing but this relation changes, so the same Prussian corps turns the answer from Prussia
    // to -1.
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    EXPECT_EQ(ai_friendly_occupier(MAJOR_FRANCE, kMunich), -1) << "an enemy of the asker is no friend";
}

// One corps is judged for two askers: France controls its nation and gets -1, while Prussia does
// not and gets 41.
TEST_F(AiCityBoxes, AnOccupierTheAskerControlsIsNotCounted)
{
    constexpr int kWurttemberg = 41;
    s.nation(kWurttemberg, "Wurttemberg", NATION_KIND_MINOR);
    hold_as_free_state(MAJOR_FRANCE, kWurttemberg);
    set_at_war(kWurttemberg, kBavaria);
    corps_in(1, kWurttemberg, kMunich, AREALOC_FIELD_FIRST);
    EXPECT_EQ(ai_friendly_occupier(MAJOR_FRANCE, kMunich), -1);
    EXPECT_EQ(ai_friendly_occupier(MAJOR_PRUSSIA, kMunich), kWurttemberg);
}

}  // namespace
}  // namespace ardensk
