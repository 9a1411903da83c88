// Where the computer's beaten or endangered force falls back: Britain to
// its Spanish coast, France out of Russia to its fixed fallback, never
// across an obstacle border, and nowhere when there is nothing to head for.
#include <gtest/gtest.h>

#include "combat/ai_retreat_area.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Builds a small map with a ScenarioBuilder, puts one corps in an area and asks
// ai_find_retreat_area where that nation's force should go from there. SetUp runs before each test
// and leaves six major powers, of which France alone has a capital, Paris. The test then adds its
// own areas, links and wars, and reads the answer as an area number, or -1 for no retreat. Each
// test asks twice and changes one thing in between, so the two differing answers are due to that
// change.
constexpr int kParis = 10;
constexpr int kSpanishCoast = 77;     ///< Britain's fallback in Spain
constexpr int kCastile = 80;
constexpr int kRussianFallback = 763;  ///< France's fallback in Russia
constexpr int kLithuania = 764;

class AiRetreatArea : public ContextTest {
protected:
    void SetUp() override
    {
        for (int n : {int{MAJOR_FRANCE}, int{MAJOR_GREAT_BRITAIN}, int{MAJOR_SPAIN}, int{MAJOR_PRUSSIA},
                      int{MAJOR_RUSSIA}, int{MAJOR_AUSTRIA}})
            s.nation(n, kNames[n], NATION_KIND_MAJOR).capital_area = -1;
        add_french_classes(s);
        s.land_area(kParis, "Paris", MAJOR_FRANCE, 1).city_controller = MAJOR_FRANCE;
        // Must follow the loop above, which sets every created power's capital to -1. Paris is
        // what the France tests on home soil head for.
        nation_info[MAJOR_FRANCE].capital_area = kParis;
    }

    COUNTER& corps(int id, int nation, int area)
    {
        COUNTER& c = s.unit(id, "Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(c, FACTOR_INFANTRY, 6, 6);
        c.land_flag = 1;
        return c;
    }

    // Indexed by nation code, so the entry for Turkey has to stay although SetUp does not create
    // that power: without it Russia and Austria would get the wrong names.
    static constexpr const char* kNames[] = {"France", "Great Britain", "Spain", "Prussia",
                                             "Turkey", "Russia",        "Austria"};
    ScenarioBuilder s;
};

TEST_F(AiRetreatArea, BritainFightingFranceBesideItsSpanishAllyFallsBackToTheSpanishCoast)
{
    s.land_area(kCastile, "Castile", MAJOR_SPAIN, 2);
    s.land_area(kSpanishCoast, "Coast", MAJOR_SPAIN, 2).city_controller = MAJOR_GREAT_BRITAIN;
    s.connect(kCastile, kSpanishCoast, BORDER_PLAIN);
    set_at_war(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE);
    set_at_war(MAJOR_FRANCE, MAJOR_SPAIN);
    corps(1, MAJOR_GREAT_BRITAIN, kCastile);
    EXPECT_EQ(ai_find_retreat_area(MAJOR_GREAT_BRITAIN, kCastile), -1)
        << "without the alliance Britain holds no port to head for";
    nation_info[MAJOR_GREAT_BRITAIN].relation[MAJOR_SPAIN] = RELATION_ALLIED;
    EXPECT_EQ(ai_find_retreat_area(MAJOR_GREAT_BRITAIN, kCastile), kSpanishCoast);
}

TEST_F(AiRetreatArea, FranceInRussiaWithItsGermanFlankOpenFallsBackToItsFixedArea)
{
    s.land_area(kLithuania, "Lithuania", MAJOR_RUSSIA, 5);
    s.land_area(kRussianFallback, "Niemen", MAJOR_RUSSIA, 5);
    s.connect(kLithuania, kRussianFallback, BORDER_PLAIN);
    set_at_war(MAJOR_FRANCE, MAJOR_RUSSIA);
    corps(1, MAJOR_FRANCE, kLithuania);
    // Prussia at 3 still counts as an open flank, and at 4 further down it no longer does. Austria
    // stays at 6 throughout, so Prussia's value alone decides between the fixed area and -1.
    nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] = 3;
    nation_info[MAJOR_AUSTRIA].enforced_peace[MAJOR_FRANCE] = 6;
    EXPECT_EQ(ai_find_retreat_area(MAJOR_FRANCE, kLithuania), kRussianFallback);
    nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] = 4;
    EXPECT_EQ(ai_find_retreat_area(MAJOR_FRANCE, kLithuania), -1)
        << "with both flanks at peace for long there is nothing to head for";
}

TEST_F(AiRetreatArea, AnObstacleBorderIsNeverCrossedEvenIntoTheTarget)
{
    constexpr int kMarne = 12;
    constexpr int kPicardy = 11;
    s.land_area(kMarne, "Marne", MAJOR_FRANCE, 1);
    s.land_area(kPicardy, "Picardy", MAJOR_FRANCE, 1);
    // The strait is the sole link out of Marne at first, and it leads straight into the capital,
    // yet the answer is -1.
    s.connect(kMarne, kParis, BORDER_STRAIT);
    corps(1, MAJOR_FRANCE, kMarne);
    EXPECT_EQ(ai_find_retreat_area(MAJOR_FRANCE, kMarne), -1);
    s.connect(kMarne, kPicardy, BORDER_PLAIN);
    // Picardy has no link to Paris here, so its being nearer rests on area_distance alone. The
    // assertion stops the test if that premise fails.
    ASSERT_LT(area_distance(kPicardy, kParis), area_distance(kMarne, kParis));
    EXPECT_EQ(ai_find_retreat_area(MAJOR_FRANCE, kMarne), kPicardy) << "the way round, strictly nearer";
}

}  // namespace
}  // namespace ardensk
